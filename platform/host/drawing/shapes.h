/*
 * Declares the basic shapes a drawing is made of. Lines and arcs are curves, with a length and
 * positions measured along it; circles, polylines and texts derive from the general drawing object
 * directly. Through the shared virtual methods a caller can copy, draw, list or store a shape
 * without knowing its class. Setters do not check their values.
 */
#pragma once

#include "platform/host/drawing/curve.h"

// A straight segment, directed from `m_from` to `m_to`. Swapping the ends keeps the picture but
// reverses the positions that `GetPointAt` and `Project` work with.
class CKWLine : public CKWCurve {
public:
    DECLARE_RUNTIME_CLASS

    CKWLine() = default;
    CKWLine(KWPoint from, KWPoint to) : m_from(from), m_to(to) {}

    KWPoint FromPoint() const { return m_from; }
    void FromPoint(KWPoint point) { m_from = point; }
    KWPoint ToPoint() const { return m_to; }
    void ToPoint(KWPoint point) { m_to = point; }

    double GetLength() const override { return Distance(m_from, m_to); }
    // Position 0 is the start and `GetLength()` the end.
    KWPoint GetPointAt(double along) const override;
    // The position of the nearest point on the segment, which `GetPointAt` turns back into a
    // point.
    double Project(KWPoint point) const override;

    // Copies as exactly this class. A class derived from it needs its own override, or the copy
    // loses the derived part.
    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWLine>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kLine; }
    CString GetKindName() const override { return "直线"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    KWPoint m_from;
    KWPoint m_to;
};

/// An arc that runs anticlockwise from its start angle to its end angle, in radians from the x axis.
/// Every setter ends with `Update`.
class CKWArc : public CKWCurve {
public:
    DECLARE_RUNTIME_CLASS

    CKWArc() = default;
    // The angles are stored as given, in radians. The end may be smaller than the start, since
    // `GetSweepAngle` brings the difference into one turn.
    CKWArc(KWPoint center, double radius, double startAngle, double endAngle)
        : m_center(center), m_radius(radius), m_startAngle(startAngle), m_endAngle(endAngle) {}

    KWPoint GetCenter() const { return m_center; }
    void SetCenter(KWPoint center);
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);
    double GetStartAngle() const { return m_startAngle; }
    void SetStartAngle(double angle);
    double GetEndAngle() const { return m_endAngle; }
    void SetEndAngle(double angle);

    /// The angle from start to end, in (0, 2π]: an arc that ends where it starts is a full circle.
    double GetSweepAngle() const;

    // Radius 2 with a sweep of π gives 2π, about 6.28.
    double GetLength() const override { return m_radius * GetSweepAngle(); }
    KWPoint GetPointAt(double along) const override;
    // The result lies from 0 to `GetLength()`. On a full circle, where both ends coincide, a point
    // at the seam gives 0.
    double Project(KWPoint point) const override;

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWArc>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kArc; }
    CString GetKindName() const override { return "圆弧"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    KWPoint m_center;
    double m_radius = 0;
    // Equal angles mean a full turn, so a default arc has a sweep of 2π, though its zero radius
    // makes its length 0.
    double m_startAngle = 0;
    double m_endAngle = 0;
};

// `Serialize` passes these values as limits, lowest first, so a new mode outside -1 to 0 needs the
// limits there widened too.
enum class KWFillMode { kOutline = 0, kFilled = -1 };

// A circle has no start and no positions along it, as it is not a `CKWCurve`. Where those are
// needed, a `CKWArc` with equal angles covers the same line.
class CKWCircle : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    CKWCircle() = default;
    // The circle is an outline until `SetFillMode` is called.
    CKWCircle(KWPoint center, double radius) : m_center(center), m_radius(radius) {}

    KWPoint GetCenter() const { return m_center; }
    void SetCenter(KWPoint center) { m_center = center; }
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius) { m_radius = radius; }
    void SetFillMode(KWFillMode mode) { m_fillMode = mode; }

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWCircle>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kCircle; }
    CString GetKindName() const override { return "圆"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    KWPoint m_center;
    double m_radius = 0;
    KWFillMode m_fillMode = KWFillMode::kOutline;
};

// A chain of straight segments through its points, open unless `SetClosed` says otherwise. It
// starts without points and is not a `CKWCurve`, so it offers no length or projection.
class CKWPolyLine : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    const std::vector<KWPoint>& GetPoints() const { return m_points; }
    // Taken by value and moved in, so a caller that passes a temporary or a moved list avoids
    // copying the points.
    void SetPoints(std::vector<KWPoint> points) { m_points = std::move(points); }
    bool IsClosed() const { return m_closed; }
    // Changes how the points are joined, not the points: three of them draw two segments when open
    // and a triangle when closed.
    void SetClosed(bool closed) { m_closed = closed; }

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWPolyLine>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kPolyLine; }
    CString GetKindName() const override { return "多段线"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    std::vector<KWPoint> m_points;
    bool m_closed = false;
};

/// One line of text; see `KWText` for the meaning of its values.
class CKWSimpleText : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    const CString& GetText() const { return m_text.text; }
    // Line breaks are kept as they are. `GetProperties` replaces them in its own copy, and a
    // canvas may split the text at them.
    void SetText(CString text) { m_text.text = std::move(text); }
    const CString& GetFontName() const { return m_text.fontName; }
    void SetFontName(CString name) { m_text.fontName = std::move(name); }
    KWPoint GetPosition() const { return m_text.position; }
    void SetPosition(KWPoint position) { m_text.position = position; }
    double GetHeight() const { return m_text.height; }
    // In drawing units, so the text grows and shrinks with the zoom, unlike a label.
    void SetHeight(double height) { m_text.height = height; }
    // In degrees, whereas the angles of `CKWArc` are in radians; `GetProperties` therefore shows
    // this one without converting it.
    void SetRotateAngle(double degrees) { m_text.rotation = degrees; }

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWSimpleText>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kText; }
    CString GetKindName() const override { return "文字"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    // Holds everything the text consists of, so that `Describe` can hand it to the canvas whole. A
    // value added to `KWText` must also be added to `Serialize` here to be stored.
    KWText m_text;
};
