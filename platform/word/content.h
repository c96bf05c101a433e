// A word-processor document: what it holds (this file), how it is edited (selection.h) and how it is
// kept as RTF (document.h). Lengths are in points unless a name says otherwise; texts are UTF-8.
#pragma once

#include <list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace word {

/// An operation that cannot be done. `what()` is the reason, worded for the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Height of one line, the unit of the spacing of paragraphs.
inline constexpr float kLineHeight = 12;

/// Ways to underline, numbered as word processors number them.
enum class Underline {
    kNone = 0,
    kSingle = 1,
    kDouble = 3,
    kDotted = 4,
    kThick = 6,
    kDash = 7,
    kDotDash = 9,
    kDotDotDash = 10,
    kWavy = 11,
    kDottedHeavy = 20,
    kDashHeavy = 23,
    kDotDashHeavy = 25,
    kDotDotDashHeavy = 26,
    kWavyHeavy = 27,
    kDashLong = 39,
    kWavyDouble = 43,
    kDashLongHeavy = 55,
};

/// The sixteen text colours, by their index in the document's colour table.
enum class Color {
    kByAuthor = -1,
    kAutomatic,
    kBlack,
    kBlue,
    kTurquoise,
    kBrightGreen,
    kPink,
    kRed,
    kYellow,
    kWhite,
    kDarkBlue,
    kTeal,
    kGreen,
    kViolet,
    kDarkRed,
    kDarkYellow,
    kGray50,
    kGray25,
};

enum class Script { kBaseline, kSuperscript, kSubscript };

struct Font {
    std::string nameFarEast = "宋体";
    std::string nameAscii = "Times New Roman";
    float size = 10.5;
    bool bold = false;
    bool italic = false;
    Underline underline = Underline::kNone;
    Color color = Color::kAutomatic;
    Script script = Script::kBaseline;
    float spacing = 0;  ///< added between characters

    bool operator==(const Font&) const = default;
};

enum class Alignment { kLeft, kCenter, kRight, kJustify, kDistribute };

struct ParagraphFormat {
    float leftChars = 0;
    float rightChars = 0;
    float firstLineChars = 0;  ///< from the left indent; negative hangs
    float linesBefore = 0;
    float linesAfter = 0;
    float lineSpacing = kLineHeight;  ///< `kLineHeight` is single spacing, whatever the font
    Alignment alignment = Alignment::kJustify;
    bool keepWithNext = false;
    bool keepTogether = false;
    bool widowControl = false;

    bool operator==(const ParagraphFormat&) const = default;
};

/// A picture in a line of text.
struct Picture {
    std::string png;  ///< the bytes of a PNG file
    int pixelWidth = 0;
    int pixelHeight = 0;
    float width = 0;
    float height = 0;
};

/// A code that stands in the text unseen; the word processor shows its value, if it has one.
struct Field {
    std::string code;
    std::string result;  ///< shown until the value is known; some readers take the value's font from it
};

/// A piece of a paragraph in one font.
struct Run {
    Font font;
    std::variant<std::string, Picture, Field> content;
};

struct Paragraph {
    ParagraphFormat format;
    bool startsPage = false;
    std::vector<Run> runs;
    Font markFont;  ///< of the paragraph mark: gives an empty paragraph its height
};

struct Block;

/// The text of the body, the header, the footer or a cell. It ends with a paragraph, and so does every
/// stretch between two tables. A list, so that editing leaves the places in it valid.
using Story = std::list<Block>;

enum class HeightRule { kAutomatic, kAtLeast, kExactly };
enum class WidthType { kAutomatic, kPercent, kPoints };
enum class VerticalAlignment { kTop, kCenter, kBottom };

struct TableFormat {
    HeightRule heightRule = HeightRule::kAutomatic;
    float rowHeight = 0;
    WidthType widthType = WidthType::kAutomatic;
    float columnWidth = 0;  ///< preferred for every column, in the unit of `widthType`
    Alignment alignment = Alignment::kLeft;
    VerticalAlignment cellAlignment = VerticalAlignment::kTop;
    bool floating = false;  ///< the text flows around the table
    bool wordWrap = true;
    bool autoFit = true;  ///< preferred widths give way to the texts and to the page

    bool operator==(const TableFormat&) const = default;
};

/// A grid with single borders, whose first row is repeated on every page.
struct Table {
    TableFormat format;
    int columnCount = 0;
    std::vector<Story> cells;  ///< row by row; they hold paragraphs only

    int RowCount() const { return static_cast<int>(cells.size()) / columnCount; }
};

struct Block : std::variant<Paragraph, Table> {
    using variant::variant;
};

/// Lettering behind the text of every page. Its lines are stretched to one width.
struct Watermark {
    std::string text;
    std::string fontName;
    float size = 0;
    bool bold = false;
    bool italic = false;
    float tracking = 1;      ///< factor on the width of the letters
    int rgb = 0;             ///< red in the lowest byte
    float transparency = 0;  ///< 0 to 1
    float rotation = 0;      ///< degrees clockwise, about its centre
    float left = 0;          ///< from the edge of the page, before the rotation
    float top = 0;

    bool operator==(const Watermark&) const = default;
};

}  // namespace word
