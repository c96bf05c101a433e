#pragma once

/// The two ways in which a described ring grows before it is analysed.

#include "solver/model.h"

namespace beam {

/// Cuts the ring at every joint node. The beam that started there starts at a new twin of the node,
/// and a joint element links the two. Twins and joint elements are numbered last.
void InsertJointElements(Mesh& mesh);

/// Makes the described ring the middle one of three, turned or mirrored against each other, loads
/// the side rings like it and bolts them to it. The order of nodes and elements is: first side
/// ring, middle ring, second side ring, then the bolts to the first and to the second.
void AddSideRings(Model& model);

}  // namespace beam
