// Drawing objects for the tests of the host.
#pragma once

#include "platform/host/document/fem_document.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/mesh/mesh_objects.h"
#include "platform/host/mesh/side_force.h"

// Hands the new object to the document and returns a reference for setting it up afterwards. The
// argument types are deduced, so a point must be written as KWPoint{...}; a bare brace list would
// not compile.
template <class T, class... Arguments>
T& AddNew(CKWDoc& document, Arguments... arguments) {
    return document.Add(std::make_unique<T>(arguments...));
}

/// Makes `force` a distributed one from `from` to `to`.
inline void Distribute(CKWBndFrc& force, KWPoint from, KWPoint to, KWBndValue atFrom, KWBndValue atTo) {
    force.SetFrcType(KWBndType::kDistributed);
    force.SetPosition(from);
    force.SetFrcValue(atFrom);
    // The far end is a second force owned by the first. A new one is made on each call, so a force
    // can be distributed again with other values.
    force.SetNextFrc(std::make_unique<CKWBndFrc>());
    force.GetNextFrc()->SetPosition(to);
    force.GetNextFrc()->SetFrcValue(atTo);
}

// A spring gets positions alone, with no values at its ends.
inline void Distribute(CKWBndSpr& spring, KWPoint from, KWPoint to) {
    spring.SetSprType(KWBndType::kDistributed);
    spring.SetPosition(from);
    spring.SetNextSpr(std::make_unique<CKWBndSpr>());
    spring.GetNextSpr()->SetPosition(to);
}

/// One object of every kind, none touching another, within 8 by 6 units.
inline void AddOneOfEachKind(CQZFem2dDoc& document) {
    document.GetLayerManager().AddLayer("轮廓", true, kBlue);
    AddNew<CKWLine>(document, KWPoint{0, 0}, KWPoint{1, 1}).SetName("直线一");
    AddNew<CKWArc>(document, KWPoint{2.5, 0.5}, 0.5, 5.0, 2.0).SetLayerName("轮廓");
    AddNew<CKWCircle>(document, KWPoint{4.5, 0.5}, 0.5).SetColor(kRed);
    auto& polyLine = AddNew<CKWPolyLine>(document);
    polyLine.SetPoints({{6, 0}, {7, 0}, {7, 1}});
    polyLine.SetClosed(true);
    auto& text = AddNew<CKWSimpleText>(document);
    text.SetText("隧洞 Dg");
    text.SetPosition({0.2, 2});
    text.SetHeight(0.25);
    text.SetRotateAngle(30);

    AddNew<CKWNode>(document, 1, KWPoint{2.5, 2.5});
    auto& element = AddNew<CKWElement>(document);
    element.SetNodes({1, 2});
    element.SetPoints({{4, 2}, {5, 3}});
    element.SetThickness(3);

    auto& constraint = AddNew<CKWBndDsp>(document);
    constraint.SetPosition({6.5, 2.5});
    constraint.SetConstraintType(CKWBndDsp::kHorizontal | CKWBndDsp::kVertical);
    // Their nodes, like the element's second, are not in the drawing.
    constraint.SetNodeNum(3);
    auto& force = AddNew<CKWBndFrc>(document);
    Distribute(force, {1, 4}, {0, 4}, {-40}, {-80});
    // The numbers 3 to 7 belong to no node here, so on opening, the ends of the force are not held
    // against a node's position.
    force.SetNodeNum(4);
    force.GetNextFrc()->SetNodeNum(5);
    auto& spring = AddNew<CKWBndSpr>(document);
    Distribute(spring, {3, 4}, {2, 4});
    spring.SetNodeNum(6);
    spring.GetNextSpr()->SetNodeNum(7);

    // Bound by reference because its address is given to the side force below. A copy would be a
    // local that dies with this function.
    auto& guide = AddNew<CKWLine>(document, KWPoint{4, 4}, KWPoint{7, 4});
    guide.SetType(KWLineType::kDashed);
    auto& side = AddNew<CKWDrwBndFrcFS>(document);
    // The positions are left empty; the side's place comes from SetSide, whose range from x = 4 to
    // 7 at y = 4 matches the guide.
    Distribute(side, {}, {}, {0, -50}, {0, -20});
    side.SetSide(KWSideOrientation::kHorizontal, {4, 2, 7, 3}, 4);
    side.SetEdges({1, 2});
    side.SetObject(&guide);

    // Materials go straight into their own list, not through Add, so the name is set through
    // back().
    document.GetMaterialList().push_back(std::make_unique<CKWMtrSBeam>());
    document.GetMaterialList().back()->SetName("材料");
}
