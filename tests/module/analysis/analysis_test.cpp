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
using beam::kPi;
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

/// The forces at the start of the element that starts at the node farthest `towards` that side.
ElementEndForces StartOfElementAt(const CBeamFEMPost& results, KWPoint towards) {
    const auto node = std::ranges::max_element(results.GetNodes(), {}, [&](KWPoint p) { return Dot(p, towards); });
    const auto element =
        std::ranges::find(results.GetElements(), node - results.GetNodes().begin(), &ResultElement::nodeI);
    return results.GetEndForces()[element - results.GetElements().begin()];
}

/// The solver's number of the node of the last run farthest `towards` that side.
int SolverNodeAt(beam::Vec2 towards) {
    int farthest = 1;
    for (int n = 1; n <= beam::countsBlock.NNOD; ++n) {
        const auto at = [](int node) {
            return beam::Vec2{beam::meshBlock.XY[0][node - 1], beam::meshBlock.XY[1][node - 1]};
        };
        if (Dot(at(n), towards) > Dot(at(farthest), towards)) farthest = n;
    }
    return farthest;
}

constexpr KWPoint kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
constexpr double kRadius = 2.65, kWeight = 0.3 * 25;

/// The conventional method on the example's ring, with its rock pressures times `rock` and the distributed forces
/// of the last run's data file.
ConventionalHalfRing ConventionalExample(double rock) {
    return ConventionalHalfRing({.radius = kRadius,
                                 .bendingStiffness = 0.8 * 3e7 * 0.00225,
                                 .momentIncrease = 0.3,
                                 .ground = 15000,
                                 .top = rock * 34.45,
                                 .side = rock * 10.335,
                                 .weight = kWeight},
                                DistributedForcesOfTheRun());
}

struct HomogeneousCase {
    const char* name;
    LoadCombEntry rock, inside, outside;
};

// The example's 2 m of internal water weigh 74.60 kN, and its 3.5 m of external water at 0.25 lift by 37.86 kN.
const HomogeneousCase kHomogeneousCases[] = {
    {"no water", kIncluded, kLeftOut, kLeftOut},
    {"no water, rock x 1.2", {true, 1.2}, kLeftOut, kLeftOut},
    {"no water, no rock", kLeftOut, kLeftOut, kLeftOut},
    {"internal water", kIncluded, kIncluded, kLeftOut},
    {"external water", kIncluded, kLeftOut, kIncluded},
    {"both waters", kIncluded, kIncluded, kIncluded},
    {"internal water, no rock", kLeftOut, kIncluded, kLeftOut},
    {"external water, no rock", kLeftOut, kLeftOut, kIncluded},
};

/// Runs `check` on each case, as a ring of straight and of curved beams, with the case's loads in the condition.
void ForEachHomogeneousCase(CQZInterPellunSTDoc& doc, const std::function<void(const HomogeneousCase&, int)>& check) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act, as the rock's 1.2 must
    for (const HomogeneousCase& c : kHomogeneousCases) {
        ChangeCondition(doc, {{kRockPressure, c.rock}, {kInWater, c.inside}, {kExWater, c.outside}});
        doc.GetModel().ReapplyLoads();  // those that a condition left out have lost their boundary objects
        for (const CalculationModel model :
             {CalculationModel::kStraightHomogeneous, CalculationModel::kCurvedHomogeneous}) {
            SCOPED_TRACE(fmt::format("{}, model {}", c.name, static_cast<int>(model)));
            doc.GetModel().m_controlParams.IMODL = model;
            check(c, static_cast<int>(model));
        }
    }
}

// The example as a homogeneous ring is the conventional method's ring, its water standing on the ground as the
// lining's weight does. The expected values are the force method on the half ring with the data file's water; with
// internal water alone it gives 51.61, −47.42 and 59.64 kN·m at the crown, springline and invert, with external
// water alone 47.94, −42.48 and 51.76. The thrust of the weight alone is a small difference, so the tolerance has
// the weight's own scale as its least.
TEST_F(Analysis, TheHomogeneousRingFollowsTheConventionalMethod) {
    ForEachHomogeneousCase(m_doc, [&](const HomogeneousCase& c, int model) {
        Solve();
        const ConventionalHalfRing expected = ConventionalExample(c.rock.included ? c.rock.factor : 0);
        const CBeamFEMPost& results = *m_doc.GetResults();
        const double scale =
            std::max({std::abs(expected.At(0).moment), std::abs(expected.At(kPi).moment), kWeight * kRadius * kRadius});
        const ElementEndForces crown = StartOfElementAt(results, kUp);
        EXPECT_NEAR(crown.Mi, expected.At(0).moment, 0.003 * scale);
        EXPECT_NEAR(StartOfElementAt(results, kLeft).Mi, expected.At(kPi / 2).moment, 0.003 * scale);
        EXPECT_NEAR(StartOfElementAt(results, kRight).Mi, expected.At(kPi / 2).moment, 0.003 * scale);
        EXPECT_NEAR(StartOfElementAt(results, kDown).Mi, expected.At(kPi).moment, 0.003 * scale);
        EXPECT_NEAR(crown.Ni, expected.At(0).thrust, 0.003 * std::max(expected.At(0).thrust, kWeight * kRadius));
        std::cout << fmt::format("{}, model {}: M {:.2f} {:.2f} {:.2f} / {:.2f} {:.2f} {:.2f}, N {:.2f} / {:.2f}\n",
                                 c.name, model, crown.Mi, StartOfElementAt(results, kLeft).Mi,
                                 StartOfElementAt(results, kDown).Mi, expected.At(0).moment,
                                 expected.At(kPi / 2).moment, expected.At(kPi).moment, crown.Ni, expected.At(0).thrust);
    });
}

// The loads are in balance, the water's too, so the four automatic constraints only hold the ring in place. The
// reaction of each, what the elements take from its node less the load on it, which they take alone where the node
// is free, stays below 0.1 % of the vertical load; and held at its invert alone and against turning at the crown, the
// ring keeps every force that it has between the four.
TEST_F(Analysis, TheHomogeneousRingLeansOnNoConstraint) {
    const auto takenAt = [](std::initializer_list<KWPoint> sides) {
        std::vector<beam::Vec2> taken;
        for (const KWPoint side : sides) taken.push_back(TakenFromNode(SolverNodeAt({side.x, side.y})));
        return taken;
    };
    ForEachHomogeneousCase(m_doc, [&](const HomogeneousCase& c, int model) {
        const auto holdAnew = [&] {
            for (CKWBndDsp* constraint : m_doc.GetObjects<CKWBndDsp>()) constraint->Delete();
            Solve();
            const std::vector<CKWBndDsp*> constraints = m_doc.GetObjects<CKWBndDsp>();
            EXPECT_EQ(constraints.size(), 4);  // left, right, top, bottom
            return constraints;
        };
        std::vector<CKWBndDsp*> constraints = holdAnew();
        const std::vector<ElementEndForces> automatic = m_doc.GetResults()->GetEndForces();
        const std::vector<beam::Vec2> held = takenAt({kLeft, kRight, kUp, kDown});
        const double rock = c.rock.included ? c.rock.factor : 0;
        const double vertical =
            2 * kRadius * rock * 34.45 + 2 * kPi * kRadius * kWeight + std::abs(ConventionalExample(rock).downward);

        constraints[0]->Delete();
        constraints[1]->Delete();
        constraints[3]->SetConstraintType(CKWBndDsp::kHorizontal | CKWBndDsp::kVertical);
        Solve();
        const std::vector<beam::Vec2> sidesFree = takenAt({kLeft, kRight});
        const std::vector<ElementEndForces>& atInvert = m_doc.GetResults()->GetEndForces();
        ASSERT_EQ(atInvert.size(), automatic.size());
        double largestM = 0, largestN = 0;
        for (const ElementEndForces& forces : automatic) {
            largestM = std::max(largestM, std::abs(forces.Mi));
            largestN = std::max(largestN, std::abs(forces.Ni));
        }
        for (std::size_t e = 0; e < automatic.size(); ++e) {
            EXPECT_NEAR(atInvert[e].Mi, automatic[e].Mi, 1e-3 * largestM) << "element " << e + 1;
            EXPECT_NEAR(atInvert[e].Ni, automatic[e].Ni, 1e-3 * largestN) << "element " << e + 1;
        }

        constraints = holdAnew();
        constraints[0]->SetConstraintType(CKWBndDsp::kHorizontal | CKWBndDsp::kVertical);
        constraints[2]->Delete();
        constraints[3]->Delete();
        Solve();
        const std::vector<beam::Vec2> crownAndInvertFree = takenAt({kUp, kDown});
        const double reactions[] = {held[0].y - sidesFree[0].y, held[1].y - sidesFree[1].y,
                                    held[2].x - crownAndInvertFree[0].x, held[3].x - crownAndInvertFree[1].x};
        std::cout << fmt::format("{}, model {}: reactions {:.4f} {:.4f} {:.4f} {:.4f} kN of {:.1f} kN\n", c.name,
                                 static_cast<int>(model), reactions[0], reactions[1], reactions[2], reactions[3],
                                 vertical);
        for (const double reaction : reactions) EXPECT_NEAR(reaction, 0, 1e-3 * vertical);
    });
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
    constexpr const char* kModelFault = "计算出错，请检查模型和数据文件！";
    // A file that cannot be written tells nothing of the model. The solver's working files are in a folder of the
    // program's own, which the message names.
    constexpr const char* kFileFault = "无法分析求解：未能读写求解所需的文件。";
    const std::string workingFiles = "求解器的工作文件 QPD.* 在程序的工作文件夹中：\n" + fs::current_path().string();
    const std::tuple<std::function<void()>, const char*, std::string> faults[] = {
        {[&] { m_model.m_controlParams.NSTE = 0; }, kModelFault, "NSTE"},
        {[&] { m_model.m_segmentJoint.materials.clear(); }, kModelFault, "请先定义材料!"},
        {[&] { fs::create_directory("QPD.TMP"); }, kFileFault,
         "创建临时文件 QPD.TMP：已有同名的文件或文件夹\n" + workingFiles},
        {[&] { fs::remove_all(m_folder.Path()); }, kFileFault, "ring.DAT"},
    };
    for (const auto& [spoil, headline, reason] : faults) {
        m_model.m_controlParams = {};
        m_model.m_segmentJoint.materials.resize(1);
        fs::remove("QPD.TMP");
        Solve();
        spoil();
        EXPECT_THAT(Analyse(), AllOf(StartsWith(headline), HasSubstr(reason)));
        EXPECT_FALSE(m_doc.GetResults());
        EXPECT_EQ(m_doc.GetPostModel().GetExtreme(Extreme::kLargestM).element, 0);
    }
}

// Only the working files are named without a folder; a folder of the user's may bear their names' beginning.
TEST_F(Analysis, TheWorkingFolderIsNamedOnlyForTheWorkingFiles) {
    for (const char* folder : {"QPD.project", "tunnel QPD.project"}) {
        SCOPED_TRACE(folder);
        const fs::path document = m_folder / folder / "ring.vqs";
        fs::create_directories(document.parent_path() / "ring.DAT.out");
        ASSERT_TRUE(m_doc.OnSaveDocument(document));
        EXPECT_THAT(Analyse(), AllOf(HasSubstr((document.parent_path() / "ring.DAT.out").string()),
                                     testing::Not(HasSubstr("工作文件夹"))));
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

TEST_F(Analysis, AWorkingFolderThatIsGoneIsToldAndChangesNothing) {
    Solve();
    m_doc.OnSaveDocument(m_folder / "ring.vqs");
    const CBeamFEMPost* results = m_doc.GetResults();
    const auto before = Contents(m_folder.Path());

    const fs::path working = fs::current_path();
    fs::remove_all(working);
    const CString shown = Analyse();
    fs::create_directory(working);
    fs::current_path(working);

    EXPECT_THAT(shown, AllOf(StartsWith("无法分析求解"), HasSubstr("QPD.DAT"), HasSubstr("工作文件夹已无法访问"),
                             HasSubstr("不存在"), HasSubstr("：\n" + working.string() + "\n")));
    EXPECT_EQ(m_doc.GetResults(), results);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(Contents(m_folder.Path()), before);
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

// The example with the top-left vertical pressure 30 and the left-upper horizontal 9 kPa, as the direct input takes
// them: a ring in which the moment a beam's length from the joint at 45° is about zero, while the joint's own is not.
// Its end springs settle on the side of the joint's own moment.
TEST_F(Analysis, SettlesARingWhoseCornerPressuresDiffer) {
    auto& rock = *m_model.GetLoad<CLdSRockPressure>(kRockPressure);
    RockPressureParam pressures = rock.GetPressures();
    pressures.topLeft = -30 / rock.GetFactor();
    pressures.leftUpper = 9 / rock.GetFactor();
    rock.SetPressures(pressures);
    ASSERT_EQ(Input().load.Pew[0], 30);
    ASSERT_EQ(Input().load.Qew[0], 9);
    Solve();
}
}  // namespace
