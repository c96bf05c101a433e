#include <chrono>
#include <iostream>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QLockFile>
#include <fmt/format.h>

#include "module/analysis/ring_mesh.h"
#include "module/analysis/solver_calls.h"
#include "module/design/design_code.h"
#include "module/model/loads/ex_water_pressure.h"
#include "module/model/loads/in_water_pressure.h"
#include "module/model/loads/rock_pressure.h"
#include "module/model/loads/seismic_load.h"
#include "module/model/loads/temperature_load.h"
#include "module/model/segment_arc.h"
#include "module/resources/strings.h"
#include "platform/foundation/file.h"
#include "solver/beam.h"
#include "tests/module/analysis/example_document.h"
#include "tests/solver/conventional_method.h"
#include "tests/support/default_codes.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using enum LoadType;
using Analysis = ExampleDocument;
namespace fs = std::filesystem;

/// The names of a folder's files, each with a digest of its bytes.
std::map<std::string, std::size_t> Contents(const fs::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = std::hash<std::string>()(ReadFile(entry.path()));
    }
    return files;
}

constexpr LoadCombEntry kLeftOut{false, 1};
constexpr LoadCombEntry kIncluded{true, 1};

TEST_F(Analysis, TheExampleMeetsItsReferenceValues) {
    struct Case {
        const char* name;
        ControlParams control;
        ForceRange axial;
        ForceRange moment;
        std::size_t constraints;
    };
    const Case cases[] = {
        {"default", {}, kExampleAxial, kExampleMoment, 0},
        {"homogeneous", {.IMODL = CalculationModel::kStraightHomogeneous}, kHomogeneousAxial, kHomogeneousMoment, 4},
        // The frame that gives kExampleAxial, with side rings turned by one bolt (its source stands beside it).
        {"A-B-A", {.IRIN = RingAssembly::kStaggeredABA, .DALF = 1}, {29.0, 156.6}, {-32.0, 35.5}, 0},
    };
    EXPECT_EQ(m_doc.CollectNodes().size(), 112);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        m_model.m_controlParams = expected.control;
        beam::propertiesBlock.DTOL = 0;  // As in a process that has meshed nothing.
        Solve();
        EXPECT_TRUE(Agrees(Axial(), expected.axial));
        EXPECT_TRUE(Agrees(Moment(), expected.moment));
        EXPECT_EQ(m_doc.GetObjects<CKWBndDsp>().size(), expected.constraints);
        std::cout << expected.name << ": N " << Agrees(Axial(), expected.axial).message() << ", M "
                  << Agrees(Moment(), expected.moment).message() << '\n';
    }
}

/// The forces at the start of the element that starts at the topmost node.
ElementEndForces CrownOf(const CBeamFEMPost& results) {
    const auto top = std::ranges::max_element(results.GetNodes(), {}, &KWPoint::y) - results.GetNodes().begin();
    const auto crown = std::ranges::find(results.GetElements(), top, &ResultElement::nodeI);
    return results.GetEndForces()[crown - results.GetElements().begin()];
}

// Without water the example as a homogeneous ring is the conventional method's ring: with its rock pressure, with
// the rock's partial factor 1.2, and with the rock pressure left out of the work condition. The thrust of the weight
// alone is a small difference, so the tolerance has the weight's own scale as its least.
TEST_F(Analysis, TheHomogeneousRingFollowsTheConventionalMethod) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    constexpr double kRadius = 2.65, kWeight = 0.3 * 25;
    ChangeCondition(m_doc, {{kInWater, kLeftOut}, {kExWater, kLeftOut}});
    for (const LoadCombEntry rock : {kIncluded, LoadCombEntry{true, 1.2}, kLeftOut}) {
        ChangeCondition(m_doc, {{kRockPressure, rock}});
        const double share = rock.included ? rock.factor : 0;
        const CrownForces expected = ConventionalCrown({.radius = kRadius,
                                                        .bendingStiffness = 0.8 * 3e7 * 0.00225,
                                                        .momentIncrease = 0.3,
                                                        .ground = 15000,
                                                        .top = share * 34.45,
                                                        .side = share * 10.335,
                                                        .weight = kWeight});
        for (const CalculationModel model :
             {CalculationModel::kStraightHomogeneous, CalculationModel::kCurvedHomogeneous}) {
            SCOPED_TRACE(fmt::format("model {}, rock pressure × {}", static_cast<int>(model), share));
            m_model.m_controlParams.IMODL = model;
            Solve();
            const ElementEndForces crown = CrownOf(*m_doc.GetResults());
            EXPECT_NEAR(crown.Mi, expected.moment, 0.003 * std::max(expected.moment, kWeight * kRadius * kRadius));
            EXPECT_NEAR(crown.Ni, expected.thrust, 0.003 * std::max(expected.thrust, kWeight * kRadius));
        }
    }
}

// Loads in balance leave the constraints nothing to carry: held at its invert alone and against turning at the crown,
// the ring keeps every force that it has between the four automatic constraints.
TEST_F(Analysis, TheHomogeneousRingLeansOnNoConstraint) {
    ChangeCondition(m_doc, {{kInWater, kLeftOut}, {kExWater, kLeftOut}});
    for (const CalculationModel model :
         {CalculationModel::kStraightHomogeneous, CalculationModel::kCurvedHomogeneous}) {
        SCOPED_TRACE(static_cast<int>(model));
        for (CKWBndDsp* constraint : m_doc.GetObjects<CKWBndDsp>()) constraint->Delete();
        m_model.m_controlParams.IMODL = model;
        Solve();
        const std::vector<ElementEndForces> automatic = m_doc.GetResults()->GetEndForces();
        double largestM = 0, largestN = 0;
        for (const ElementEndForces& forces : automatic) {
            largestM = std::max(largestM, std::abs(forces.Mi));
            largestN = std::max(largestN, std::abs(forces.Ni));
        }

        const std::vector<CKWBndDsp*> constraints = m_doc.GetObjects<CKWBndDsp>();
        ASSERT_EQ(constraints.size(), 4);  // left, right, top, bottom
        constraints[0]->Delete();
        constraints[1]->Delete();
        constraints[3]->SetConstraintType(CKWBndDsp::kHorizontal | CKWBndDsp::kVertical);
        Solve();
        const std::vector<ElementEndForces>& atInvert = m_doc.GetResults()->GetEndForces();
        ASSERT_EQ(atInvert.size(), automatic.size());
        for (std::size_t e = 0; e < automatic.size(); ++e) {
            EXPECT_NEAR(atInvert[e].Mi, automatic[e].Mi, 1e-3 * largestM) << "element " << e + 1;
            EXPECT_NEAR(atInvert[e].Ni, automatic[e].Ni, 1e-3 * largestN) << "element " << e + 1;
        }
    }
}

TEST_F(Analysis, ForcesPerMetreDoNotDependOnTheWidth) {
    Solve();
    const ForceRange moment = Moment();

    constexpr double kWidth = 1.5;
    m_model.m_segmentJoint.THICK = kWidth;
    m_model.m_segmentJoint.materials[0].SetA(0.3 * kWidth);
    m_model.m_segmentJoint.materials[0].SetI(0.00225 * kWidth);
    Solve();
    EXPECT_TRUE(Agrees(Moment(), {moment.min * kWidth, moment.max * kWidth}, 1e-4));
}

TEST_F(Analysis, AFailedRunGivesItsReasonAndDropsTheResults) {
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { m_model.m_controlParams.NSTE = 0; }, "NSTE"},
        {[&] { m_model.m_segmentJoint.materials.clear(); }, "请先定义材料!"},
        {[&] { std::filesystem::remove_all(m_folder.Path()); }, "ring.DAT"},
    };
    for (const auto& [spoil, reason] : faults) {
        m_model.m_controlParams = {};
        m_model.m_segmentJoint.materials.resize(1);
        Solve();
        spoil();
        EXPECT_THAT(Analyse(), AllOf(StartsWith("计算出错，请检查模型和数据文件！"), HasSubstr(reason)));
        EXPECT_FALSE(m_doc.GetResults());
        EXPECT_EQ(m_doc.GetPostModel().GetExtreme(Extreme::kLargestM).element, 0);
    }
}

TEST_F(Analysis, AnIncompleteModelIsRefused) {
    m_doc.GetObjects<CKWSegmentArc>()[2]->SetDivisionCount(4);
    EXPECT_EQ(Analyse(), LoadString(IDS_NO_MESH));
    m_doc.GetObjects<CKWSegmentArc>()[2]->SetDivisionCount(5);

    m_model.RemoveLoad(kRockPressure);
    ChangeCondition(m_doc, {{kGrouting, kIncluded}});
    EXPECT_THAT(Analyse(), HasSubstr("如下: \n\n\t围岩压力\n\t灌浆压力\n\n请定义"));

    m_doc.DeleteAllMesh();
    EXPECT_EQ(Analyse(), LoadString(IDS_NO_MESH));
    m_model.DeleteSection();
    EXPECT_EQ(Analyse(), LoadString(IDS_NO_SECTION));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "ring.DAT"));
}

TEST_F(Analysis, ArcsThatCannotBeMeshedLeaveNoMesh) {
    m_doc.DeleteAllMesh();
    const std::vector<CKWSegmentArc*> arcs = m_doc.GetObjects<CKWSegmentArc>();
    for (CKWSegmentArc* arc : arcs) arc->SetDivisionCount(500);
    EXPECT_THROW(GenerateRingMesh(m_doc), AnalysisError);

    arcs[1]->Delete();
    arcs[5]->Delete();
    EXPECT_THAT([&] { GenerateRingMesh(m_doc); }, testing::ThrowsMessage<AnalysisError>(HasSubstr("曲线是否连续")));
    EXPECT_TRUE(m_doc.CollectNodes().empty());
}

TEST_F(Analysis, ANewMeshTakesTheLoadsAndTheirEffect) {
    m_doc.DeleteAllMesh();
    for (CKWSegmentArc* arc : m_doc.GetObjects<CKWSegmentArc>()) arc->SetDivisionCount(12);
    GenerateRingMesh(m_doc);
    m_model.ReapplyLoads();
    Solve();
    EXPECT_EQ(m_doc.CollectNodes().size(), 8 * 36);
    EXPECT_TRUE(Agrees(Moment(), kExampleMoment, 0.02));
}

TEST_F(Analysis, TheSeismicRockPressureReachesTheGround) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    // The ground's reactions must carry what is added: twice the factored pressure times the diameter.
    const auto groundForceInX = [&] {
        Solve();
        const CBeamFEMPost& results = *m_doc.GetResults();
        double sum = 0;
        for (const ResultElement& element : results.GetElements()) {
            const double halfLength =
                Distance(results.GetNodes()[element.nodeI], results.GetNodes()[element.nodeJ]) / 2;
            for (const int node : {element.nodeI, element.nodeJ}) {
                const KWPoint outward = Direction(results.GetNodes()[node]);
                const auto [normal, tangential] = results.GetGroundReactions()[node];
                sum += (outward * normal + LeftOf(outward) * tangential).x * halfLength;
            }
        }
        return sum;
    };
    const double before = groundForceInX();
    ChangeCondition(m_doc, {{kSeismic, {true, 1.2}}});
    AddLoad<CLdSeismicLoad>(m_doc, [](CLdSeismicLoad& load) { load.SetParameters({.additionalRockPressure = 10}); });
    EXPECT_NEAR(groundForceInX() - before, 2 * 1.2 * 10 * 5.3, 0.3);
}

TEST_F(Analysis, LoadsOutsideTheConditionStayOutOfTheInput) {
    const std::size_t forces = Input().load.distributedForces.size();
    AddLoad<CLdTempertureLoad>(m_doc, [](CLdTempertureLoad& load) { load.SetParameters({.tempStress = 500}); });
    AddLoad<CLdSeismicLoad>(m_doc, [](CLdSeismicLoad& load) { load.SetParameters({.additionalRockPressure = 10}); });
    for (const LoadType type : {kTemperature, kSeismic}) {
        m_model.ModifyLoad(m_doc.CollectNodes(), type);
        ASSERT_TRUE(m_model.GetLoad(type)->HasModelObjects());
    }
    EXPECT_EQ(Input().load.distributedForces.size(), forces);

    // Nor does the homogeneous ring stand on the rock pressure that was left out; the solver balances its weight.
    ChangeCondition(m_doc, {{kRockPressure, kLeftOut}, {kDeadLoad, {true, 1.2}}});
    m_model.m_controlParams.IMODL = CalculationModel::kStraightHomogeneous;
    EXPECT_THAT(Input().load.Pew, ElementsAre(0, 0, 0, 0));
}

TEST_F(Analysis, WaterLoadsFollowTheLevelOfTheCondition) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    auto& inside = *m_model.GetLoad<CLdInWaterPressure>(kInWater);
    inside.SetParameters({.checkHead = 30, .checkDynamicPressure = 50});
    const auto greatestPressure = [&] {
        const auto forces = inside.GetEdgeForces();
        return std::ranges::max(forces, {}, &CKWBndFrc::GetIntensity)->GetIntensity();
    };

    ChangeCondition(m_doc, {{kInWater, kLeftOut}, {kInWaterCheck, {true, 1.1}}});
    EXPECT_EQ(inside.GetName(), "校核条件下内水压力");
    EXPECT_NEAR(greatestPressure(), 1.1 * 9.8 * 30, 1e-6);
    EXPECT_EQ(inside.GetEdgeForces().size(), 2 * 112) << "the tunnel now runs full";
    EXPECT_EQ(m_model.GetLoad(kExWater)->GetName(), "设计条件下外水压力");

    ChangeCondition(m_doc, {{kInWater, kIncluded}, {kInWaterCheck, kLeftOut}});
    EXPECT_EQ(inside.GetName(), "设计条件下内水压力");
    Solve();
    EXPECT_TRUE(Agrees(Moment(), kExampleMoment));

    ChangeCondition(m_doc, {{kInWater, kLeftOut}});
    EXPECT_FALSE(inside.HasModelObjects());
}

TEST_F(Analysis, TheExtremesAreDesignedByTheCurrentCode) {
    Solve();
    CKWPostModel& post = m_doc.GetPostModel();
    EXPECT_TRUE(Agrees({post.GetExtreme(Extreme::kSmallestN).N, post.GetExtreme(Extreme::kLargestN).N}, kExampleAxial));
    EXPECT_TRUE(
        Agrees({post.GetExtreme(Extreme::kSmallestM).M, post.GetExtreme(Extreme::kLargestM).M}, kExampleMoment));

    const ExtremeResult bySl = post.GetExtreme(Extreme::kLargestM);
    CDesignCode::SetCurrent(kCodeDL2004);
    post.ComputeExtremes();
    PeijinResult byDl;
    CDesignCode::GetCurrent().Design({bySl.M, bySl.N}, {1, 0.3}, byDl);
    CDesignCode::SetCurrent(kCodeSL2002);
    EXPECT_FLOAT_EQ(post.GetExtreme(Extreme::kLargestM).As, byDl.As);
    EXPECT_NE(post.GetExtreme(Extreme::kLargestM).As, bySl.As);

    m_model.m_segmentJoint.h = 0.05;
    post.ComputeExtremes();
    EXPECT_FALSE(post.GetExtreme(Extreme::kLargestM).designed);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_COVER_TOO_THICK)));
}

TEST_F(Analysis, OutputsKeepTheDotsOfTheirDocumentsPath) {
    std::filesystem::create_directory(m_folder / "工程 1.a");
    m_doc.OnSaveDocument(m_folder / "工程 1.a/ring.v2.vqs");
    Solve();
    EXPECT_TRUE(std::filesystem::exists(m_folder / "工程 1.a/ring.v2.DAT.out"));
}

TEST_F(Analysis, AnotherProgramsLockIsWaitedForAndThenChangesNothing) {
    Solve();
    const CBeamFEMPost* results = m_doc.GetResults();
    const auto before = Contents(m_folder.Path());
    const DisplayMask mask = m_doc.GetDisplayMask();
    m_model.m_segmentJoint.materials[0].SetE(3e6);
    m_doc.SetModifiedFlag(false);

    // Held for longer than the analysis waits.
    QLockFile other(QString::fromStdString(m_folder / "ring.DAT.lock"));
    ASSERT_TRUE(other.tryLock(0));
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Message> shown = (m_doc.OnCommand(ID_ANALYSE), m_messages.Take());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, HasSubstr("另一个程序正在分析此文档"));
    EXPECT_EQ(shown[0].severity, Severity::kError);
    EXPECT_EQ(m_doc.GetResults(), results);
    EXPECT_EQ(m_doc.GetDisplayMask(), mask);
    EXPECT_FALSE(m_doc.IsModified());
    other.unlock();
    EXPECT_EQ(Contents(m_folder.Path()), before);

    // Held for a moment.
    ASSERT_TRUE(other.tryLock(0));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        other.unlock();
    });
    Solve();
    release.join();

    // Left by a program that was killed.
    if (const pid_t killed = fork(); killed == 0) {
        QLockFile left(QString::fromStdString(m_folder / "ring.DAT.lock"));
        left.tryLock(0);
        _exit(0);  // as a kill would, without unlocking
    } else {
        waitpid(killed, nullptr, 0);
    }
    ASSERT_TRUE(fs::exists(m_folder / "ring.DAT.lock"));
    Solve();
    EXPECT_FALSE(fs::exists(m_folder / "ring.DAT.lock"));
}

TEST_F(Analysis, ResultsOfADataFileThatWasReplacedDuringTheSolveAreRefused) {
    const fs::path file = m_folder / "ring.DAT";
    bool heldMeanwhile = false;
    EXPECT_THAT(
        [&] {
            RunOnDataFile(file, "ours", [&] {
                heldMeanwhile = !QLockFile(QString::fromStdString(file.string() + ".lock")).tryLock(0);
                WriteFileAtomically(file, "another program's");
            });
        },
        testing::ThrowsMessage<AnalysisError>(HasSubstr("被别的程序改写")));
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_NO_THROW(RunOnDataFile(file, "ours", [] {}));
}

TEST_F(Analysis, ADataFileThatWouldBeTheDocumentIsNotWritten) {
    const std::pair<const char*, std::function<fs::path()>> cases[] = {
        {"named so",
         [&] {
             m_doc.OnSaveDocument(m_folder / "ring.DAT");
             return m_folder / "ring.DAT";
         }},
        // As "ring.dat" would be on a file system that ignores case.
        {"the same file under another name",
         [&] {
             m_doc.OnSaveDocument(m_folder / "ring.vqs");
             fs::create_hard_link(m_folder / "ring.vqs", m_folder / "ring.DAT");
             return m_folder / "ring.vqs";
         }},
    };
    for (const auto& [name, saveDocument] : cases) {
        SCOPED_TRACE(name);
        fs::remove(m_folder / "ring.DAT");
        const fs::path document = saveDocument();
        const auto before = Contents(m_folder.Path());
        EXPECT_THAT(Analyse(), HasSubstr("“ring.DAT”就是文档本身"));
        EXPECT_EQ(Contents(m_folder.Path()), before);
        EXPECT_TRUE(CQZInterPellunSTDoc().OnOpenDocument(document));
    }
}

}  // namespace
