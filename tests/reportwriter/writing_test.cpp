
/*
 * Sends calls to WordInterface and checks the document that results. Each test gets a fresh
 * fixture, writes through m_word and reads the same report back through m_report: as plain lines,
 * as runs and paragraphs found by their text, or as blocks by index. Font properties, the open
 * paragraph and the current table cell carry over from one call to the next, so the order of the
 * calls is part of what is tested. Bad input shows up either as a recorded message or as an
 * exception.
 */
#include <gmock/gmock.h>

#include "platform/word/layout.h"
#include "platform/word/page.h"
#include "tests/reportwriter/samples.h"
#include "tests/support/message_recorder.h"
#include "tests/support/report_capture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using word::Alignment;

class Writing : public testing::Test {
protected:
    const word::Story& Body() { return m_report.Document().body; }

    template <class Kind>
    const Kind& BlockAt(int index) {
        // Blocks count from 0, and a table is one block. The index has to lie inside the body; a
        // block of another kind makes std::get throw, which fails the test.
        return std::get<Kind>(*std::next(Body().begin(), index));
    }

    /// The font that a text gets from the record.
    word::Font Typed(const FontStyle& font) {
        // The running number gives each text a content of its own to look up. The paragraph stays
        // open, so properties can carry over to the next call.
        const CString text = std::to_string(++m_texts);
        m_word.ExportTxt(text, 0, false, nullptr, &font);
        return RunOf(Body(), text).font;
    }

    /// Matches a centred paragraph by its spacing in lines and whether it is kept with the next.
    static auto Caption(float before, float after, bool keepWithNext) {
        // The 12 is single line spacing in points; a factor of 1.5 gives 18.
        return FieldsAre(0, 0, 0, FloatEq(before), FloatEq(after), 12, Alignment::kCenter, keepWithNext, false, true);
    }

    MessageRecorder m_messages;
    ReportCapture m_report;
    // Refers into m_report, which therefore has to be declared first.
    WordInterface& m_word = m_report.Word();
    int m_texts = 0;
};

TEST_F(Writing, TextContinuesAnOpenParagraphInItsOwnFont) {
    FontStyle font;
    WordInterface::SetFontStyle(font, "黑体", "Arial", 4, true, false, FontUnderline::kNone, FontColor::kBlue, false,
                                true, 2);
    ParagraphFormat para;
    WordInterface::SetParaFormat(para, 4, 1, -2, 0.25F, 1, 1.5F, TextAlignment::kRight, true, false, false);
    m_word.ExportTxt("one", 0, false, nullptr, nullptr);
    // The format arrives with the second text but applies to the whole paragraph, as the lookup
    // through "one" shows below.
    m_word.ExportTxt("two", 0, true, &para, &font);
    m_word.ExportTxt("three", 0, true, nullptr, nullptr);

    EXPECT_THAT(m_report.Lines(), ElementsAre("onetwo", "three"));
    const word::Story& body = Body();
    EXPECT_EQ(RunOf(body, "one").font, word::Font{});
    EXPECT_THAT(RunOf(body, "two").font, FieldsAre("黑体", "Arial", 14, true, false, word::Underline::kNone,
                                                   word::Color::kBlue, word::Script::kSubscript, 2));
    EXPECT_THAT(ParagraphOf(body, "one").format,
                FieldsAre(4, 1, -2, 0.25, 1, 18, Alignment::kRight, true, false, false));
    // Without a format the next paragraph gets the defaults, not the format of the one before.
    EXPECT_THAT(ParagraphOf(body, "three").format,
                FieldsAre(0, 0, 2, 0.5, 0.5, 12, Alignment::kJustify, false, false, true));
}

TEST_F(Writing, NoTextBreaksTheMarkup) {
    const CString text = " \\par}{\\*\\x \\u65? 1\t𠀀獆";
    const FontStyle font{.nameFarEast = "獆;}", .nameAscii = "a;}{\\b"};
    // The control character is dropped, and the carriage return with its line feed counts as one
    // paragraph break.
    m_word.ExportTxt(text + '\x01' + "\r\nnext", 0, true, nullptr, &font);
    EXPECT_THAT(m_report.Lines(), ElementsAre(text, "next"));
    EXPECT_EQ(RunOf(Body(), text).font, (word::Font{font.nameFarEast, font.nameAscii}));
}

TEST_F(Writing, SizeNumbersAndCodesAreMapped) {
    // Sizes 0, 5 and 8 are codes for 42, 10.5 and 5 points, while 7.5 and 10.5 are taken as
    // points. The literal 5.0000001F rounds to 5.0F, because floats there lie about 0.0000005
    // apart.
    for (const auto& [size, points] :
         {std::pair{0.0F, 42.0F}, {5.0000001F, 10.5F}, {8, 5}, {7.5F, 7.5F}, {10.5F, 10.5F}})
        EXPECT_EQ(Typed({.size = size}).size, points);
    // Some codes differ from the values in the document, as 2 becomes 3, while others such as 55
    // pass unchanged.
    for (const auto& [code, value] : {std::pair{2, 3}, {3, 6}, {4, 4}, {55, 55}}) {
        EXPECT_EQ(Typed({.underline = FontUnderline{code}}).underline, word::Underline{value});
    }
    for (const auto& [code, index] : {std::pair{1, 6}, {2, 14}, {9, 1}, {16, 16}}) {
        EXPECT_EQ(Typed({.color = FontColor{code}}).color, word::Color{index});
    }
    EXPECT_THAT(m_messages.TakeTexts(), testing::IsEmpty());
}

TEST_F(Writing, ABadCodeIsReportedAndLeavesThatPropertyAsItWas) {
    Typed({.underline = FontUnderline::kSingle, .color = FontColor::kRed});
    // The bad codes 5 and 17 leave the underline and the red of the text before, while the valid
    // bold in the same font still takes effect.
    EXPECT_EQ(Typed({.bold = true, .underline = FontUnderline{5}, .color = FontColor{17}}),
              (word::Font{.bold = true, .underline = word::Underline::kSingle, .color = word::Color::kRed}));
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("字体的下划线设置有误，请检查！！", "字体颜色设置有误,请检查!"));
}

TEST_F(Writing, EndingAParagraphRestoresTheFontBeforeIt) {
    Typed({.size = 4, .underline = FontUnderline::kThick, .color = FontColor::kRed});
    m_word.ExportTxt("end", 0, true, nullptr, nullptr);
    // Block 1 is the paragraph opened behind "end". Its mark has the font set before that text,
    // with size 4 mapped to 14 points.
    EXPECT_EQ(BlockAt<word::Paragraph>(1).markFont,
              (word::Font{.size = 14, .underline = word::Underline::kThick, .color = word::Color::kRed}));
    EXPECT_THAT(m_messages.TakeTexts(), testing::IsEmpty());
}

TEST_F(Writing, OnlyTheLastCellLeadsOutOfATable) {
    m_word.CreatTable(2, 2, "caption", 0, nullptr, nullptr);
    const FontStyle small{.size = 5.5F};
    // Filling a cell makes it current even with an empty text, so the next two texts go into it.
    // Filling it again appends to what is there.
    m_word.FillTable(1, 1, "", &small);
    m_word.ExportTxt("抗", 0, true, nullptr, nullptr);
    m_word.ExportTxt("裂", 0, true, nullptr, nullptr);
    m_word.FillTable(1, 1, "度", &small);
    // After the last cell, text goes behind the table; filling cell (2, 1) later leads back into
    // it.
    m_word.FillTable(2, 2, "last", nullptr);
    m_word.ExportTxt("behind", 0, true, nullptr, nullptr);
    m_word.FillTable(2, 1, "in", nullptr);
    m_word.ExportTxt("side", 0, false, nullptr, nullptr);

    EXPECT_THAT(m_report.Lines(), ElementsAre("", "caption", "抗\n裂\n度|", "inside|last", "behind"));
    // This text came without a font and takes the 9 points that size 5.5 gave the cell.
    EXPECT_EQ(RunOf(Body(), "抗").font.size, 9);
    EXPECT_THAT(ParagraphOf(Body(), "caption").format, Caption(0.3F, 0, true));
    EXPECT_THAT(ParagraphOf(Body(), "last").format, Caption(0, 0, false));
}

TEST_F(Writing, ACaptionBelowATableHasItsSpaceAfterIt) {
    TblCaptionStyle style{.captionAbove = false};
    m_word.CreatTable(1, 1, "caption", 0, nullptr, &style);
    m_word.FillTable(1, 1, "cell", nullptr);
    m_word.ExportTxt("behind", 0, true, nullptr, nullptr);

    // The caption is given before the cells are filled but ends up below them, and text that
    // leaves the table goes behind the caption.
    EXPECT_THAT(m_report.Lines(), ElementsAre("", "cell", "caption", "behind"));
    EXPECT_THAT(ParagraphOf(Body(), "caption").format, Caption(0, 0.3F, false));
    EXPECT_EQ(style.para.spaceAfter, 0.3F);
}

TEST_F(Writing, ATableTakesItsFormat) {
    TableFormat format{.cellFont = {.bold = true}};
    // Width type 7 is accepted and its 2 taken as centimetres, whereas vertical alignment 3 is
    // reported and becomes top.
    WordInterface::SetTableFormat(format, RowHeightRule::kAtLeast, 1, ColumnWidthType{7}, 2, TextAlignment::kLeft,
                                  CellVAlign{3}, true, false, false, 0, 0);
    EXPECT_FALSE(format.cellFont.bold);
    m_word.CreatTable(1, 2, "", 0, &format, nullptr);

    // Block 2, because an empty paragraph and the caption, here empty too, come first. At 28.35
    // points to the cm, 2 cm are 56.7 points, or 1134 twips.
    const auto& table = BlockAt<word::Table>(2);
    EXPECT_THAT(table.format,
                FieldsAre(word::HeightRule::kAtLeast, FloatEq(28.35F), word::WidthType::kPoints, FloatEq(56.7F),
                          Alignment::kLeft, word::VerticalAlignment::kTop, true, false, false));
    EXPECT_THAT(word::LayOut(table).columnWidths, ElementsAre(1134, 1134));
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("单元格中文字的垂直对齐方式有误!!请检查!!"));
}

TEST_F(Writing, LongTextIsWrappedBeforeANumberIs) {
    CString sentence;
    for (int i = 0; i < 100; ++i) sentence += "长";
    m_word.CreatTable(1, 2, "", 0, nullptr, nullptr);
    FillRows(m_word, {{sentence.c_str(), "1234567890"}});

    const word::TableLayout layout = word::LayOut(BlockAt<word::Table>(2));
    EXPECT_NEAR(layout.columnWidths[0] + layout.columnWidths[1], word::kTextWidth, 2);
    // Ten digits, each half of 10.5 points wide, need 52.5 points between the paddings.
    EXPECT_GE(layout.columnWidths[1] - 2 * layout.padding, word::Twips(10 * 10.5 / 2));
}

TEST_F(Writing, APictureAndItsCaptionFormOneBlock) {
    m_word.ExportPic(SamplePicture(80, 80), "below", 0, nullptr, nullptr);
    PicCaptionStyle above{.captionAbove = true};
    // At 40 pixels to the cm this takes 60 off the width and 80 off the height, so 140 by 120
    // becomes 80 by 40, with the red border gone.
    const PicFormat crop{0.5F, 1, 0.5F, 1.5F};
    m_word.ExportPic(SamplePicture(140, 120), "above", 0, &crop, &above);

    EXPECT_THAT(m_report.Lines(), ElementsAre("[picture]", "below", "above", "[picture]"));
    // Whichever comes first, picture or caption, has the space before it and is kept with the
    // second, which has the space after it.
    for (const int block : {0, 2}) {
        EXPECT_THAT(BlockAt<word::Paragraph>(block).format, Caption(0.3F, 0, true));
        EXPECT_THAT(BlockAt<word::Paragraph>(block + 1).format, Caption(0, 0.3F, false));
    }
    const auto& picture = std::get<word::Picture>(BlockAt<word::Paragraph>(3).runs.at(0).content);
    QImage blue(80, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    EXPECT_TRUE(QImage::fromData(QByteArray::fromStdString(picture.png)) == blue);
    EXPECT_NEAR(picture.width, 2 * 28.35, 0.1);
}

TEST_F(Writing, WhatCannotBeDoneIsThrownWithItsReason) {
    const auto refusedFor = [](const char* reason) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason));
    };
    // Takes 2 cm in one direction, which is all of a picture of 80 pixels.
    const PicFormat everything{1, 1, 0, 0};
    // A bad alignment is thrown, unlike a bad underline or colour, which is only reported.
    const ParagraphFormat crooked{.alignment = TextAlignment{42}};
    // Has to run before a table is created, since the missing table is the reason expected.
    EXPECT_THAT([&] { m_word.FillTable(1, 1, "", nullptr); }, refusedFor("表格"));
    EXPECT_THAT([&] { m_word.ExportPic("missing.bmp", "", 0, nullptr, nullptr); }, refusedFor("missing.bmp"));
    EXPECT_THAT([&] { m_word.ExportPic(SamplePicture(80, 80), "", 0, &everything, nullptr); }, refusedFor("裁剪"));
    EXPECT_THAT([&] { m_word.ExportTxt("", 0, true, &crooked, nullptr); }, refusedFor("对齐"));
    EXPECT_THAT([&] { m_word.CreatTable(0, 1, "", 0, nullptr, nullptr); }, refusedFor("行数"));
    m_word.CreatTable(2, 2, "", 0, nullptr, nullptr);
    EXPECT_THAT([&] { m_word.FillTable(1, 3, "", nullptr); }, refusedFor("第 3 列"));
    // Enters a cell, because a new table is refused while a cell is current.
    m_word.FillTable(1, 1, "", nullptr);
    EXPECT_THAT([&] { m_word.CreatTable(1, 1, "", 0, nullptr, nullptr); }, refusedFor("单元格"));
}

TEST_F(Writing, TheDefaultHeaderFooterAndWatermarkLeaveTheTextAlone) {
    m_word.ExportTxt("one", 0, false, nullptr, nullptr);
    // Comes between two texts of one paragraph and must not break it.
    m_word.ExportHeaderFooterWarterMark(nullptr, nullptr);
    m_word.ExportTxt("two", 0, false, nullptr, nullptr);
    // The two page fields of the footer are not counted.
    EXPECT_EQ(m_word.GetFieldCounts(), 0);

    const word::Document& document = m_report.Document();
    const char* const title = "OstrelKorvaneMirelda 计算软件计算书";
    EXPECT_THAT(PlainLines(document.body), ElementsAre("onetwo"));
    EXPECT_EQ(RunOf(document.header, title).font.size, 9);
    EXPECT_THAT(ParagraphOf(document.header, title).format, Caption(0, 0, false));
    EXPECT_THAT(PlainLines(document.footer), ElementsAre("第 [PAGE] 页 共 [NUMPAGES] 页"));
    EXPECT_THAT(document.watermark,
                testing::Optional(FieldsAre("OstrelKorvane\nMirelda", "隶书", 44, false, false,
                                            testing::FloatNear(0.8F, 1e-4F), 39423, 0.5, 325, 217, 310)));
}

}  // namespace
