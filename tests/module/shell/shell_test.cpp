/*
 * Exercises the shell around a document: the model tree, meshing, analysis, the display of results
 * and the bitmaps written to disk. The fixture reads the tree through Qt's item model and asks the
 * document whether objects of a class are visible. Tests run commands by id, with a script where a
 * dialog opens, then check the model, the messages and the state of other commands. Steps are
 * linked through the document, so a save, a close or a new mesh changes what later checks find.
 */
#include <QIcon>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include "module/model/segment_arc.h"
#include "module/shell/dialogs/display_setting_dialog.h"
#include "module/shell/dialogs/mesh_control_dialog.h"
#include "module/shell/dialogs/post_display_dialog.h"
#include "module/shell/dib_bitmap.h"
#include "module/shell/module_entry.h"
#include "platform/foundation/archive.h"
#include "platform/foundation/file.h"
#include "platform/widgets/resources.h"
#include "platform/widgets/tree_ctrl.h"
#include "tests/support/lining_host.h"
#include "tests/support/sandbox.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Shell : public LiningHost {
protected:
    QTreeView& Tree() { return TreeShowing(Model().GetTreeItem()); }

    /// The texts of the items under `parent`, or of the top items.
    std::vector<CString> TextsUnder(HTREEITEM parent) {
        // A null parent stands for the invisible root, which is reached through the model's own
        // tree item, so that item has to be in a tree already.
        const QStandardItem& under = parent ? *parent : *Model().GetTreeItem()->model()->invisibleRootItem();
        std::vector<CString> texts;
        for (int row = 0; row < under.rowCount(); ++row) texts.push_back(under.child(row)->text().toStdString());
        return texts;
    }

    /// The picture that the tree shows beside an item.
    static QImage IconOf(HTREEITEM item) {
        // QIcon has no equality operator, so the icon is drawn at 16 pixels and the images are
        // compared instead.
        return item->index().data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    }

    // The first object speaks for its whole class. The document must hold at least one, as front()
    // on an empty list is undefined.
    template <class Kind>
    bool Shows() {
        return Document().GetObjects<Kind>().front()->IsVisible();
    }
};

TEST_F(Shell, ANewDocumentHasItsMaterialsAndNoWriterOfHostAnalysisFiles) {
    EXPECT_EQ(Document().GetMaterialList().size(), 2);
    EXPECT_EQ(Model().m_segmentJoint.materials.size(), 1);
    EXPECT_FALSE(CVelborObjNM().AssurFileBuilder("ring"));
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("Do not define this analysis method!"));
}

TEST_F(Shell, TheTreeFollowsTheModel) {
    EXPECT_THAT(TextsUnder(nullptr), ElementsAre("特征曲线法", "有限元建模向导", "模型"));
    MakeExample();
    Model().RemoveLoad(LoadType::kInWater);
    // The normal outer water level leaves the condition and the check level enters it. Both act
    // through one load, so the tree keeps a single entry for outer water and its text changes.
    ChangeCondition(Document(), {{LoadType::kExWater, {false, 1}}, {LoadType::kExWaterCheck, {true, 1}}});

    const HTREEITEM model = Model().GetTreeItem();
    EXPECT_THAT(TextsUnder(model), ElementsAre(HasSubstr("断面"), "荷载", "工况"));
    EXPECT_THAT(TextsUnder(model->child(1)), ElementsAre("围岩压力", "校核条件下外水压力", "地层弹簧"));
    const HTREEITEM condition = model->child(2)->child(0);
    const int currentImage = GetWorkspaceImageList().GetImageId(CKWLoadWorkCondition::GetCurrentImageIndex());
    EXPECT_EQ(IconOf(condition), LoadIcon(currentImage).pixmap(16).toImage());
    Tree().setCurrentIndex(condition->index());
    EXPECT_EQ(Model().GetSelectedWorkCondition(), Model().GetCurrentWorkCondition());
}

TEST_F(Shell, ALongNameWidensTheTreeWhichThenScrolls) {
    MakeExample();
    QTreeView& window = Tree();
    window.resize(120, 400);
    QCoreApplication::processEvents();
    EXPECT_GE(window.columnWidth(0), window.fontMetrics().horizontalAdvance("设计条件下外水压力"));
    EXPECT_GT(window.horizontalScrollBar()->maximum(), 0);
}

TEST_F(Shell, ADoubleClickOnAStepOfTheWizardRunsItsCommand) {
    QTreeView& window = Tree();
    // Rows count from 0, so this is the fourth step under the second top item, the wizard. With no
    // section defined its command answers with a message, which shows that the double click
    // reached it.
    const QModelIndex meshStep = window.model()->index(3, 0, window.model()->index(1, 0));
    QTest::mouseDClick(window.viewport(), Qt::LeftButton, {}, window.visualRect(meshStep).center());
    QCoreApplication::processEvents();
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("尚未定义截面模型")));
}

TEST_F(Shell, MeshingAsksFirstAndTakesTheResultsWithTheOldMesh) {
    SolveExample();
    m_messages.Decline();
    Run(ID_GENERATE_MESH);
    m_messages.Decline(false);
    Run(ID_GENERATE_MESH, [](DialogDriver& dialog) {
        dialog.Type(CDlgMeshControl::IDC_DIVISION_COUNT, "0");
        dialog.Ok();
        EXPECT_TRUE(dialog.IsOpen());
    });
    EXPECT_TRUE(Document().GetResults());

    Run(ID_GENERATE_MESH, [](DialogDriver& dialog) {
        dialog.Type(CDlgMeshControl::IDC_DIVISION_COUNT, "3");
        dialog.Ok();
    });
    // Eight segments of nine pieces give 72 nodes, and the outer water load gets as many edge
    // forces. The results belonged to the old nodes, so they go, and the moment display is
    // disabled with them.
    EXPECT_EQ(Document().CollectNodes().size(), 8 * (2 + 3 + 3 + 1));
    EXPECT_EQ(Model().GetLoad(LoadType::kExWater)->GetEdgeForces().size(), 72);
    EXPECT_FALSE(Document().GetResults());
    EXPECT_FALSE(QueryCommand(ID_SHOW_MOMENT).IsEnabled());
    EXPECT_TRUE(Shows<CKWBndFrc>());
}

TEST_F(Shell, CommandsThatCannotWriteTheWorkingFolderNameItsFileAndChangeNothing) {
    SolveExample();
    // Saving clears the modified flag, so the last check in the loop can tell whether a failed
    // command set it.
    Run(ID_FILE_SAVE);
    const CBeamFEMPost* results = Document().GetResults();
    const std::size_t nodes = Document().CollectNodes().size();
    const int divisions = Document().GetObjects<CKWSegmentArc>().front()->GetDivisionCount();
    const std::string workingFolder = std::filesystem::current_path().string();

    const std::pair<const char*, std::function<void()>> commands[] = {
        {"无法分析求解", [&] { Run(ID_ANALYSE); }},
        {"无法剖分网格",
         [&] {
             Run(ID_GENERATE_MESH, [](DialogDriver& dialog) {
                 dialog.Type(CDlgMeshControl::IDC_DIVISION_COUNT, "3");
                 dialog.Ok();
             });
         }},
    };
    // The ring's geometry takes 1237 bytes and its lock 92; the solver's list of the mesh takes several thousand.
    const std::pair<rlim_t, const char*> limits[] = {{1024, "“QPD.DAT”"}, {2048, "QPD.O1"}};
    // With 1024 bytes the geometry of 1237 already fails, so the message names QPD.DAT. With 2048
    // it fits, and the list of the mesh fails next, in QPD.O1. Both commands meet both limits, and
    // because a failure changes nothing, the four runs start from the same state.
    for (const auto& [headline, run] : commands) {
        for (const auto& [bytes, file] : limits) {
            SCOPED_TRACE(Format("%s, %d bytes", headline, bytes));
            {
                const FileSizeLimit full(bytes);
                run();
            }
            const std::vector<CString> shown = m_messages.TakeTexts();
            ASSERT_FALSE(shown.empty());
            // A question may come before the failure, so the last message is compared; the
            // assertion above keeps back() off an empty list.
            EXPECT_THAT(shown.back(), AllOf(StartsWith(headline), HasSubstr(file), HasSubstr("文件超出了允许的大小"),
                                            HasSubstr("：\n" + workingFolder)));
            EXPECT_EQ(Document().GetResults(), results);
            EXPECT_EQ(Document().CollectNodes().size(), nodes);
            EXPECT_EQ(Document().GetObjects<CKWSegmentArc>().front()->GetDivisionCount(), divisions);
            EXPECT_FALSE(Document().IsModified());
        }
    }
}

TEST_F(Shell, AnUnnamedDocumentIsSavedBeforeItsAnalysis) {
    BuildExampleRing(Document());
    // The document has no file yet, so the command first opens the dialog for saving. The results
    // arrive after that save, which leaves the document modified again.
    Run(ID_ANALYSE, &DialogDriver::Cancel);
    EXPECT_FALSE(Document().GetResults());
    Run(ID_ANALYSE, [&](DialogDriver& dialog) { dialog.ChooseFile(m_folder / "new.vqs"); });
    EXPECT_TRUE(Document().GetResults());
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(Shell, ResultsShowAsTheMomentOnTheElementsAlsoAfterReopening) {
    SolveExample();
    Run(ID_SHOW_AXIAL_FORCE);
    Run(ID_SHOW_MODEL);
    EXPECT_TRUE(Shows<CKWSegmentArc>() && Shows<CKWBndSpr>());
    Run(ID_SHOW_GROUND_SPRINGS);
    EXPECT_FALSE(Shows<CKWBndSpr>() || QueryCommand(ID_SHOW_MODEL).IsChecked());
    Run(ID_FILE_SAVE);
    Run(ID_FILE_CLOSE);

    ASSERT_TRUE(m_app.Start(m_folder / "ring.vqs"));
    // The file was saved with the model on display and its springs hidden; the reopened document
    // starts with the moment instead.
    EXPECT_TRUE(QueryCommand(ID_SHOW_MOMENT).IsChecked());
    EXPECT_TRUE(Shows<CKWElement>());
    EXPECT_FALSE(Shows<CKWNode>() || Shows<CKWLine>() || Document().IsModified());
}

TEST_F(Shell, TheResultDisplayChangesAtOnceAndItsDialogGoesWithTheDocument) {
    using Dialog = CDlgPostDisplaySetting;
    Model().m_controlParams = {.IRIN = RingAssembly::kStaggeredABA, .DALF = 1};  // with bolts between the rings
    SolveExample();
    Run(ID_POST_DISPLAY_SETTINGS);
    // A modeless dialog leaves control with the caller, so it is fetched from the open ones and
    // driven directly. What is typed changes the view without OK.
    DialogDriver dialog(CDialog::GetModelessDialogs().at(0)->GetWindow());
    const QImage before = View().Snapshot();
    dialog.Type(Dialog::IDC_FORCE_SCALE, "0.03");
    EXPECT_NE(View().Snapshot(), before);

    dialog.Click(Dialog::IDC_BETWEEN_AB);
    EXPECT_EQ(Document().m_nPostMemberType, MemberKind::kBolt);
    EXPECT_FALSE(dialog.IsEnabled(Dialog::IDC_SEGMENTS));
    dialog.Click(Dialog::IDC_RING_A);
    EXPECT_EQ(Document().m_nPostPosition, RingPosition::kRingA);
    EXPECT_EQ(Document().m_nPostMemberType, MemberKind::kSegment);

    Run(ID_FILE_SAVE);
    Run(ID_FILE_CLOSE);
    EXPECT_TRUE(CDialog::GetModelessDialogs().empty());
}

TEST_F(Shell, DisplaySettingsCountOnlyWhenConfirmed) {
    // The unconfirmed round goes first, as it expects the initial 1 and 0.08, which the confirmed
    // round overwrites.
    for (const bool confirm : {false, true}) {
        Run(ID_DISPLAY_SETTINGS, [&](DialogDriver& dialog) {
            dialog.Choose(CDlgDisplaySetting::IDC_PRECISION, 4);
            dialog.Type(CDlgDisplaySetting::IDC_BOLT_SIZE, "0.2");
            if (confirm) dialog.Ok();
        });
        EXPECT_EQ(Document().GetUnitInfo().digits, confirm ? 4 : 1);
        EXPECT_EQ(CKWSegmentArc::GetBoltSymbolSize(), confirm ? 0.2 : 0.08);
        EXPECT_EQ(Document().IsModified(), confirm);
    }
}

TEST_F(Shell, ASnapshotIsTheSameWhateverTheWindowShows) {
    SolveExample();
    View().SaveResultBitmap(m_folder / "a.bmp", ForceComponent::kShear);
    Run(ID_SHOW_DISPLACEMENT_VECTOR);
    Run(ID_VIEW_ZOOM_IN);
    MainWindow().resize(500, 400);
    View().SaveResultBitmap(m_folder / "b.bmp", ForceComponent::kShear);

    EXPECT_TRUE(ReadFile(m_folder / "a.bmp") == ReadFile(m_folder / "b.bmp"));
    EXPECT_TRUE(QueryCommand(ID_SHOW_DISPLACEMENT_VECTOR).IsChecked());
}

TEST(DibBitmap, ThePixelsFollowTheHeaderAndThePalette) {
    CDibBitmap bitmap;
    EXPECT_FALSE(bitmap.WriteBmpFile("none.bmp"));

    // The pixels follow a file header of 14 bytes and an info header of 40, so they start at 54.
    // Eight-bit images add a palette of 256 × 4 = 1024 bytes, which gives 1078.
    for (const auto& [format, expected] :
         {std::pair(QImage::Format_RGB32, 54), std::pair(QImage::Format_Indexed8, 1078)}) {
        QImage drawn(10, 10, format);
        drawn.fill(0);
        ASSERT_TRUE(bitmap.Capture(drawn, {2, 2, 5, 3}) && bitmap.WriteBmpFile("a.bmp"));
        int pixelOffset = 0;
        // A BMP file keeps its pixel offset as a four-byte number at byte 10, so the archive
        // starts there.
        CArchive(ReadFile("a.bmp").substr(10)).Exchange(pixelOffset);
        EXPECT_EQ(pixelOffset, expected);
        EXPECT_EQ(QImage("a.bmp").size(), QSize(5, 3));
    }
}

}  // namespace
