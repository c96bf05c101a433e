#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "platform/foundation/text.h"
#include "platform/host/drawing/settings.h"

enum class KWLineType { kSolid = 0, kDashed = 1 };

struct KWPen {
    COLORREF color = kBlack;
    double width = 1;  ///< in pixels
    KWLineType type = KWLineType::kSolid;
};

/// A text that is part of the drawing, and so grows and shrinks with it. It has one line, or several where it holds
/// line breaks ("\n"), as a multi-line text of another drawing does.
struct KWText {
    /// From the base line of one line to that of the next, in heights: the usual spacing of multi-line texts.
    static constexpr double kLinePitch = 5.0 / 3.0;

    CString text;
    CString fontName = "宋体";
    KWPoint position;     ///< the left end of the base line of the first line
    double height = 1;    ///< of a capital letter, in drawing units
    double rotation = 0;  ///< degrees, anticlockwise

    /// Each line as a text of its own: the first at `position`, each further one a pitch below the one before.
    std::vector<KWText> SplitLines() const;
    /// Those of the lines whose room may meet `window`; the others are passed over without a copy.
    std::vector<KWText> SplitLines(const KWRect& window) const;
    /// The corners of the room that the text takes, all its lines, estimated without a font.
    std::array<KWPoint, 4> GetBox() const;

private:
    /// Calls `visit(characters, position)` for each line from the `first` to the `last` in turn, counted from 0, with
    /// no copy of its characters.
    template <class Visit>
    void ForEachLine(Visit visit, double first = 0, double last = std::numeric_limits<double>::infinity()) const;
    /// One of the lines, at `linePosition`.
    KWText LineOf(std::string_view characters, KWPoint linePosition) const;
};

/// What shapes are drawn on. A shape is described once, to this interface; its kinds show it with OpenGL
/// (gl_canvas.h), print it (painter_canvas.h), and measure or pick it (measure.h).
class CKWCanvas {
public:
    /// The radius of a `Dot`, in pixels.
    static constexpr double kDotRadius = 3;

    explicit CKWCanvas(const tagKWDRAWSETTING& setting) : m_setting(setting) {}
    virtual ~CKWCanvas() = default;

    const tagKWDRAWSETTING& GetSetting() const { return m_setting; }

    /// Sets the colour of all that follows, and the width and type of its lines.
    virtual void SetPen(const KWPen& pen) = 0;

    virtual void Polyline(std::span<const KWPoint> points) = 0;
    /// A filled convex polygon.
    virtual void Fill(std::span<const KWPoint> corners) = 0;
    /// A round mark that keeps its size on the screen.
    virtual void Dot(KWPoint center) = 0;
    virtual void Text(const KWText& text) = 0;
    /// A text that keeps its size on the screen, to the right of `anchor` and level with it. One that would
    /// overlap an earlier one is left out at this magnification: half a number reads as another number.
    virtual void Label(KWPoint anchor, const CString& text) = 0;
    /// From the angle `start` through `sweep` radians anticlockwise.
    virtual void Arc(KWPoint center, double radius, double start, double sweep);

    void Line(KWPoint from, KWPoint to) { Polyline(std::array{from, to}); }
    /// A polyline that returns to its first point.
    void Polygon(std::span<const KWPoint> corners);
    void Circle(KWPoint center, double radius);
    void Disc(KWPoint center, double radius);

protected:
    /// `color` as it can be seen: the background's own colour turns into its opposite, and on white
    /// a glaring one such as yellow is darkened.
    COLORREF OnBackground(COLORREF color) const;

    /// Takes the room of a label, unless an earlier one has some of it.
    bool ClaimLabelRoom(KWPoint anchor, const CString& text);

private:
    tagKWDRAWSETTING m_setting;
    std::vector<KWRect> m_labelRooms;
};
