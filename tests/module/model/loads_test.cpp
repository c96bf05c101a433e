/*
 * Checks what loads put on a meshed ring of 48 edges: the pressures, their resultant, and the
 * objects that come and go in the document. A fixture holds a ring with its document and section;
 * a test sets a load's parameters, applies the load to the ring, often with a factor, and reads
 * the forces or springs back. The parameterised tests compare pressures and resultants with hand
 * formulas on three rings. The others use the default ring for names, counts, water levels and the
 * life of the created objects.
 */
#include <algorithm>
#include <cstdint>

#include <gmock/gmock.h>

#include "platform/foundation/archive.h"
#include "platform/host/drawing/measure.h"
#include "tests/module/model/all_loads.h"
#include "tests/support/meshed_ring.h"

namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Each;
using testing::SizeIs;

/// The normal pressures at both ends of these edge forces.
std::vector<double> PressuresOf(std::span<CKWBndFrc* const> forces) {
    // A force holds the value of its first end, and the force linked as next holds that of the
    // other end. An edge therefore gives two values in a row, and 48 edges give 96.
    std::vector<double> pressures;
    for (const CKWBndFrc* force : forces) {
        pressures.insert(pressures.end(), {force->GetFrcValue()[0], force->GetNextFrc()->GetFrcValue()[0]});
    }
    return pressures;
}

std::vector<double> PressuresOf(const CKWLoad& load) { return PressuresOf(load.GetEdgeForces()); }

/// The coordinate of the line that a side force's load block stands on: the edge of what it draws that faces the
/// structure, which lies about the origin.
double StandingLine(const CKWDrwBndFrcFS& force, bool vertical) {
    CKWBoundsCanvas canvas({.greatestLoad = 100});
    force.Describe(canvas);
    const KWRect& drawn = canvas.GetBounds();
    // The ring lies about the origin, so the bound with the smaller absolute value is the inner
    // one: of -5 and -3.65 it is -3.65.
    const auto nearer = [](double low, double high) { return std::abs(low) < std::abs(high) ? low : high; };
    return vertical ? nearer(drawn.xmin, drawn.xmax) : nearer(drawn.ymin, drawn.ymax);
}

/// The node numbers that a side force keeps for its edges, as its file holds them.
std::size_t StoredEdgeNodes(const CKWDrwBndFrcFS& force) {
    // The parameter is a copy because a const force cannot be serialised.
    const auto stored = [](CKWDrwBndFrcFS copy) {
        CArchive out;
        copy.Serialize(out);
        return out.GetBytes().size();
    };
    CKWDrwBndFrcFS bare = force;
    bare.SetEdges({});
    // The two records differ only in their edges, so the extra bytes divided by four count the
    // stored numbers. A force over 24 edges gives 48, two for each edge.
    return (stored(force) - stored(bare)) / sizeof(std::int32_t);
}

int CountLoadedEdges(const CKWLoad& load) {
    // The threshold leaves out forces that exist but carry zero, so this can be less than the
    // number of force objects.
    return std::ranges::count_if(load.GetEdgeForces(), [](auto* force) { return force->GetIntensity() > 1e-9; });
}

/// The area inside the 48 elements of a ring.
double PolygonArea(double radius) { return 48 * radius * radius * std::sin(kTwoPi / 48) / 2; }

struct RingCase {
    const char* name;
    SegmentLayoutParam layout;
    // Distance of the mesh nodes from the centre. The formulas need this radius and not the outer
    // one, because the loads act on the mesh.
    double meshRadius;
};

class Statics : public testing::TestWithParam<RingCase> {
protected:
    // GetParam() is already valid while the fixture is constructed, so the ring is built for its
    // case before the test body runs.
    MeshedRing m_ring{GetParam().layout};
};

INSTANTIATE_TEST_SUITE_P(Rings, Statics,
                         testing::Values(RingCase{"Default", {}, 2.65},
                                         RingCase{"Turned", {.positionAngle = Radians(37)}, 2.65},
                                         RingCase{"OddDiameter", {.outerRadius = 5.605 / 2}, 2.651}),
                         [](const auto& ring) { return ring.param.name; });

// The resultant must not depend on the head, since a deeper surface adds the same pressure all
// round. With radius 2.65 the polygon has an area of about 22.0, which gives 1.2 * 0.5 * 9.8 *
// 22.0, or about 129.4 upwards, for both heads.
TEST_P(Statics, ExternalWaterOverTheCrownGivesTheBuoyancy) {
    for (const double head : {m_ring.section.GetCalcDiameter(), 20.0}) {
        CLdExWaterPressure load;
        load.SetParameters({.designHead = head, .designReduction = 0.5});
        m_ring.Apply(load, 1.2);
        EXPECT_EQ(CountLoadedEdges(load), 48);
        EXPECT_NEAR(ResultantOf(load).x, 0, 1e-9);
        EXPECT_NEAR(ResultantOf(load).y, 1.2 * 0.5 * 9.8 * PolygonArea(GetParam().meshRadius), 1e-9);
    }
}

// Two sets of 48 forces exist here, one for the water and one for the dynamic pressure. The second
// is uniform and cancels out, so only the weight of the water is left, pointing down.
TEST_P(Statics, AFullTunnelCarriesTheWeightOfItsWater) {
    CLdInWaterPressure load;
    load.SetParameters({.designHead = 20, .designDynamicPressure = 30});
    m_ring.Apply(load, 1.1);
    EXPECT_EQ(CountLoadedEdges(load), 2 * 48);
    EXPECT_NEAR(ResultantOf(load).x, 0, 1e-9);
    EXPECT_NEAR(ResultantOf(load).y, -1.1 * 9.8 * PolygonArea(GetParam().meshRadius), 1e-9);
}

TEST_P(Statics, AUniformPressureHasNoResultant) {
    CLdTempertureLoad temperature;
    temperature.SetParameters({.tempStress = 50});
    CLdGroutingPressure grouting;
    CLdSeismicLoad surge;
    // Pressurized flow loads the whole ring even though the water height is 0; the earthquake test
    // below gets only 5 loaded edges at that height without this state.
    surge.SetParameters({.surgePressure = 10, .waterHeight = 0, .flowState = FlowState::kPressurized});

    // The factor 1.2 turns 50 into 60 and 10 into 12. Grouting keeps its default pressure and acts
    // with the opposite sign.
    for (const auto& [load, pressure] :
         {std::pair<CKWLoad*, double>{&temperature, 60}, {&grouting, -360}, {&surge, 12}}) {
        m_ring.Apply(*load, 1.2);
        EXPECT_THAT(PressuresOf(*load), AllOf(SizeIs(2 * 48), Each(DoubleNear(pressure, 1e-9))));
        EXPECT_NEAR(Length(ResultantOf(*load)), 0, 1e-9);
    }
}

// Each edge is a chord of length 2 * r * sin(pi / 48), and the load per length is 1.2 * 20 = 24.
// With r = 2.65 the perimeter is about 16.64 and the weight about 399.3.
TEST_P(Statics, TheDeadLoadWeighsOnTheWholePerimeter) {
    CLdLiningDeadLoad load(26, 20);
    m_ring.Apply(load, 1.2);
    EXPECT_NEAR(ResultantOf(load).x, 0, 1e-9);
    EXPECT_NEAR(ResultantOf(load).y, -24 * 48 * 2 * GetParam().meshRadius * std::sin(kPi / 48), 1e-9);
}

class Loads : public testing::Test {
protected:
    MeshedRing m_ring;
};

TEST_F(Loads, EachCreatesItsObjectsOnceAndRemovesThemAll) {
    const std::size_t bare = m_ring.doc.GetDrawList().size();
    // A side force comes with its line.
    const std::size_t created[]{4 * 2, 2 * 48, 48, 48, 2 * 2 + 48, 48, 48, 48};
    // The counts above follow the order of MakeAllLoads(), so a load added or moved there needs
    // the same change here. An edge counts as one object although its force has two ends.
    for (int i = 0; const auto& load : MakeAllLoads()) {
        SCOPED_TRACE(load->GetName());
        load->ApplyToModel(m_ring.doc, m_ring.doc.CollectNodes());
        EXPECT_FALSE(load->HasModelObjects()) << "it has no section yet";

        m_ring.Apply(*load);
        // Applying a second time must leave the same number of objects, not double it.
        m_ring.Apply(*load);
        EXPECT_TRUE(load->HasModelObjects());
        EXPECT_EQ(m_ring.doc.GetDrawList().size(), bare + created[i++]);

        load->RemoveFromModel();
        // The draw list is compared only after this call, which clears out the objects that the
        // load has given up.
        m_ring.doc.CleanDeletedObjects();
        EXPECT_FALSE(load->HasModelObjects());
        EXPECT_EQ(m_ring.doc.GetDrawList().size(), bare);
    }
}

TEST_F(Loads, EachLetsGoOfObjectsThatTheHostPurged) {
    for (const auto& load : MakeAllLoads()) {
        SCOPED_TRACE(load->GetName());
        m_ring.Apply(*load);
        // The host deletes the mesh without telling the load, which must notice by itself that its
        // forces are gone.
        m_ring.doc.DeleteAllMesh();
        EXPECT_FALSE(load->HasModelObjects());
        EXPECT_THAT(load->GetEdgeForces(), SizeIs(0));
        // Updating with no mesh and no forces must do no harm; the load then has to work again on
        // a new mesh.
        load->UpdateModel(m_ring.doc);

        MeshRing(m_ring.doc, m_ring.section, 2);
        m_ring.Apply(*load);
        EXPECT_TRUE(load->HasModelObjects());
    }
}

TEST_F(Loads, AnIntensityOfZeroCreatesNothing) {
    CLdSRockPressure rock;
    CLdSeismicLoad seismic;
    CLdTempertureLoad temperature;
    CLdLiningDeadLoad dead;
    for (CKWLoad* load : std::initializer_list<CKWLoad*>{&rock, &seismic, &temperature, &dead}) {
        m_ring.Apply(*load);
        EXPECT_FALSE(load->HasModelObjects()) << load->GetName();
    }

    temperature.SetParameters({.tempStress = 50});
    // UpdateModel() only refreshes objects that exist. Nothing was created at zero stress, so the
    // new value takes effect only with the next Apply().
    temperature.UpdateModel(m_ring.doc);
    EXPECT_FALSE(temperature.HasModelObjects());
    m_ring.Apply(temperature, 2.5);
    EXPECT_THAT(PressuresOf(temperature), AllOf(SizeIs(2 * 48), Each(50))) << "a factor of 2.5 counts as 1";
}

TEST_F(Loads, WaterLoadsOnlyTheEdgesWhollyBelowItsLevel) {
    // The nodes at the level of the axis are the last below a surface that lies less than 0.34 m above it.
    for (const double head : {2.65, 2.9}) {
        CLdExWaterPressure outside;
        outside.SetParameters({.designHead = head});
        CLdInWaterPressure inside;
        inside.SetParameters({.designHead = head});
        m_ring.Apply(outside);
        m_ring.Apply(inside);
        EXPECT_EQ(CountLoadedEdges(outside), 24);
        EXPECT_EQ(CountLoadedEdges(inside), 24);
        EXPECT_NEAR(std::ranges::min(PressuresOf(outside)), -0.25 * 9.8 * head, 1e-9);
        EXPECT_NEAR(std::ranges::max(PressuresOf(inside)), 9.8 * head, 1e-9);
    }
}

// The head 5.15 is 0.15 below the crown node at 5.3. Counting only edges wholly under the surface
// would leave out those at the crown, yet all 48 must be loaded.
TEST_F(Loads, InternalWaterAtTheInnerCrownLoadsEveryEdge) {
    CLdInWaterPressure load;
    load.SetParameters({.designHead = 5.15});
    m_ring.Apply(load);
    EXPECT_EQ(CountLoadedEdges(load), 48);
}

TEST_F(Loads, DynamicPressureActsOnlyWhileTheTunnelRunsFull) {
    CLdInWaterPressure load;
    const auto dynamicPressuresAt = [&](double head) {
        load.SetParameters({.designHead = head, .designDynamicPressure = 30});
        m_ring.Apply(load, 1.1);
        const std::vector<CKWBndFrc*> forces = load.GetEdgeForces();
        // The forces of the water come first, so those after the first 48 are the dynamic ones.
        // subspan(48) needs at least 48 forces, which holds because both heads load the whole
        // ring.
        return PressuresOf(std::span(forces).subspan(48));
    };
    // The limit is the mesh diameter, 2 * 2.65 = 5.3. Just below it no dynamic forces are created;
    // at it they carry 30 * 1.1 = 33.
    EXPECT_THAT(dynamicPressuresAt(5.29), SizeIs(0));
    EXPECT_THAT(dynamicPressuresAt(5.3), AllOf(SizeIs(2 * 48), Each(DoubleNear(33, 1e-9))));
    // After the level drops again the forces may stay, but only with zero pressure; Each() also
    // accepts an empty list.
    EXPECT_THAT(dynamicPressuresAt(5.29), Each(0));
}

TEST_F(Loads, AWaterLoadTakesTheValuesAndNamesOfItsLevel) {
    CLdExWaterPressure outside;
    outside.SetParameters({});
    m_ring.Apply(outside);
    // Changing the condition and updating is enough to give existing forces the check head,
    // reduction and name, while the load type stays that of the design condition. The pressure
    // becomes -0.2 * 9.8 * 4 = -7.84.
    outside.SetCondition(LoadType::kExWaterCheck);
    outside.UpdateModel(m_ring.doc);
    EXPECT_EQ(outside.GetLoadType(), LoadType::kExWater);
    EXPECT_EQ(outside.GetEdgeForces().back()->GetName(), "校核条件下外水压力48");
    EXPECT_NEAR(std::ranges::min(PressuresOf(outside)), -0.2 * 9.8 * 4, 1e-9);

    CLdInWaterPressure inside;
    // A check head of 6 is above 5.3, so the tunnel runs full and the last force in the list is a
    // dynamic one.
    inside.SetParameters({.checkHead = 6, .designDynamicPressure = 8, .checkDynamicPressure = 9});
    m_ring.Apply(inside);
    inside.SetCondition(LoadType::kInWaterCheck);
    m_ring.Apply(inside);
    EXPECT_EQ(inside.GetEdgeForces().front()->GetName(), "校核条件下内水压力1");
    EXPECT_EQ(inside.GetEdgeForces().back()->GetName(), "校核水位动水压力48");
    EXPECT_EQ(PressuresOf(inside).back(), 9);
}

// A side force is pressure times factor times the reduction of its side: at the top -10 * 1.5 *
// 0.5 = -7.5, on the left 60 * 1.5 * 4 = 360. The left and right sides take their two pressures in
// reverse order, so 60 comes before 50.
TEST_F(Loads, RockReductionScalesTheSideForcesButNotTheDesignPressures) {
    m_ring.rock.SetBasicInfo({.reduction{.top = 0.5, .bottom = 0.25, .right = 2, .left = 4}});
    CLdSRockPressure load;
    load.SetPressures({-10, -20, 30, 40, 50, 60, -70, -80});
    m_ring.Apply(load, 1.5);

    const struct {
        Side side;
        const char* name;
        KWBndValue first, second;
        double line;
    } sides[]{
        {Side::kTop, "上部围岩压力", {0, -7.5}, {0, -15}, 3.65},
        {Side::kBottom, "底部围岩压力", {0, 11.25}, {0, 15}, -3.65},
        {Side::kLeft, "左部围岩压力", {360}, {300}, -3.65},
        {Side::kRight, "右部围岩压力", {-240}, {-210}, 3.65},
    };
    for (const auto& [side, name, first, second, line] : sides) {
        const CKWDrwBndFrcFS& force = *load.GetSideForce(side);
        EXPECT_EQ(force.GetName(), name);
        EXPECT_EQ(force.GetFrcValue(), first);
        EXPECT_EQ(force.GetNextFrc()->GetFrcValue(), second);
        EXPECT_NEAR(StandingLine(force, side == Side::kLeft || side == Side::kRight), line, 1e-9);
        EXPECT_EQ(StoredEdgeNodes(force), 2 * 24);
    }
    // The design pressures are magnitudes with the factor but without the reduction, 10 * 1.5 =
    // 15, and the last entry is the mean of the first two, (15 + 30) / 2 = 22.5.
    EXPECT_THAT(load.GetDesignPressures().vertical, testing::ElementsAre(15, 30, 45, 22.5));
    EXPECT_THAT(load.GetDesignPressures().horizontal, testing::ElementsAre(75, 90, 105, 82.5));
}

TEST_F(Loads, SymbolSizesStayOnceThereIsASideForce) {
    const auto loads = MakeAllLoads();
    m_ring.doc.SetSizeInfo({.unitLoad = 3});
    m_ring.Apply(*loads[0]);
    EXPECT_EQ(m_ring.doc.GetSizeInfo().unitLoad, 1);
    // The first load had to reset the size to 1 because no side force existed. Now there are some,
    // so a size set by the user must survive the next load.
    m_ring.doc.SetSizeInfo({.unitLoad = 3});
    m_ring.Apply(*loads[1]);
    EXPECT_EQ(m_ring.doc.GetSizeInfo().unitLoad, 3);
}

// The factor 1.5 turns 200, 300 and 400 into 300, 450 and 600. The top coefficient is 0 and
// creates nothing, which leaves three quarters of 12 edges.
TEST_F(Loads, EachQuarterHasTheSpringsOfItsOwnCoefficient) {
    CLdGroundSpring load;
    load.SetParameters({.resistance{.top = 0, .bottom = 200, .right = 300, .left = 400}});
    m_ring.Apply(load, 1.5);

    const std::vector<CKWBndSpr*> springs = m_ring.doc.GetObjects<CKWBndSpr>();
    EXPECT_THAT(springs, SizeIs(3 * 12));
    for (const CKWBndSpr* spring : springs) {
        // The middle of an edge decides its quarter. The quarters meet at nodes on the diagonals,
        // so no middle lies on a border.
        const KWPoint middle = Lerp(spring->GetPosition(), spring->GetNextSpr()->GetPosition(), 0.5);
        const auto [name, stiffness] = -middle.y > std::abs(middle.x) ? std::pair{"底部地弹簧", 300.0}
                                       : middle.x > 0                 ? std::pair{"右部地弹簧", 450.0}
                                                                      : std::pair{"左部地弹簧", 600.0};
        EXPECT_THAT(spring->GetName(), testing::StartsWith(name));
        EXPECT_EQ(spring->GetSprValue(), KWBndValue{stiffness});
        EXPECT_EQ(spring->GetNextSpr()->GetSprValue(), KWBndValue{stiffness});
    }
}

// With the override the load puts springs on nodes instead of edges: the 12 edges of the bottom
// quarter have 13 nodes, and each spring acts in both directions.
TEST_F(Loads, ASectionMayAskForSpringsAtItsBottomNodes) {
    struct NodeSpringSection : CKWSTGeneralSect {
        bool UsesBottomEdgeSprings() const override { return false; }
    } section;
    CLdGroundSpring load;
    load.SetParameters({.resistance{.bottom = 200}});
    load.SetSection(&section);
    load.ApplyToModel(m_ring.doc, m_ring.doc.CollectNodes());

    const std::vector<CKWBndSpr*> springs = m_ring.doc.GetObjects<CKWBndSpr>();
    ASSERT_THAT(springs, SizeIs(13));
    EXPECT_EQ(springs[0]->GetSprType(), KWBndType::kConcentrated);
    EXPECT_EQ(springs[0]->GetSprValue(), (KWBndValue{200, 200}));
}

TEST_F(Loads, GroutingKeepsThePickThatHoldsAnEdgeUntilTheMeshGoes) {
    const NodeList nodes = m_ring.doc.CollectNodes();
    const NodeList pick{nodes[3], nodes[4], nodes[5]};
    CLdGroutingPressure load;
    load.SetSection(&m_ring.section);
    // The pick comes in mixed order and is kept in ring order. Applying to all nodes afterwards
    // must not widen it, so the load stays on its two edges.
    load.ApplyToModel(m_ring.doc, NodeList{nodes[5], nodes[3], nodes[4]});
    load.ApplyToModel(m_ring.doc, nodes);
    EXPECT_EQ(CountLoadedEdges(load), 2);
    EXPECT_EQ(load.GetPickedNodes(), pick);

    load.RemoveFromModel();
    // These two nodes are not neighbours and form no edge, so nothing is created and the earlier
    // pick is kept, even though its forces were removed.
    load.ApplyToModel(m_ring.doc, NodeList{nodes[10], nodes[20]});
    EXPECT_FALSE(load.HasModelObjects());
    EXPECT_EQ(load.GetPickedNodes(), pick);

    load.Reset(m_ring.doc);
    EXPECT_THAT(load.GetPickedNodes(), SizeIs(0));

    // Zero pressure creates no forces but still records the pick, as it does hold edges. Taking
    // the section away clears it.
    load.SetPressure(0);
    load.ApplyToModel(m_ring.doc, pick);
    EXPECT_FALSE(load.HasModelObjects());
    EXPECT_EQ(load.GetPickedNodes(), pick);
    load.SetSection(nullptr);
    EXPECT_THAT(load.GetPickedNodes(), SizeIs(0));
}

// Nodes are 7.5° apart, so 195° to 345° holds 150 / 7.5 + 1 = 21 nodes, the same as the number of
// loaded edges. The side forces are 4 * 1.5 = 6 with the same sign on the left and on the right,
// so they add up instead of balancing.
TEST_F(Loads, AnEarthquakeSurgesBelowTheWaterAndPushesBothSidesOneWay) {
    CLdSeismicLoad load;
    load.SetParameters({.surgePressure = 10, .additionalRockPressure = 4, .waterHeight = 2});
    m_ring.Apply(load, 1.5);
    // The surface is at y = -0.5, and the nodes below it are those from 195° to 345°.
    EXPECT_EQ(CountLoadedEdges(load), 21);
    EXPECT_EQ(load.GetDesignRockPressure(), 6);

    const auto sideForces = m_ring.doc.GetObjects<CKWDrwBndFrcFS>();
    ASSERT_THAT(sideForces, SizeIs(2));
    EXPECT_THAT(PressuresOf(std::vector<CKWBndFrc*>{sideForces[0], sideForces[1]}), Each(6));
    EXPECT_NEAR(StandingLine(*sideForces[0], true), -3.65, 1e-9);
    EXPECT_NEAR(StandingLine(*sideForces[1], true), 3.65, 1e-9);

    load.SetParameters({.surgePressure = 10, .waterHeight = 0});
    load.UpdateModel(m_ring.doc);
    EXPECT_EQ(CountLoadedEdges(load), 5) << "from 255° to 285°";
}

}  // namespace
