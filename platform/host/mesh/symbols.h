// The symbols of boundary conditions. A direction is a unit vector.
#pragma once

#include "platform/host/drawing/canvas.h"

/// The arrow of a load, as a vector in the drawing plane: to scale, and in the load's direction.
KWPoint ArrowOf(KWPoint load, const tagKWDRAWSETTING& setting);

/// Nothing is drawn for an arrow of no length, and the head of a short one shrinks with it.
void DrawArrow(CKWCanvas& canvas, KWPoint tail, KWPoint tip);

/// A curved arrow around `center`, anticlockwise for a positive moment.
void DrawMoment(CKWCanvas& canvas, KWPoint center, double moment);

/// One end of a linearly varying load: the point it acts on, and its arrow.
struct LoadEnd {
    KWPoint position;
    KWPoint arrow;
};

/// A row of `count` arrows between two ends, under the outline of the load. With a null `side` the arrows push: their
/// tips lie on the loaded line. Otherwise they all stand on that side of it, whichever way they point.
void DrawLoadBlock(CKWCanvas& canvas, LoadEnd first, LoadEnd second, int count, KWPoint side = {});

/// A coil that runs from `foot` along `direction` to the ground.
void DrawSpring(CKWCanvas& canvas, KWPoint foot, KWPoint direction);

/// A roller support that stands off from `node` along `direction`, and holds the node in that line.
void DrawSupport(CKWCanvas& canvas, KWPoint node, KWPoint direction);

/// A square around a node that cannot turn.
void DrawClamp(CKWCanvas& canvas, KWPoint node);
