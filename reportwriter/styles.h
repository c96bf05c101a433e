// The records that describe the look of a piece of the report. A record made with `{}` is the one that
// `WordInterface` uses when it is given none.
#pragma once

#include "platform/foundation/text.h"

/// The word processor's own numbers for dotted, dashed and wavy lines are accepted too: 4, 7, 9, 10, 11, 20,
/// 23, 25, 26, 27, 39, 43 and 55.
enum class FontUnderline { kNone, kSingle, kDouble, kThick };

/// The word processor's own colour indices 10 to 16 and -1 are accepted too.
enum class FontColor {
    kAutomatic,
    kRed,
    kDarkYellow,
    kYellow,
    kBrightGreen,
    kBlue,
    kDarkBlue,
    kViolet,
    kWhite,
    kBlack
};

struct FontStyle {
    const char* nameFarEast = "宋体";  ///< the names must outlive the call that is given the record
    const char* nameAscii = "Times New Roman";
    float size = 5;  ///< a Chinese size number (0, 0.5, … 6.5, 7, 8); any other value is in points
    bool bold = false;
    bool italic = false;
    FontUnderline underline = FontUnderline::kNone;
    FontColor color = FontColor::kAutomatic;
    bool superscript = false;
    bool subscript = false;
    float spacing = 0;  ///< points
};

enum class TextAlignment { kLeft, kCentered, kRight, kJustified };

struct ParagraphFormat {
    float leftIndent = 0;  ///< indents in characters
    float rightIndent = 0;
    float firstLineIndent = 2;
    float spaceBefore = 0.5F;  ///< spacing in lines
    float spaceAfter = 0.5F;
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::kJustified;
    bool keepWithNext = false;
    bool keepTogether = false;
    bool widowControl = true;
};

/// A centred paragraph without indent or spacing.
inline constexpr ParagraphFormat kCenteredParagraph{
    .firstLineIndent = 0, .spaceBefore = 0, .spaceAfter = 0, .alignment = TextAlignment::kCentered};

/// Lines of space between a caption and the text around it.
inline constexpr float kCaptionSpace = 0.3F;

/// What is cut off each side of a picture, in cm.
struct PicFormat {
    float cropLeft = 0;
    float cropRight = 0;
    float cropTop = 0;
    float cropBottom = 0;
    int reserved = 0;
};

struct TblCaptionStyle {
    FontStyle font{};
    ParagraphFormat para{0, 0, 0, kCaptionSpace, 0, 1, TextAlignment::kCentered, true, false, true};
    bool captionAbove = true;
};

struct PicCaptionStyle {
    FontStyle font{};
    ParagraphFormat para{0, 0, 0, 0, kCaptionSpace, 1, TextAlignment::kCentered, true, false, true};
    bool captionAbove = false;
};

enum class RowHeightRule { kAutomatic, kAtLeast, kExactly };
enum class ColumnWidthType { kAutomatic, kPercent, kCentimetres };
enum class CellVAlign { kTop, kCenter, kBottom };

struct TableFormat {
    RowHeightRule heightRule = RowHeightRule::kAutomatic;
    float rowHeight = 0;  ///< cm
    ColumnWidthType widthType = ColumnWidthType::kAutomatic;
    float colWidth = 0;                                     ///< preferred, in the unit of `widthType`
    TextAlignment rowAlignment = TextAlignment::kCentered;  ///< of the table on the page
    CellVAlign cellVAlign = CellVAlign::kCenter;
    bool wrapAroundText = false;
    bool cellWordWrap = true;
    bool allowAutoFit = true;
    int reserved1 = 1;
    int reserved2 = 0;
    ParagraphFormat cellPara = kCenteredParagraph;
    FontStyle cellFont{};
};

struct HeaderFooterStyle {
    HeaderFooterStyle() = default;
    /// A null record leaves the default.
    HeaderFooterStyle(CString headerPictureFile, CString footerPictureFile, CString text, const FontStyle* textFont,
                      const ParagraphFormat* header, const ParagraphFormat* footer);

    CString headerText = "OstrelKorvaneMirelda 计算软件计算书";
    FontStyle font{.size = 5.5F};
    /// The two paragraphs are only kept: the pictures decide how header and footer are laid out.
    ParagraphFormat headerPara{0, 0, 0, 0, 0, 1, TextAlignment::kJustified, false, false, false};
    ParagraphFormat footerPara{0, 0, 0, 0, 0, 1, TextAlignment::kCentered, false, false, false};
    CString headerPicture;  ///< file shown before the header text; empty for none
    CString footerPicture;  ///< file shown under the page number; empty for none
};

struct WaterMarkStyle {
    WaterMarkStyle() = default;
    /// A null font leaves the default.
    WaterMarkStyle(CString lines, const FontStyle* textFont, float degrees, float fillTransparency, float x, float y);

    CString text = "OstrelKorvane\nMirelda";
    /// Only `nameFarEast`, `size` (always in points), `bold` and `italic` count.
    FontStyle font{.nameFarEast = "隶书", .size = 44, .color = FontColor::kRed};
    float rotation = 325;  ///< degrees clockwise
    float transparency = 0.5F;
    float left = 217;  ///< points from the edge of the page
    float top = 310;
};
