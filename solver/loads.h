#pragma once

#include "solver/model.h"

namespace beam {

/// The pressures of the ground as functions of place, in kPa. Each acts on the lining's projection.
///
/// Pew1, Pew2 and Pew3 are the vertical pressure at the top left, top right and bottom left of the
/// box round the model, Pew4 that at mid-width. Qew1, Qew2 and Qew3 are the horizontal pressure at
/// the top left, bottom left and top right, Qew4 that at mid-height. Pattern 1 is uniform, 2 varies
/// with depth, 3 across the width as well, and any other adds the parabolas through Pew4 and Qew4.
class PressurePattern {
public:
    PressurePattern(const Ground& ground, const Box& box);

    /// The horizontal (x) and the vertical (y) pressure. The box must have an area.
    Vec2 At(Vec2 point) const;

private:
    Row m_vertical, m_horizontal;
    Box m_box;
};

/// The whole load on each node, for the widths with which the rings take part.
NodeField NodalLoads(const Model& model);

}  // namespace beam
