/*
 * Turns loads, springs and supports into lines, arcs and filled shapes on the canvas, with sizes
 * taken from its setting. Most shapes are written as small plain numbers in an Axes frame, which
 * turns and scales them in one step. A distributed load goes through DrawLoadBlock, which uses
 * DrawArrow for the arrows and adds the outline itself.
 */
#include "platform/host/mesh/symbols.h"

#include <vector>

#include "platform/foundation/angle.h"

namespace {

/// An arrow's head is this many half widths long.
constexpr double kHeadLength = 5;

/// A symbol's own axes: `along` runs away from its foot and `across` to the left, both in units of its size.
struct Axes {
    KWPoint foot;
    // Carries direction and scale together: its length is the size of the symbol.
    KWPoint unit;

    KWPoint operator()(double along, double across) const { return foot + unit * along + LeftOf(unit) * across; }
};

/// A hatched base line at `along`, reaching `halfWidth` to either side.
void DrawGround(CKWCanvas& canvas, const Axes& at, double along, double halfWidth, int hatches) {
    canvas.Line(at(along, -halfWidth), at(along, halfWidth));
    // A half width of 0.5 with 3 hatches gives a step of 1/3. The last hatch starts at 1/6 and
    // ends at 0.5, flush with the base line.
    const double step = 2 * halfWidth / hatches;
    for (int i = 0; i < hatches; ++i) {
        const double across = -halfWidth + i * step;
        canvas.Line(at(along + step, across), at(along, across + step));
    }
}

void DrawHead(CKWCanvas& canvas, KWPoint tip, KWPoint direction, double halfWidth) {
    const Axes at{tip, direction * halfWidth};
    canvas.Fill(std::array{tip, at(-kHeadLength, 1), at(-kHeadLength, -1)});
}

}  // namespace

KWPoint ArrowOf(KWPoint load, const tagKWDRAWSETTING& setting) {
    // With greatestLoad 50 and unitLoad 20, a load of (0, -25) becomes the arrow (0, -10).
    return load / setting.greatestLoad * std::abs(setting.size.unitLoad);  // No setting may turn a load round.
}

void DrawArrow(CKWCanvas& canvas, KWPoint tail, KWPoint tip) {
    const double length = Distance(tail, tip);
    // Without this, Direction would be asked for the direction of a null vector.
    if (length < g_zero) return;
    canvas.Line(tail, tip);
    // The cap keeps the head within half of the arrow: a length of 10 allows a half width of 1 and
    // so a head of 5.
    DrawHead(canvas, tip, Direction(tip - tail),
             std::min(canvas.GetSetting().size.arrowHead, length / 2 / kHeadLength));
}

void DrawMoment(CKWCanvas& canvas, KWPoint center, double moment) {
    if (std::abs(moment) < g_zero) return;
    const double head = canvas.GetSetting().size.arrowHead;
    const double radius = 2 * kHeadLength * head;

    // Three quarters of a circle, open at the bottom. The head lies along the chord of the arc that it covers.
    canvas.Arc(center, radius, -kPi / 4, 1.5 * kPi);
    // The arc ends at 90 ± 135 degrees, so a positive moment has its tip at 225 degrees and a
    // negative one at -45.
    const double tipAngle = kPi / 2 + std::copysign(0.75 * kPi, moment);
    const KWPoint tip = Polar(center, radius, tipAngle);
    // Half a radian of arc is half the radius long, which is the length of the head.
    DrawHead(canvas, tip, Direction(tip - Polar(center, radius, tipAngle - std::copysign(0.5, moment))), head);
}

void DrawLoadBlock(CKWCanvas& canvas, LoadEnd first, LoadEnd second, int count, KWPoint side) {
    if (Length(first.arrow) < g_zero && Length(second.arrow) < g_zero) return;

    // Never true for a null side, so every arrow then ends on the loaded line.
    const auto pulls = [side](KWPoint arrow) { return Dot(arrow, side) > 0; };
    // The end of the arrow that is off the loaded line: its tip when it pulls, its tail when it
    // pushes.
    const auto outline = [&](const LoadEnd& end) { return end.position + (pulls(end.arrow) ? end.arrow : -end.arrow); };

    std::vector<KWPoint> rim{outline(first)};
    for (int i = 0; i < count; ++i) {
        // Arrows stand in the middle of equal parts: four of them at 0.125, 0.375, 0.625 and
        // 0.875.
        const double t = (i + 0.5) / count;
        const LoadEnd here{Lerp(first.position, second.position, t), Lerp(first.arrow, second.arrow, t)};
        const KWPoint tail = pulls(here.arrow) ? here.position : here.position - here.arrow;
        DrawArrow(canvas, tail, tail + here.arrow);
        rim.push_back(outline(here));
    }
    rim.push_back(outline(second));
    canvas.Polyline(rim);

    if (side == KWPoint{}) return;
    canvas.Line(first.position, rim.front());
    canvas.Line(second.position, rim.back());
}

void DrawSpring(CKWCanvas& canvas, KWPoint foot, KWPoint direction) {
    const Axes at{foot, direction * std::abs(canvas.GetSetting().size.spring)};
    canvas.Polyline(std::array{foot, at(1, 0), at(1.2, 0.4), at(1.6, -0.4), at(2, 0.4), at(2.4, -0.4), at(2.8, 0.4),
                               at(3.2, -0.4), at(3.4, 0), at(4, 0)});
    DrawGround(canvas, at, 4, 0.5, 3);
}

void DrawSupport(CKWCanvas& canvas, KWPoint node, KWPoint direction) {
    constexpr double kRollerRadius = 0.25;
    const Axes at{node, direction * std::abs(canvas.GetSetting().size.constraint)};
    canvas.Polygon(std::array{node, at(1.7, -1), at(1.7, 1)});
    for (const double across : {-0.55, 0.55}) {
        // Circle takes a radius in drawing units, so the scale that `at` applies to points must be
        // applied here by hand.
        canvas.Circle(at(1.7 + kRollerRadius, across), kRollerRadius * Length(at.unit));
    }
    DrawGround(canvas, at, 1.7 + 2 * kRollerRadius, 1.25, 5);
}

void DrawClamp(CKWCanvas& canvas, KWPoint node) {
    // A negative size needs no std::abs here, as it maps the square onto itself.
    const Axes at{node, {0.6 * canvas.GetSetting().size.constraint, 0}};
    canvas.Polygon(std::array{at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)});
}
