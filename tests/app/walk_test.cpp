// One engineer's whole job, through the real window, plug-ins, dialogs and files.

#include <set>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "module/design/pages/code_select_dialog.h"
#include "module/model/segment_arc.h"
#include "module/resources/resources.h"
#include "module/shell/dialogs/consand_rest_dialog.h"
#include "module/shell/dialogs/control_param_sheet.h"
#include "module/shell/dialogs/jack_dialog.h"
#include "module/shell/dialogs/reinforcement_dialog.h"
#include "module/shell/dialogs/work_condition_dialog.h"
#include "platform/foundation/file.h"
#include "tests/support/lining_host.h"
#include "tests/support/program_run.h"
#include "tests/support/report_capture.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Ne;

// Steps of the job as methods that work on the current View() and Document(). They depend on each
// other: an analysis needs the model, and diagrams, reinforcement and report need an analysis.
class Walk : public LiningHost {
protected:
    void ExpectNoError() {
        // Each also accepts an empty list, so silence passes as well as notes and warnings. Only
        // an error fails.
        EXPECT_THAT(m_messages.Take(), Each(testing::Field(&Message::severity, Ne(Severity::kError))));
    }

    void RunWithFile(int command, const char* name) {
        Run(command, [&](DialogDriver& dialog) { dialog.ChooseFile(m_folder / name); });
    }

    void BuildModel() {
        for (const int command : {ID_EDIT_MATERIALS, ID_SET_SECTION, ID_GENERATE_MESH, ID_SURROUNDING_ROCK}) {
            Confirm(command);
        }
        // The three loads are switched on here, before their own commands run in the loop below
        // and in PickGroutingAtTheCrown.
        Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
            using Dialog = CDlgLoadWorkCondition;
            for (const int load : {Dialog::IDC_GROUTING, Dialog::IDC_SEISMIC, Dialog::IDC_TEMPERATURE}) {
                dialog.Click(load);
            }
            dialog.Ok();
        });
        for (const int command : {ID_GROUND_SPRING, ID_ROCK_PRESSURE_DIRECT, ID_ROCK_PRESSURE_PROTODYAKONOV,
                                  ID_ROCK_PRESSURE_TERZAGHI, ID_ROCK_PRESSURE_DEPTH, ID_ROCK_PRESSURE_COEF,
                                  ID_IN_WATER_PRESSURE, ID_EX_WATER_PRESSURE, ID_SEISMIC_LOAD, ID_TEMPERATURE_LOAD}) {
            Confirm(command);
        }
        PickGroutingAtTheCrown();
        EXPECT_EQ(Model().CountLoads(), 7);
        RunWithFile(ID_FILE_SAVE, "tunnel.vqs");
    }

    void PickGroutingAtTheCrown() {
        // The command opens no dialog at once but waits for a pick in the view: a rectangle
        // dragged with the left button, then a right click to finish.
        Run(ID_GROUTING_PRESSURE);
        QWidget* window = View().GetWindow();
        // The corners are given in model coordinates and go through the viewport, so the pick hits
        // the same segments whatever the window's size or zoom.
        const auto pixelOf = [&](KWPoint point) {
            const KWPoint pixel = View().GetViewport().ToPixel(point);
            return QPointF(pixel.x, pixel.y).toPoint();
        };
        QTest::mousePress(window, Qt::LeftButton, {}, pixelOf({-0.6, 2.72}));
        QTest::mouseRelease(window, Qt::LeftButton, {}, pixelOf({0.6, 2.3}));
        // The script has to be in place before the right click, since that click brings up the
        // dialog it confirms.
        const DialogScript confirm(&DialogDriver::Ok);
        QTest::mouseClick(window, Qt::RightButton);
    }

    /// The moments of ring B.
    ForceRange Analyse(int modelButton, bool staggered = false) {
        // Puts the model, and if asked the staggered arrangement, into the control sheet before
        // solving. Without staggered the arrangement is left as it stands, not set back, so a
        // staggered run also affects the runs after it.
        Run(ID_CONTROL_PARAMS, [&](DialogDriver& sheet) {
            sheet.Click(modelButton);
            if (staggered) {
                sheet.SelectPage(1);
                sheet.Click(CControlAssemblePP::IDC_STAGGERED_ABC);
                sheet.Type(CControlAssemblePP::IDC_TURNED_BOLTS, "1");
            }
            sheet.Ok();
        });
        Run(ID_ANALYSE);
        return RangeOf(Document(), ForceComponent::kMoment);
    }

    /// Straight and curved beams, and end springs and joint elements, are two ways each to the same structure.
    void AnalyseUnderEveryModel() {
        using Page = CControlCalModelPP;
        // The first straight-beam result of each group is the yardstick for the others of that
        // group. Homogeneous and jointed rings are not compared with each other, for they are
        // different structures.
        const ForceRange homogeneous = Analyse(Page::IDC_STRAIGHT_HOMOGENEOUS);
        EXPECT_TRUE(Agrees(Analyse(Page::IDC_CURVED_HOMOGENEOUS), homogeneous));
        const ForceRange jointed = Analyse(Page::IDC_STRAIGHT_SPRING);
        for (const int model : {Page::IDC_CURVED_SPRING, Page::IDC_STRAIGHT_JOINT, Page::IDC_CURVED_JOINT}) {
            // End springs and joint elements only approximate each other, hence the wider
            // tolerance of 0.03 here.
            EXPECT_TRUE(Agrees(Analyse(model), jointed, 0.03)) << model;
        }
        // Last on purpose of order: diagrams, reinforcement and report all show the results of the
        // latest analysis, and the report is later searched for the A-B-C arrangement chosen here.
        Analyse(Page::IDC_STRAIGHT_SPRING, true);
        EXPECT_EQ(Document().GetResults()->GetNodes().size(), 3 * 112);
    }

    void LookAtEveryDiagram() {
        std::vector<QImage> pictures;
        // The moment diagram comes last and so stays in the view for the steps that follow.
        for (const int command : {ID_CLOSE_RESULT, ID_SHOW_AXIAL_FORCE, ID_SHOW_SHEAR_FORCE, ID_SHOW_NORMAL_REACTION,
                                  ID_SHOW_TANGENTIAL_REACTION, ID_SHOW_DISPLACEMENT_VECTOR, ID_SHOW_MOMENT}) {
            Run(command);
            const QImage picture = View().Snapshot();
            // The picture is compared with those before it and only then added, so the seven
            // pictures are checked pairwise, 21 comparisons in all. A command that left the view
            // unchanged would count 1 here.
            EXPECT_EQ(std::ranges::count(pictures, picture), 0) << command;
            pictures.push_back(picture);
        }
    }

    /// The tension steel at the largest moment, in mm².
    double Reinforce(int codeChoice) {
        using Dialog = CDlgPosSectionPeijin;
        // The code is chosen first, because the reinforcement dialog opened below computes with
        // it. The choice stays in force after the return.
        Run(ID_CODE_SELECT, [&](DialogDriver& dialog) {
            dialog.Choose(CDlgCodeSelect::IDC_DESIGN_CODE, codeChoice);
            dialog.Ok();
        });
        Run(ID_REINFORCEMENT);
        // This dialog is modeless, so Run returns while it is open and no script can drive it from
        // within. The newest one stands at the back of the list.
        DialogDriver dialog(CDialog::GetModelessDialogs().back()->GetWindow());
        dialog.Choose(Dialog::IDC_EXTREME, 3);
        // Shows that choice 3 picked the section with the largest moment, before the steel for it
        // is read.
        EXPECT_NEAR(dialog.Number(Dialog::IDC_MOMENT), RangeOf(Document(), ForceComponent::kMoment).max, 0.01);
        const double steel = dialog.Number(Dialog::IDC_TENSION_STEEL);
        dialog.Press(Qt::Key_Escape);
        return steel;
    }

    void RunTheSideChecks() {
        // In both dialogs the result field is read only after the click that computes it.
        Run(ID_JACK_CHECK, [](DialogDriver& dialog) {
            dialog.Click(CDlgJackCompression::IDC_CHECK);
            EXPECT_GT(dialog.Number(CDlgJackCompression::IDC_STRESS), 0);
        });
        Run(ID_CONSAND_REST, [](DialogDriver& dialog) {
            dialog.Click(CDlgConsandRest::IDC_COMPUTE);
            EXPECT_NEAR(dialog.Number(CDlgConsandRest::IDC_THICKNESS), 229.66, 0.01);
            dialog.Ok();
        });
    }

    void ExchangeTheDrawing() {
        // Import adds to the document instead of replacing it: n arcs become 2n. The segment arcs
        // stay at n, because a DXF arc comes back as a plain CKWArc without its segment.
        const std::size_t arcs = Document().GetObjects<CKWArc>().size();
        RunWithFile(ID_FILE_EXPORT_DXF, "tunnel.dxf");
        RunWithFile(ID_FILE_IMPORT_DXF, "tunnel.dxf");
        EXPECT_EQ(Document().GetObjects<CKWArc>().size(), 2 * arcs);
        EXPECT_EQ(Document().GetObjects<CKWSegmentArc>().size(), arcs);
    }

    /// Another process reads the file, solves it afresh and saves it.
    void ExpectTheSameResultsInANewProcess() {
        Run(ID_FILE_SAVE);
        // Read before the other process starts, because that process writes its own tables to the
        // same file.
        const std::string tables = ReadFile(m_folder / "tunnel.DAT.out");
        ProgramRun run({.folder = m_folder.Path(),
                        .arguments = {"tunnel.vqs"},
                        .commands = {ID_SHOW_SHEAR_FORCE, ID_ANALYSE, ID_FILE_SAVE}});
        ASSERT_EQ(run.Wait(), 0) << run.Output();
        // Compared inside EXPECT_TRUE, so that a difference does not print both tables in full.
        EXPECT_TRUE(ReadFile(m_folder / "tunnel.DAT.out") == tables);

        // The file is now the one the other process saved, while Document() still holds the
        // results computed here. With a tolerance of 0 the two must give the same moments.
        CQZInterPellunSTDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(m_folder / "tunnel.vqs"));
        EXPECT_TRUE(
            Agrees(RangeOf(reopened, ForceComponent::kMoment), RangeOf(Document(), ForceComponent::kMoment), 0));
    }
};

TEST_F(Walk, FromAnEmptyDocumentToTheReportAndBack) {
    BuildModel();
    ExpectNoError();
    AnalyseUnderEveryModel();
    LookAtEveryDiagram();

    // Code 0 is tried second and is therefore the one in force when the report is generated.
    const double byOneCode = Reinforce(1);
    const double byTheOther = Reinforce(0);
    // The smaller of the two is above zero only if both are, so neither code may fail to give
    // steel.
    EXPECT_GT(std::min(byOneCode, byTheOther), 0);
    EXPECT_NE(byOneCode, byTheOther);
    RunTheSideChecks();

    Confirm(ID_GENERATE_REPORT);
    const std::vector<CString> report = PlainLines(word::Open(m_folder / "tunnel_计算书.doc").body);
    // 尚未定义 is the report's wording for data that was never entered. After the full job it may not
    // appear.
    EXPECT_THAT(report, testing::AllOf(Contains(HasSubstr("A-B-C")), testing::Not(Contains(HasSubstr("尚未定义")))));

    // Follows the report, because the import adds arcs to the document that the next step saves
    // and solves again.
    ExchangeTheDrawing();
    ExpectTheSameResultsInANewProcess();
    ExpectNoError();
}

TEST_F(Walk, TwoDocumentsKeepTheirOwnResults) {
    SolveExample();
    // Kept as a reference, since after ID_FILE_NEW both View() and Document() mean the new
    // document.
    CQZInterPellunSTView& first = View();
    Run(ID_FILE_NEW);
    BuildExampleRing(Document());
    RunWithFile(ID_FILE_SAVE, "other.vqs");
    // The new document has a ring but has not been solved, so the command must be grey even though
    // the first document has results.
    EXPECT_FALSE(QueryCommand(ID_SHOW_MOMENT).IsEnabled());
    const QImage before = first.Snapshot();
    EXPECT_TRUE(Agrees(Analyse(CControlCalModelPP::IDC_STRAIGHT_HOMOGENEOUS), kHomogeneousMoment));

    // As a click on its window does.
    QWidget* window = first.GetWindow();
    while (!qobject_cast<QMdiSubWindow*>(window)) window = window->parentWidget();
    // The loop above ends only at an ancestor that is a sub-window, so this cast does not give
    // null.
    auto* subWindow = qobject_cast<QMdiSubWindow*>(window);
    subWindow->mdiArea()->setActiveSubWindow(subWindow);
    // Reads the first document's results back from disk. Had the second analysis written over
    // them, the homogeneous moment would turn up here instead of the example's.
    Run(ID_READ_RESULTS);
    EXPECT_TRUE(Agrees(RangeOf(Document(), ForceComponent::kMoment), kExampleMoment));
    EXPECT_EQ(first.Snapshot(), before);
}

// Entries that open a submenu are collected along with what is in them. The set takes care of
// commands that occur in several menus and tool bars.
void CollectCommands(const std::vector<MenuItem>& items, std::set<int>& commands) {
    for (const MenuItem& item : items) {
        commands.insert(item.id);
        CollectCommands(item.items, commands);
    }
}

TEST_F(Walk, EveryMenuEntryAndButtonHasAHandlerOrIsKnownToHaveNone) {
    std::set<int> commands;
    for (const auto& [id, menu] : GetModuleResources().menus) CollectCommands(menu, commands);
    for (const auto& [id, bar] : GetModuleResources().toolBars) commands.insert(bar.begin(), bar.end());

    // The main window's own commands are never greyed, and one that nobody handles always is.
    const std::vector<CCmdTarget*> route{&View(), &Document(), &m_app};
    // Drops separators, commands enabled right now, and greyed ones that the view, document or
    // application does handle. What remains has no handler at all.
    std::erase_if(commands, [&](int id) {
        return id == ID_SEPARATOR || QueryCommand(id).IsEnabled() ||
               std::ranges::any_of(route, [id](auto* target) { return target->HandlesCommand(id); });
    });
    // An exact set, so the test fails both when a command loses its handler and when one of these
    // gains one; in the second case the entry is to be removed here.
    EXPECT_EQ(commands, std::set<int>({ID_MENU_REINFORCEMENT, ID_DELETE_WORK_CONDITION, ID_MENU_CONSAND_REST,
                                       ID_REINFORCEMENT_DRAWING, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO,
                                       ID_EDIT_REDO, ID_FILE_IMPORT_DRAWING, ID_FILE_EXPORT_DRAWING, ID_POST_LEGEND,
                                       ID_POST_DEFORMED_MESH, ID_POST_UNDEFORMED_MESH}));
}

}  // namespace
