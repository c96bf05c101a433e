/*
 * A grouting load is placed by picking nodes in the view: the command asks for nodes and shows
 * only those, left clicks or a box select them, and a right click ends the pick and leads to the
 * dialog. The load then acts on the mesh edges between the picked nodes. The tests send real mouse
 * and key events and follow the display mask, which has to come back when a pick leads to nothing.
 */
#include <QPlainTextEdit>

#include "module/resources/strings.h"
#include "module/shell/dialogs/grouting_dialog.h"
#include "platform/host/frame/command_view.h"
#include "tests/support/default_codes.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Dialog = CDlgGroutingPressure;

// Differs from both the mask during a pick and the one after a load is placed, so that its return
// can be told from either.
constexpr DisplayMask kEarlierMask = kShowElements | kShowSectionDrawing;

class Grouting : public LiningHost {
protected:
    // The mask is set last, after the steps that build and change the document.
    void SetUp() override {
        LiningHost::SetUp();
        BuildMeshedRing(Document());
        DefaultCodes::SelectDL();  // whose partial factors act
        ChangeCondition(Document(), {{LoadType::kGrouting, {true, 1.2}}});
        Document().SetDisplayMask(kEarlierMask);
    }

    CLdGroutingPressure* Load() { return Model().GetLoad<CLdGroutingPressure>(LoadType::kGrouting); }

    void StartPick() {
        Run(ID_GROUTING_PRESSURE);
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_PICK_GROUTING_NODES)));
        EXPECT_EQ(Document().GetDisplayMask(), kShowNodes);
    }

    // Goes through the current viewport, so a click lands on the point wherever the view has been
    // moved.
    QPoint PixelOf(KWPoint point) {
        const KWPoint pixel = View().GetViewport().ToPixel(point);
        return QPointF(pixel.x, pixel.y).toPoint();
    }

    void Click(KWPoint point) { QTest::mouseClick(View().GetWindow(), Qt::LeftButton, {}, PixelOf(point)); }

    /// Counted along the ring.
    KWPoint Node(int index) {
        // Ordered along the curves of the section, so that nodes with successive numbers are
        // neighbours on the ring, which the order in the document need not give.
        return OrderNodesOnCurves(Document().CollectNodes(), Model().GetSection()->GetCurveList())[index]
            ->GetPosition();
    }

    void EndPick() { QTest::mouseClick(View().GetWindow(), Qt::RightButton); }

    void EndPick(std::function<void(DialogDriver&)> script) {
        // Installed before the right click, because the dialog is opened and closed within that
        // click.
        const DialogScript running(std::move(script));
        EndPick();
    }

    const DefaultCodes m_codes;
};

TEST_F(Grouting, PressesOnTheEdgesBetweenThePickedNodes) {
    StartPick();
    for (const int index : {20, 21, 22}) Click(Node(index));
    EndPick([](DialogDriver& dialog) {
        // The dialog shows design values: 0.3 times the factor 1.2.
        EXPECT_EQ(dialog.Text(Dialog::IDC_PRESSURE), "0.36");
        dialog.Ok();
    });
    ASSERT_TRUE(Load());
    EXPECT_EQ(Document().GetDisplayMask(), kShowModel);
    EXPECT_TRUE(Document().GetSelected().empty());
    EXPECT_FALSE(View().GetCurrentAction());

    Run(ID_VIEW_GROUTING_PRESSURE, [](DialogDriver& dialog) {
        dialog.Type(Dialog::IDC_PRESSURE, "0.6");
        dialog.Ok();
    });
    // The 0.6 typed is a design value, and the load keeps 0.6 / 1.2 = 0.5. The forces on the edges
    // carry the design value in kN/m2, hence 600 below.
    EXPECT_DOUBLE_EQ(Load()->GetPressure(), 0.5);
    // Three nodes in a row have two edges between them.
    ASSERT_EQ(Load()->GetEdgeForces().size(), 2);
    EXPECT_DOUBLE_EQ(Load()->GetEdgeForces().front()->GetFrcValue()[0], -600);

    Run(ID_DELETE_GROUTING_PRESSURE);
    EXPECT_TRUE(Document().GetObjects<CKWBndFrc>().empty());
}

TEST_F(Grouting, ANewMeshNeedsANewPickForTheSameLoad) {
    StartPick();
    for (const int index : {20, 21}) Click(Node(index));
    EndPick(&DialogDriver::Ok);
    const CKWLoad* load = Load();
    // The load outlives the new mesh as an object, but needs new edges; the test checks below that
    // the same one is used again.
    Confirm(ID_GENERATE_MESH);
    m_messages.Take();

    StartPick();
    // A box from above the crown down to a height of 2. On the centre line of radius 2.65 this
    // takes one unbroken run of nodes across the crown, so n nodes give n - 1 edges.
    QTest::mousePress(View().GetWindow(), Qt::LeftButton, {}, PixelOf({-2, 2.72}));
    QTest::mouseRelease(View().GetWindow(), Qt::LeftButton, {}, PixelOf({2, 2}));
    // Counted before the pick ends, as that clears the selection.
    const std::size_t picked = Document().GetSelected().size();
    EndPick(&DialogDriver::Ok);
    ASSERT_EQ(Load(), load);
    EXPECT_GT(picked, 20);
    EXPECT_EQ(Load()->GetEdgeForces().size(), picked - 1);
}

TEST_F(Grouting, APickThatComesToNothingGivesTheDisplayBack) {
    StartPick();
    Click(Node(20));
    EndPick();
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("所选节点太少, 请重新选择!"));
    EXPECT_EQ(Document().GetDisplayMask(), kEarlierMask);

    StartPick();
    // Starting again during a pick must not take the mask of the pick for the one to give back.
    StartPick();
    for (const int index : {20, 21}) Click(Node(index));
    QTest::keyClick(View().GetWindow(), Qt::Key_Escape);
    EXPECT_EQ(Document().GetDisplayMask(), kEarlierMask);

    StartPick();
    // With elements shown instead of nodes, the click meets something that cannot be loaded. This
    // is noted in the command history, not in a message box.
    Document().SetDisplayMask(kShowElements);
    Click(Node(20));
    const auto* history = Document().GetCommandView()->GetWindow()->findChild<QPlainTextEdit*>();
    EXPECT_THAT(history->toPlainText().toStdString(), HasSubstr(LoadString(IDS_CANNOT_GROUT_OBJECT)));
    EndPick();
    EXPECT_EQ(Document().GetDisplayMask(), kEarlierMask);
    EXPECT_FALSE(Load());
}

TEST_F(Grouting, NodesWithoutACommonEdgeAreReported) {
    StartPick();
    // Enough nodes by their number, but no edge joins these two.
    for (const int index : {20, 40}) Click(Node(index));
    EndPick(&DialogDriver::Cancel);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("互不相邻")));
    EXPECT_FALSE(Load());
}

TEST_F(Grouting, APickEndsWithItsDocument) {
    StartPick();
    Document().SetModifiedFlag(false);
    // The document is closed in the middle of a pick. The new one has no section, so the command
    // refuses; once a ring exists, a pick starts as usual.
    Run(ID_FILE_CLOSE);
    Run(ID_FILE_NEW);
    Run(ID_GROUTING_PRESSURE);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_NO_SECTION)));
    BuildMeshedRing(Document());
    StartPick();
}

}  // namespace
