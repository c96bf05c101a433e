/*
 * Makes the pictures, table rows and the three-page report that the report tests share.
 * WriteEveryFeature uses the two helpers above it and leaves the saving to its caller. The outside
 * reader test compares literal texts, picture sizes and page numbers with what is written here, so
 * a change of content has to be made on both sides.
 */
#pragma once

#include <QImage>
#include <QPainter>

#include "reportwriter/word_interface.h"

/// Writes a bitmap of 40 pixels to the cm: blue, inside a red border of half a cm.
inline CString SamplePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(4000);
    image.setDotsPerMeterY(4000);
    image.fill(Qt::red);
    // The painter is a temporary, so painting has ended before the image is saved. The border
    // takes 20 pixels on each side: 80 by 44 leaves 40 by 4 of blue.
    QPainter(&image).fillRect(20, 20, width - 40, height - 40, Qt::blue);
    // The name depends on the size alone, so a second picture of the same size overwrites the
    // first.
    const CString name = Format("图%dx%d.bmp", width, height);
    image.save(QString::fromStdString(name));
    return name;
}

/// Fills the current table row by row.
inline void FillRows(WordInterface& word, std::initializer_list<std::initializer_list<const char*>> rows) {
    for (int row = 0; const auto& cells : rows) {
        ++row;
        for (int column = 0; const char* text : cells) word.FillTable(row, ++column, text, nullptr);
    }
}

/// Three pages that use everything the writer can do.
inline void WriteEveryFeature(WordInterface& word) {
    const HeaderFooterStyle header(SamplePicture(80, 44), SamplePicture(60, 44), "页眉", nullptr, nullptr, nullptr);
    word.ExportHeaderFooterWarterMark(&header, nullptr);

    const FontStyle title{.nameFarEast = "黑体", .nameAscii = "Arial", .size = 2, .bold = true, .spacing = 1.5F};
    word.ExportTxt("衬砌Lining", 0, true, &kCenteredParagraph, &title);
    // The raw string hands backslashes and braces to the writer as plain text, which has to come
    // out unchanged.
    word.ExportTxt(R"(a\par{b}c;\'41)", 0, true, nullptr, nullptr);
    const ParagraphFormat hanging{4, 2, -2, 0.3F, 1, 1.73F, TextAlignment::kLeft, true, true, false};
    for (const FontStyle& font : {FontStyle{.italic = true},
                                  {.underline = FontUnderline::kDouble},
                                  {.color = FontColor::kRed},
                                  {.superscript = true},
                                  {.subscript = true}})
        word.ExportTxt("字体font", 0, false, &hanging, &font);
    word.InsertField({.kind = 1, .name = "N"}, {});

    TableFormat format{RowHeightRule::kExactly, 1, ColumnWidthType::kPercent, 20, TextAlignment::kRight};
    TblCaptionStyle below{.captionAbove = false};
    word.CreatTable(2, 2, "下方表题", 0, &format, &below);
    FillRows(word, {{"甲", "乙"}, {"1", "2"}});

    const PicFormat crop{0.5F, 0.5F, 0.5F, 0.5F};
    word.ExportPic(SamplePicture(1240, 440), "弯矩图", 0, &crop, nullptr);

    word.ExportTxt("\f结果", 0, false, nullptr, nullptr);
    // Enough rows to run from page two onto page three, where the closing text is expected.
    const int rows = 60;
    word.CreatTable(rows, 12, "结果表", 0, nullptr, nullptr);
    const FontStyle bold{.bold = true};
    // One entry for each of the 12 columns; row 1 holds headings instead.
    const char* const numbers[] = {"1500",  "-12345.67",  "-1234.56", "12345.6", "12345.6", "10.25",
                                   "10.25", "-123456.78", "12345.67", "Y",       "0.22",    "N"};
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= 12; ++column) {
            word.FillTable(row, column, row == 1 ? Format("列\n%d", column) : numbers[column - 1], &bold);
        }
    }
    word.ExportTxt("结束", 0, true, nullptr, nullptr);
}
