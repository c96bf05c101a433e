/*
 * Rebuilds a document from RTF in a single pass from front to back. `Scanner` holds the unread
 * rest of the text and cuts tokens off its front; `Reader` asks it for the piece that must come
 * next, and `Expect` throws where another one is found. The font table has to be read before any
 * story, since fonts are later given as indexes into it. Properties keep the defaults of their
 * structs until a control word sets them, so a word that is absent is not an error.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <QByteArray>
#include <QString>

#include "platform/foundation/text.h"
#include "platform/word/page.h"
#include "platform/word/rtf.h"

namespace word {
namespace {

void Expect(bool condition) {
    if (!condition) throw Error("文件已损坏。");
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// A control word and its parameter.
struct Control {
    // A view into the scanned text, which must outlive it. Words are compared whole, so `keep`
    // does not match `keepn`.
    std::string_view word;
    int value = 0;

    bool Is(std::string_view other) const { return word == other; }
    bool IsOneOf(std::initializer_list<std::string_view> words) const { return std::ranges::count(words, word) > 0; }

    /// Each of these sets `target` if this is the word for it, and tells whether it was.
    bool Sets(std::string_view name, bool& target) const { return Is(name) && (target = true); }
    // The parameter is a whole number of steps: `cufi200` with 100 steps per unit gives 2, and
    // `fs21` with 2 gives 10.5.
    bool Sets(std::string_view name, float& target, float stepsPerUnit) const {
        if (Is(name)) target = static_cast<float>(value) / stepsPerUnit;
        return Is(name);
    }
    template <class Value, std::size_t N>
    bool Sets(const std::array<rtf::Keyword<Value>, N>& keywords, Value& target) const {
        // A word that is not in the table leaves `target` as it was, so callers can try one table
        // after another.
        const auto keyword = std::ranges::find(keywords, word, &rtf::Keyword<Value>::word);
        if (keyword != keywords.end()) target = keyword->value;
        return keyword != keywords.end();
    }
};

/// The syntax of RTF: braces, control words and text.
class Scanner {
public:
    explicit Scanner(std::string_view rtf) : m_rest(rtf) {}

    bool AtEnd() { return Rest().empty(); }
    // Line breaks are dropped in front of the markup but not within it, so the writer may break
    // lines between tokens, not inside a string that is matched here.
    bool At(std::string_view markup) { return Rest().starts_with(markup); }
    // The letter tells a control word from an escape such as `\{` or `\'`. `At` has already
    // dropped the line breaks, so `m_rest[1]` is the character after the backslash.
    bool AtControl() { return At("\\") && m_rest.size() > 1 && IsLetter(m_rest[1]); }

    bool Take(std::string_view markup) {
        if (!At(markup)) return false;
        m_rest.remove_prefix(markup.size());
        return true;
    }

    Control TakeControl() {
        Expect(AtControl());
        const auto end = std::find_if_not(m_rest.begin() + 1, m_rest.end(), IsLetter);
        Control control{{m_rest.begin() + 1, end}};
        // A minus sign is accepted. Without digits `from_chars` stops where it began and leaves
        // the value at 0.
        m_rest = {std::from_chars(end, m_rest.end(), control.value).ptr, m_rest.end()};
        // One space belongs to the control word as its end; a second one is text.
        if (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        return control;
    }

    /// The characters up to the end of a group that holds nothing else; a byte given in hex is one character.
    QString TakeText() {
        QString text;
        while (!Take("}")) text += TakeCharacter();
        return text;
    }

    void SkipGroup() {
        // The caller has already taken the opening brace, so the depth starts at 1.
        for (int depth = 1; depth > 0;) {
            const char c = TakeByte();
            // The byte after a backslash is dropped uncounted, or the escaped brace in `\}` would
            // close the group.
            if (c == '\\') TakeByte();
            depth += (c == '{') - (c == '}');
        }
    }

private:
    /// Line breaks mean nothing.
    std::string_view Rest() {
        // If nothing but line breaks is left, the search returns `npos`, and `min` turns that into
        // the whole length.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of("\r\n"), m_rest.size()));
        return m_rest;
    }

    char TakeByte() {
        // `AtEnd` also drops line breaks, which lets the hex digits of a picture run over many
        // lines.
        Expect(!AtEnd());
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }

    QChar TakeCharacter() {
        if (Take("\\'")) {
            // The elements of a braced list are evaluated from left to right, so the digits keep
            // their order.
            const char digits[] = {TakeByte(), TakeByte(), '\0'};
            return QLatin1Char(static_cast<char>(std::strtol(digits, nullptr, 16)));
        }
        if (!AtControl()) {
            // An escaped brace passes this test, because the text then still begins with its
            // backslash.
            Expect(!At("{"));
            Take("\\");
            return QLatin1Char(TakeByte());
        }
        const Control control = TakeControl();
        if (control.Is("tab")) return u'\t';
        if (control.Is("line")) return u'\n';
        Expect(control.Is("u") && Take("?"));
        return static_cast<char16_t>(control.value);
    }

    std::string_view m_rest;
};

bool SetParagraphFormat(const Control& control, Paragraph& paragraph) {
    ParagraphFormat& format = paragraph.format;
    // The chain stops at the first entry that knows the word. The words in the last list are
    // accepted without effect; a word found nowhere gives false, and `ReadParagraph` throws.
    return control.Sets(rtf::kAlignments, format.alignment) || control.Sets("pagebb", paragraph.startsPage) ||
           control.Sets("culi", format.leftChars, rtf::kHundredths) ||
           control.Sets("curi", format.rightChars, rtf::kHundredths) ||
           control.Sets("cufi", format.firstLineChars, rtf::kHundredths) ||
           control.Sets("lisb", format.linesBefore, rtf::kHundredths) ||
           control.Sets("lisa", format.linesAfter, rtf::kHundredths) ||
           control.Sets("sl", format.lineSpacing, kTwipsPerPoint) || control.Sets("keepn", format.keepWithNext) ||
           control.Sets("keep", format.keepTogether) || control.Sets("widctlpar", format.widowControl) ||
           control.IsOneOf({"intbl", "nowidctlpar", "li", "ri", "fi", "sb", "sa", "slmult", "tqc", "tqr", "tx"});
}

/// Follows the order in which the writer puts things, and skips what the writer derives from the rest.
class Reader {
public:
    explicit Reader(std::string_view rtf) : m_in(rtf) {}

    Document Read();

private:
    void ReadFaces();
    const std::string& Face(int index) const;
    Story ReadStory();
    Paragraph ReadParagraph();
    bool SetFont(const Control& control, Font& font);
    Run ReadRun(const Font& paragraphFont);
    Picture ReadPicture();
    Table ReadTable();
    int ReadRowFormat(TableFormat& format);
    Watermark ReadWatermark();

    Scanner m_in;
    // The position of a name is the number that font words refer to, so the order of the table in
    // the file must be kept.
    std::vector<std::string> m_faces;
};

Document Reader::Read() {
    if (!m_in.Take(rtf::kSignature)) throw Error("它不是本程序生成的文档，或已由其他程序重新保存。");
    ReadFaces();
    Expect(m_in.Take(R"({\colortbl)"));
    m_in.SkipGroup();
    while (m_in.AtControl()) m_in.TakeControl();

    Document document;
    Expect(m_in.Take(R"({\header)"));
    if (m_in.Take(R"({\*\wmark)")) document.watermark = ReadWatermark();
    while (m_in.Take(R"({\shp)")) m_in.SkipGroup();
    document.header = ReadStory();
    Expect(m_in.Take(R"({\footer)"));
    document.footer = ReadStory();
    // The body has no group of its own. It ends at the brace that closes the group opened by the
    // signature.
    document.body = ReadStory();
    Expect(m_in.AtEnd());
    return document;
}

void Reader::ReadFaces() {
    Expect(m_in.Take(R"({\fonttbl)"));
    while (m_in.Take("{")) {
        while (m_in.AtControl()) m_in.TakeControl();
        const QString name = m_in.TakeText();
        Expect(name.endsWith(u';'));
        // `TakeText` gives one Latin-1 character for each byte, so `toLatin1` restores the GBK
        // bytes: `\'cb\'ce` is two characters here and one after `FromGbk`. The semicolon that
        // ends the entry is cut off first.
        m_faces.push_back(FromGbk(name.chopped(1).toLatin1().toStdString()));
    }
    Expect(m_in.Take("}"));
}

const std::string& Reader::Face(int index) const {
    // The index comes from the file. Its sign must be checked before the cast to an unsigned type.
    Expect(index >= 0 && index < std::ssize(m_faces));
    return m_faces[static_cast<std::size_t>(index)];
}

/// Up to the end of the group.
Story Reader::ReadStory() {
    Story story;
    do {
        // A paragraph is required after a table. Rows that follow each other without one are read
        // as a single table.
        if (m_in.At(R"(\trowd)")) story.emplace_back(ReadTable());
        story.emplace_back(ReadParagraph());
        Expect(m_in.TakeControl().Is("par"));
    } while (!m_in.Take("}"));
    return story;
}

/// Up to the word that ends the paragraph.
Paragraph Reader::ReadParagraph() {
    Expect(m_in.Take(R"(\pard\plain)"));
    Paragraph paragraph;
    // `At` tests a prefix, so no word of the paragraph or font format may begin with `par` or
    // `cell`.
    while (!m_in.At("{") && !m_in.At(R"(\par)") && !m_in.At(R"(\cell)")) {
        const Control control = m_in.TakeControl();
        Expect(SetFont(control, paragraph.markFont) || SetParagraphFormat(control, paragraph));
    }
    while (m_in.Take("{")) paragraph.runs.push_back(ReadRun(paragraph.markFont));
    return paragraph;
}

bool Reader::SetFont(const Control& control, Font& font) {
    if (control.Is("cf")) {
        font.color = static_cast<Color>(control.value);
    } else if (control.Is("loch")) {
        // The font number is the parameter of the next control word, as in `\loch\f0`, so two
        // words are consumed here. The name after `hich` is skipped because the writer gives it
        // the same index as `loch`.
        font.nameAscii = Face(m_in.TakeControl().value);
    } else if (control.Is("hich")) {
        m_in.TakeControl();
    } else if (control.Is("dbch")) {
        font.nameFarEast = Face(m_in.TakeControl().value);
    } else {
        return control.Sets("fs", font.size, 2) || control.Sets("b", font.bold) || control.Sets("i", font.italic) ||
               control.Sets(rtf::kUnderlines, font.underline) || control.Sets(rtf::kScripts, font.script) ||
               control.Sets("expndtw", font.spacing, kTwipsPerPoint);
    }
    return true;
}

Run Reader::ReadRun(const Font& paragraphFont) {
    Run run{paragraphFont, {}};
    if (m_in.Take(R"(\plain)")) {
        // A run that starts with `\plain` describes its font in full and begins from the defaults.
        // Any other run keeps the font of the paragraph mark.
        run.font = {};
        Control control;
        do {
            control = m_in.TakeControl();
            // For `dbch` this also takes the `\af` word and its closing space, so the loop ends
            // right at the content. Reading on until no control word is left would swallow a
            // `\tab` that begins the text.
            Expect(SetFont(control, run.font));
        } while (!control.Is("dbch"));
    }
    if (m_in.Take(R"({\pict\pngblip)")) {
        run.content = ReadPicture();
        // `TakeText` has consumed the brace of the picture group; this one closes the run.
        Expect(m_in.Take("}"));
    } else if (m_in.Take(R"({\field{\*\fldinst )")) {
        const std::string code = m_in.TakeText().toStdString();
        Expect(m_in.Take(R"({\fldrslt )"));
        run.content = Field{code, m_in.TakeText().toStdString()};
        // These close the field and the run, as the result's own brace went with its text.
        Expect(m_in.Take("}}"));
    } else {
        run.content = m_in.TakeText().toStdString();
    }
    return run;
}

Picture Reader::ReadPicture() {
    Picture picture;
    // The four sizes are told apart by position alone, so their order must match the writer's.
    picture.pixelWidth = m_in.TakeControl().value;
    picture.pixelHeight = m_in.TakeControl().value;
    picture.width = Points(m_in.TakeControl().value);
    picture.height = Points(m_in.TakeControl().value);
    picture.png = QByteArray::fromHex(m_in.TakeText().toLatin1()).toStdString();
    return picture;
}

Table Reader::ReadTable() {
    Table table;
    while (m_in.Take(R"(\trowd)")) {
        const int columns = ReadRowFormat(table.format);
        // The row format is repeated for each row, and the cells are stored row after row without
        // marks between them. Rows of unequal length would therefore shift the cells that follow.
        Expect(columns > 0 && (table.cells.empty() || columns == table.columnCount));
        table.columnCount = columns;
        for (int column = 0; column < columns; ++column) {
            Story& cell = table.cells.emplace_back();
            Control end;
            do {
                cell.emplace_back(ReadParagraph());
                end = m_in.TakeControl();
            } while (!end.Is("cell"));
        }
        Expect(m_in.TakeControl().Is("row"));
    }
    return table;
}

/// Returns the number of columns.
int Reader::ReadRowFormat(TableFormat& format) {
    int columns = 0;
    while (!m_in.At(R"(\pard)")) {
        // The wished column width stands in a group of its own with a single control word, such as
        // `{\*\colpercent2500}`, which is 50 percent.
        const bool inGroup = m_in.Take(R"({\*)");
        const Control control = m_in.TakeControl();
        if (inGroup) Expect(m_in.Take("}"));

        // Each column definition ends in one `cellx`, so counting these counts the columns. Unlike
        // in paragraphs, unknown words are passed over here.
        if (control.Is("cellx")) ++columns;
        if (control.Is("clNoWrap")) format.wordWrap = false;
        if (control.Is("trautofit")) format.autoFit = control.value != 0;
        if (control.Sets("colpercent", format.columnWidth, rtf::kFiftieths)) format.widthType = WidthType::kPercent;
        if (control.Sets("coltwips", format.columnWidth, kTwipsPerPoint)) format.widthType = WidthType::kPoints;
        if (control.Is("trrh")) {
            // The sign carries the rule: `trrh-400` is exactly 20 points, `trrh400` at least 20.
            format.heightRule = control.value < 0 ? HeightRule::kExactly : HeightRule::kAtLeast;
            format.rowHeight = std::abs(Points(control.value));
        }
        control.Sets("tphmrg", format.floating);
        control.Sets(rtf::kRowAlignments, format.alignment);
        control.Sets(rtf::kCellAlignments, format.cellAlignment);
    }
    return columns;
}

Watermark Reader::ReadWatermark() {
    Watermark mark;
    // The brace that ends the loop opens the group of the text, which `TakeText` closes.
    while (!m_in.Take("{")) {
        const Control control = m_in.TakeControl();
        if (control.Is("f")) {
            mark.fontName = Face(control.value);
        } else if (control.Is("wmcolor")) {
            mark.rgb = control.value;
        } else {
            Expect(control.Sets("fs", mark.size, 2) || control.Sets("b", mark.bold) || control.Sets("i", mark.italic) ||
                   control.Sets("wmtracking", mark.tracking, rtf::kFixedOne) ||
                   control.Sets("wmtransparency", mark.transparency, rtf::kFixedOne) ||
                   control.Sets("wmrotation", mark.rotation, rtf::kFixedOne) ||
                   control.Sets("wmleft", mark.left, kTwipsPerPoint) ||
                   control.Sets("wmtop", mark.top, kTwipsPerPoint));
        }
    }
    mark.text = m_in.TakeText().toStdString();
    Expect(m_in.Take("}"));
    return mark;
}

}  // namespace

Document ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

}  // namespace word
