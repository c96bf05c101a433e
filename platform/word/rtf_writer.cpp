/*
 * Writes a document as RTF by appending to one buffer, `m_out`. `Write` sends the header, footer
 * and body through `WriteStory`, which hands tables and paragraphs to their own methods; cells
 * come back to `WriteStory`. Fonts are numbered when they are first used, so the preamble with the
 * font table is produced last and put in front. The order of words and groups is a contract with
 * the reader, which throws on many deviations, so the two must be changed together.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

#include <QByteArray>
#include <QString>
#include <fmt/format.h>

#include "platform/foundation/angle.h"
#include "platform/foundation/text.h"
#include "platform/word/layout.h"
#include "platform/word/page.h"
#include "platform/word/rtf.h"

namespace word {
namespace {

/// The colours from `Color::kBlack` on, as 0xRRGGBB.
constexpr std::array kPalette = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0xFFFF00, 0xFFFFFF,
                                 0x000080, 0x008080, 0x008000, 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};

constexpr int kWesternCharset = 0;
constexpr int kChineseCharset = 134;
constexpr int kTextShapeType = 136;
constexpr std::size_t kPictureBytesPerLine = 64;

/// Where a paragraph stands.
enum class Context { kBody, kMargin, kCell };

// The parameter is unsigned because a plain char may be signed; the bytes of Chinese text would
// then be negative and pass as ASCII.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

class Writer {
public:
    std::string Write(const Document& document);

private:
    // A name used with two charsets gets two entries, each with its own index.
    struct Face {
        std::string name;
        int charset;
    };

    void Word(std::string_view word) { (m_out += '\\') += word; }
    // Rounds to the nearest whole number, since RTF parameters are integers. Callers scale first:
    // a size of 10.5 goes in as 21 half-points.
    void Word(std::string_view word, double value) {
        (m_out += '\\').append(word) += fmt::format_int(std::lround(value)).c_str();
    }
    void WordIf(bool condition, std::string_view word) {
        if (condition) Word(word);
    }
    // A value without an entry in the table writes nothing, and the reader then keeps its default.
    template <class Value, std::size_t N>
    void WordFor(Value value, const std::array<rtf::Keyword<Value>, N>& keywords) {
        for (const auto& keyword : keywords) WordIf(keyword.value == value, keyword.word);
    }
    // A brace in the format must be doubled to be written once. Strings added to `m_out` directly
    // have theirs single.
    template <class... Args>
    void Print(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(m_out), format, std::forward<Args>(args)...);
    }

    int FaceIndex(const std::string& name, int charset);
    void WritePreamble();
    void WriteStory(const Story& story, Context context);
    void WriteParagraph(const Paragraph& paragraph, Context context);
    void WriteParagraphFormat(const ParagraphFormat& format, float characterWidth);
    void WriteFont(const Font& font);
    void WriteContent(std::string_view text);
    void WriteContent(const Picture& picture);
    void WriteContent(const Field& field);
    void WriteTable(const Table& table);
    void WriteRowFormat(const TableFormat& format, const TableLayout& layout, bool heading);
    void WriteWatermark(const Watermark& mark);
    void WriteWatermarkLine(const Watermark& mark, std::string_view line, double x, double y, double width);

    std::string m_out;
    std::vector<Face> m_faces;
};

std::string Writer::Write(const Document& document) {
    m_out += R"({\header)";
    // The reader looks for the watermark before the first paragraph of the header.
    if (document.watermark) WriteWatermark(*document.watermark);
    WriteStory(document.header, Context::kMargin);
    m_out += R"(}{\footer)";
    WriteStory(document.footer, Context::kMargin);
    m_out += "}\n";
    WriteStory(document.body, Context::kBody);
    // This closes the group that `rtf::kSignature` opens.
    m_out += "}\n";

    // The font table comes first in the file, but is known only now.
    const std::string text = std::exchange(m_out, {});
    WritePreamble();
    return std::move(m_out += text);
}

int Writer::FaceIndex(const std::string& name, int charset) {
    auto face = std::ranges::find_if(m_faces, [&](const Face& f) { return f.charset == charset && f.name == name; });
    // New faces are added at the end, so an index that is already written in the text stays valid.
    if (face == m_faces.end()) face = m_faces.insert(face, {name, charset});
    return static_cast<int>(face - m_faces.begin());
}

void Writer::WritePreamble() {
    m_out += rtf::kSignature;
    m_out += R"({\fonttbl)";
    // The number given here must equal the one that `FaceIndex` returned, so the faces are written
    // in the order of the list.
    for (int index = 0; const Face& face : m_faces) {
        Print(R"({{\f{}\froman\fcharset{} )", index++, face.charset);
        // In an ASCII name only control characters, braces, backslashes and semicolons need hex; a
        // bare semicolon would end the entry. Other names are written wholly in hex, because the
        // second byte of a GBK character can have the value of a backslash or a brace.
        for (const unsigned char c : ToGbk(face.name)) {
            if (IsAscii(face.name) && c >= ' ' &&
                std::string_view(R"(\{};)").find(static_cast<char>(c)) == std::string_view::npos)
                m_out += static_cast<char>(c);
            else {
                Print(R"(\'{:02x})", c);
            }
        }
        m_out += ";}";
    }
    // The semicolon right after the word is an empty entry, the automatic colour with number 0.
    // The palette thus starts at 1, and 0xFF0000, sixth in the list, is `\cf6`.
    m_out += "}\n{\\colortbl;";
    for (const int rgb : kPalette) Print(R"(\red{}\green{}\blue{};)", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    // The reader skips these as a run of control words up to the header, so a group added here
    // would make it throw.
    Print(
        "}}\n\\deflang1033\\deflangfe2052\\viewkind1\\paperw{0}\\paperh{1}\\margl{2}\\margr{2}\\margt{3}\\margb{3}"
        "\\sectd\n",
        kPageWidth, kPageHeight, kSideMargin, kEndMargin);
}

void Writer::WriteStory(const Story& story, Context context) {
    for (const Block& block : story) {
        if (const auto* table = std::get_if<Table>(&block)) {
            WriteTable(*table);
            continue;
        }
        WriteParagraph(std::get<Paragraph>(block), context);
        // The addresses are compared, not the contents, so a paragraph equal to the last one is
        // not mistaken for it. In a cell the last paragraph ends in `cell` instead of `par`, so
        // the story of a cell must end in a paragraph.
        Word(context == Context::kCell && &block == &story.back() ? "cell\n" : "par\n");
    }
}

void Writer::WriteParagraph(const Paragraph& paragraph, Context context) {
    m_out += R"(\pard\plain)";
    WordIf(context == Context::kCell, "intbl");
    WordIf(paragraph.startsPage, "pagebb");
    // The tab stops stand at the middle and the right edge of the text, at 4153 and 8306 twips.
    if (context == Context::kMargin) Print(R"(\tqc\tx{}\tqr\tx{})", kTextWidth / 2, kTextWidth);
    // Indents count characters, whose width is taken as the font size of the first run, or of the
    // paragraph mark if there are no runs.
    WriteParagraphFormat(paragraph.format,
                         (paragraph.runs.empty() ? paragraph.markFont : paragraph.runs.front().font).size);

    // The runs below inherit this font unless they state their own, so it has to come before them.
    WriteFont(paragraph.markFont);
    for (const Run& run : paragraph.runs) {
        m_out += '{';
        if (run.font != paragraph.markFont) {
            Word("plain");
            WriteFont(run.font);
            // The space ends the last control word. Without it, `\af1` followed by the text 2024
            // would be read as `\af12024`.
            m_out += ' ';
        }
        std::visit([this](const auto& content) { WriteContent(content); }, run.content);
        m_out += '}';
    }
}

void Writer::WriteParagraphFormat(const ParagraphFormat& format, float characterWidth) {
    // Some readers know only twips, so each measure is written in its own unit and in twips.
    const auto measure = [this](std::string_view inUnits, std::string_view inTwips, float value, float unit) {
        if (value == 0) return;
        // A first-line indent of 2 characters at 10.5 points gives `\fi420\cufi200`. The reader
        // uses the second and ignores the first. Negative values are written too, as only zero is
        // left out.
        Word(inTwips, Twips(value * unit));
        Word(inUnits, value * rtf::kHundredths);
    };
    WordFor(format.alignment, rtf::kAlignments);
    measure("culi", "li", format.leftChars, characterWidth);
    measure("curi", "ri", format.rightChars, characterWidth);
    measure("cufi", "fi", format.firstLineChars, characterWidth);
    measure("lisb", "sb", format.linesBefore, kLineHeight);
    measure("lisa", "sa", format.linesAfter, kLineHeight);
    if (format.lineSpacing != kLineHeight) Print(R"(\sl{}\slmult1)", Twips(format.lineSpacing));
    WordIf(format.keepWithNext, "keepn");
    WordIf(format.keepTogether, "keep");
    Word(format.widowControl ? "widctlpar" : "nowidctlpar");
}

void Writer::WriteFont(const Font& font) {
    Word("fs", 2 * font.size);
    WordIf(font.bold, "b");
    WordIf(font.italic, "i");
    WordFor(font.underline, rtf::kUnderlines);
    WordFor(font.script, rtf::kScripts);
    if (font.color > Color::kAutomatic) Word("cf", static_cast<int>(font.color));
    if (font.spacing != 0) Word("expndtw", Twips(font.spacing));

    const int western = FaceIndex(font.nameAscii, IsAscii(font.nameAscii) ? kWesternCharset : kChineseCharset);
    Word(R"(loch\f)", western);
    Word(R"(hich\af)", western);
    // `dbch` must stay the last part of a font, because the reader takes it as the end of a run's
    // font.
    Word(R"(dbch\af)", FaceIndex(font.nameFarEast, kChineseCharset));
}

void Writer::WriteContent(std::string_view text) {
    for (const QChar character : QString::fromUtf8(text.data(), std::ssize(text))) {
        const char16_t c = character.unicode();
        if (c >= 0x7F) {
            Word("u", static_cast<std::int16_t>(c));
            m_out += '?';
        } else if (c == '\t') {
            // The space belongs to the control word and keeps the letters that follow from joining
            // it.
            Word("tab ");
        } else if (c == '\n') {
            Word("line ");
        } else if (c >= ' ') {
            if (c == '\\' || c == '{' || c == '}') m_out += '\\';
            m_out += static_cast<char>(c);
        }
    }
}

void Writer::WriteContent(const Picture& picture) {
    Print(R"({{\pict\pngblip\picw{}\pich{}\picwgoal{}\pichgoal{})", picture.pixelWidth, picture.pixelHeight,
          Twips(picture.width), Twips(picture.height));
    const QByteArray hex = QByteArray::fromStdString(picture.png).toHex();
    const std::string_view digits(hex.data(), static_cast<std::size_t>(hex.size()));
    // Each line holds 64 bytes as 128 digits. The break before the first line is needed as well,
    // since it separates the digits from the number after `\pichgoal`.
    for (std::size_t start = 0; start < digits.size(); start += 2 * kPictureBytesPerLine) {
        (m_out += '\n') += digits.substr(start, 2 * kPictureBytesPerLine);
    }
    m_out += '}';
}

void Writer::WriteContent(const Field& field) {
    m_out += R"({\field{\*\fldinst )";
    // The code and the result pass through the escaping for text, so a brace or backslash in them
    // cannot upset the groups.
    WriteContent(field.code);
    m_out += R"(}{\fldrslt )";
    WriteContent(field.result);
    m_out += "}}";
}

void Writer::WriteTable(const Table& table) {
    // Measured once for the whole table, so that the column edges are the same in every row.
    const TableLayout layout = LayOut(table);
    auto cell = table.cells.begin();
    for (int row = 0; row < table.RowCount(); ++row) {
        // The first row is repeated as a heading on later pages only if other rows follow it.
        WriteRowFormat(table.format, layout, row == 0 && table.RowCount() > 1);
        // The iterator runs through the cells row by row and is not checked against the end, so
        // `cells` must hold a full set for each row.
        for (int column = 0; column < table.columnCount; ++column) WriteStory(*cell++, Context::kCell);
        Word("row\n");
    }
}

void Writer::WriteRowFormat(const TableFormat& format, const TableLayout& layout, bool heading) {
    Print(R"(\trowd\trkeep\trgaph{0}\trpaddl{0}\trpaddfl3\trpaddr{0}\trpaddfr3)", layout.padding);
    WordIf(heading, "trhdr");
    WordFor(format.alignment, rtf::kRowAlignments);
    if (format.floating) {
        m_out += R"(\tphmrg\tpvpara\tposy1\tdfrmtxtLeft180\tdfrmtxtRight180)";
        WordFor(format.alignment, rtf::kFloatingAlignments);
    }
    if (format.heightRule != HeightRule::kAutomatic) {
        // A negative height means exactly this height: 20 points become -400, or 400 for a
        // minimum.
        Word("trrh", Twips(format.heightRule == HeightRule::kExactly ? -format.rowHeight : format.rowHeight));
    }
    Word("trautofit", format.autoFit);

    // The columns below have their final widths; this group keeps the wish for the next time they are laid out.
    if (format.widthType == WidthType::kPercent) {
        // The mark `\*` tells readers that do not know the word to skip the group. Half the width
        // is stored as 2500 fiftieths of a percent.
        Print(R"({{\*\colpercent{}}})", std::lround(format.columnWidth * rtf::kFiftieths));
    }
    if (format.widthType == WidthType::kPoints) Print(R"({{\*\coltwips{}}})", Twips(format.columnWidth));

    int edge = 0;
    for (const int width : layout.columnWidths) {
        WordFor(format.cellAlignment, rtf::kCellAlignments);
        WordIf(!format.wordWrap, "clNoWrap");
        m_out += R"(\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10)";
        // `cellx` gives the right edge of a column, not its width: widths of 2000 and 3000 are
        // written as 2000 and 5000. It also ends the definition, so the alignment and borders must
        // come before it.
        Word("cellx", edge += width);
    }
    m_out += '\n';
}

void Writer::WriteWatermark(const Watermark& mark) {
    // Other readers skip this group, and ours skips the shapes.
    m_out += R"({\*\wmark)";
    Word("f", FaceIndex(mark.fontName, kChineseCharset));
    Word("fs", 2 * mark.size);
    WordIf(mark.bold, "b");
    WordIf(mark.italic, "i");
    Word("wmtracking", mark.tracking * rtf::kFixedOne);
    Word("wmcolor", mark.rgb);
    Word("wmtransparency", mark.transparency * rtf::kFixedOne);
    Word("wmrotation", mark.rotation * rtf::kFixedOne);
    Print(R"(\wmleft{}\wmtop{}{{)", Twips(mark.left), Twips(mark.top));
    WriteContent(mark.text);
    // One brace closes the group of the text, the other the whole `wmark` group.
    m_out += "}}";

    // A shape drops line breaks, so each line is a shape, turned about the centre of them all.
    std::vector<std::string_view> lines;
    double width = 0;
    for (const auto line : std::views::split(mark.text, '\n')) {
        lines.emplace_back(line.begin(), line.end());
        width = std::max(width, WidthInEms(lines.back(), mark.bold) * mark.size * mark.tracking);
    }
    const double halfHeight = mark.size * static_cast<double>(lines.size()) / 2;
    const double angle = Radians(mark.rotation);
    // The distance from the centre of the block to the centre of the current line, negative above
    // it. Two lines of size 40 stand at -20 and 20.
    double below = mark.size / 2 - halfHeight;
    for (const std::string_view line : lines) {
        if (!line.empty()) {
            // With y pointing down, a clockwise turn takes the downward direction to (-sin, cos).
            // At 90 degrees the later lines therefore lie to the left of the earlier ones.
            WriteWatermarkLine(mark, line, mark.left + width / 2 - below * std::sin(angle),
                               mark.top + halfHeight + below * std::cos(angle), width);
        }
        // An empty line gets no shape but still takes up its height.
        below += mark.size;
    }
}

/// One line of the watermark with its centre at (x, y).
void Writer::WriteWatermarkLine(const Watermark& mark, std::string_view line, double x, double y, double width) {
    // The bounds of a shape that stands nearer upright than level are given turned by a right angle.
    const bool upright = std::abs(std::remainder(mark.rotation, 180)) > 45;
    const double halfX = (upright ? mark.size : width) / 2;
    const double halfY = (upright ? width : mark.size) / 2;
    Print(R"({{\shp{{\*\shpinst\shpleft{}\shptop{}\shpright{}\shpbottom{})", Twips(x - halfX), Twips(y - halfY),
          Twips(x + halfX), Twips(y + halfY));
    m_out += R"(\shpfhdr1\shpbxpage\shpbypage\shpwr3\shpfblwtxt1)";

    // Writes one shape property as a pair of groups, a name and a value. The final braces close
    // the value and the property.
    const auto text = [this](std::string_view name, std::string_view value) {
        Print(R"({{\sp{{\sn {}}}{{\sv )", name);
        WriteContent(value);
        m_out += "}}";
    };
    const auto number = [&](std::string_view name, double value) { text(name, std::to_string(std::lround(value))); };
    number("shapeType", kTextShapeType);
    number("rotation", mark.rotation * rtf::kFixedOne);
    text("gtextUNICODE", line);
    text("gtextFont", mark.fontName);
    number("gtextSize", mark.size * rtf::kFixedOne);
    number("gtextSpacing", mark.tracking * rtf::kFixedOne);
    number("gtextFBold", mark.bold);
    number("gtextFItalic", mark.italic);
    number("fillColor", mark.rgb);
    // Shapes store the opposite of transparency: 0.25 transparent is 0.75 opaque, or 49152.
    number("fillOpacity", (1 - mark.transparency) * rtf::kFixedOne);
    for (const char* on :
         {"fGtext", "gtextFStretch", "gtextFNormalize", "fFilled", "fLockAspectRatio", "fBehindDocument"})
        number(on, 1);
    number("fLine", 0);
    m_out += "}}\n";
}

}  // namespace

// A fresh writer for each call, because the font list and the buffer belong to one document.
std::string WriteRtf(const Document& document) { return Writer().Write(document); }

}  // namespace word
