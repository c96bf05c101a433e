/*
 * Drives the sample host through commands and scripted dialogs, and checks how documents are
 * saved, reopened, closed, shown in tabs and bars, and kept alive while background work runs. The
 * fixture gives its tests one unsaved ring document; the document count, the recorded messages and
 * the window's widgets are the evidence. The last test does without the fixture and starts an app
 * of its own.
 */
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

#include "platform/foundation/file.h"
#include "platform/host/frame/background_work.h"
#include "platform/host/frame/host_resources.h"
#include "platform/widgets/message_box.h"
#include "tests/platform/host/frame/sample_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Documents : public SampleHost {
protected:
    int Count() { return CSampleDoc::count; }

    // The script has to exist before the command runs, because the box is answered while
    // RunCommand is still at work.
    void RunAndAnswer(int command, QMessageBox::StandardButton answer) {
        const DialogScript script([&](DialogDriver& box) { box.Answer(answer); });
        m_app.RunCommand(command);
    }

    // Relies on the file menu standing first in the menu bar, as it does in the sample module's
    // resources.
    QList<QAction*> FileMenu() { return Frame().GetWindow().menuBar()->actions().first()->menu()->actions(); }
};

TEST_F(Documents, ASavedFileComesBackThroughTheRecentFilesAndOpensOnlyOnce) {
    const std::filesystem::path path = m_folder / "隧洞 v1.2.smp";
    RunWithFile(ID_FILE_SAVE, path);
    // Index 1 is the place of ID_FILE_MRU_FIRST in the sample's file menu, right after the save
    // entry.
    EXPECT_THAT(FileMenu()[1]->text().toStdString(), HasSubstr(path));
    m_app.RunCommand(ID_FILE_CLOSE);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(QueryCommand(ID_FILE_SAVE).IsEnabled());

    m_app.RunCommand(ID_FILE_MRU_FIRST);
    // One circle and four nodes make five objects, so the ring was read back whole.
    EXPECT_EQ(Document().GetObjects().size(), 5);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("已打开"));

    m_app.RunCommand(ID_FILE_NEW);
    // The reopened ring and the new document already make 2; opening a path that is open must
    // activate its document, not load a third.
    RunWithFile(ID_FILE_OPEN, path);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Document().GetPathName(), path);
}

TEST_F(Documents, AModifiedDocumentClosesOnlyWhenSavedOrGivenUp) {
    RunAndAnswer(ID_FILE_CLOSE, QMessageBox::Cancel);
    RunAndAnswer(ID_APP_EXIT, QMessageBox::Cancel);
    {
        // Yes leads to a file dialog, as the document has no path yet; cancelling that dialog must
        // keep the document open too.
        const DialogScript question([](DialogDriver& box) { box.Answer(QMessageBox::Yes); });
        const DialogScript fileDialog([](DialogDriver& dialog) { dialog.Cancel(); });
        m_app.RunCommand(ID_FILE_CLOSE);
    }
    ASSERT_EQ(Count(), 1);

    // A first save gives the document a path, so the later one needs no file dialog and fails
    // because the folder is gone. The second ring makes the document modified again, without which
    // closing would not ask.
    std::filesystem::create_directory(m_folder / "gone");
    RunWithFile(ID_FILE_SAVE, m_folder / "gone/ring.smp");
    std::filesystem::remove_all(m_folder / "gone");
    m_app.RunCommand(ID_SAMPLE_RING);
    RunAndAnswer(ID_FILE_CLOSE, QMessageBox::Yes);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("未能保存")));
    ASSERT_EQ(Count(), 1);
    EXPECT_TRUE(Document().IsModified());

    RunAndAnswer(ID_APP_EXIT, QMessageBox::No);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(Frame().GetWindow().isVisible());
}

TEST_F(Documents, FailuresAreShownAndLeaveTheOpenDocumentAsItWas) {
    const CKWDoc* before = &Document();
    WriteFileAtomically(m_folder / "foreign.smp", "not a document");
    RunWithFile(ID_FILE_OPEN, m_folder / "foreign.smp");
    // The fixture names NoSuchPlugIn second and still starts; the missing library is reported only
    // when the export asks for it.
    m_app.RunCommand(ID_FILE_EXPORT_DXF);
    m_app.RunCommand(ID_SAMPLE_THROW);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("foreign.smp"), HasSubstr("NoSuchPlugIn"), "失败"));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(g_GetActiveDocument(), before);
}

TEST_F(Documents, TabsBarsAndTreesFollowTheActiveDocument) {
    // An empty tree has no row 0, so the index is invalid and the text comes out as "".
    const auto nodeFolder = [&] {
        const QTreeView* femTree = Frame().GetWindow().findChild<QTreeView*>("Tree1");
        return femTree->model()->index(0, 0).data().toString().toStdString();
    };
    const auto barCount = [&] { return Frame().GetWindow().findChildren<QToolBar*>().size(); };
    const auto tabCount = [&] { return Frame().GetWindow().findChild<QTabWidget*>()->count(); };
    CSampleDoc& first = Document();
    EXPECT_EQ(nodeFolder(), "节点 (4)");
    EXPECT_FALSE(FileMenu().last()->isEnabled()) << "nobody handles undo";

    m_app.RunCommand(ID_FILE_NEW);
    EXPECT_EQ(nodeFolder(), "");
    // Two documents are open, yet there is one sample tab and one sample tool bar, since a
    // document takes its own away when another becomes active. With the last document gone both
    // counts fall to 2.
    EXPECT_EQ(tabCount(), 3);
    EXPECT_EQ(barCount(), 3);

    // The new document now has two views. The first close takes one of them and leaves both
    // documents; the second takes the last view and the document with it, without a question
    // because it is unmodified.
    m_app.RunCommand(ID_WINDOW_NEW);
    m_app.RunCommand(ID_WINDOW_CLOSE);
    EXPECT_EQ(Count(), 2);
    m_app.RunCommand(ID_WINDOW_CLOSE);
    EXPECT_EQ(&Document(), &first);
    EXPECT_EQ(nodeFolder(), "节点 (4)");

    first.DeleteAllMesh();
    m_app.RunCommand(ID_VIEW_REDRAW);
    EXPECT_EQ(nodeFolder(), "");

    RunAndAnswer(ID_FILE_CLOSE, QMessageBox::No);
    EXPECT_EQ(tabCount(), 2);
    EXPECT_EQ(barCount(), 2);
}

TEST_F(Documents, BackgroundWorkGreysChangesAndClosingWaitsThroughItsMessage) {
    RunWithFile(ID_FILE_SAVE, m_folder / "ring.smp");
    // Takes the place of the fixture's recorder, so the worker's message comes up as a real box
    // that the script must answer.
    const ScopedMessageSink realBoxes(ShowMessageBox);
    const DialogScript fromWorker([&](DialogDriver& box) {
        EXPECT_EQ(Count(), 1);
        box.Answer(QMessageBox::Ok);
    });

    Frame().ChooseCommand(ID_SAMPLE_WORK);
    for (const int id : std::initializer_list<int>{ID_SAMPLE_RING, ID_SAMPLE_WORK, ID_FILE_SAVE, ID_FILE_NEW}) {
        EXPECT_FALSE(Frame().ChooseCommand(id)) << id;
    }
    EXPECT_TRUE(Frame().ChooseCommand(ID_VIEW_ZOOM_IN));
    // The worker writes its text file only after its message returns, so closing has to keep
    // answering the box and wait for the job; otherwise the document would go while the worker
    // still uses it.
    EXPECT_TRUE(Frame().ChooseCommand(ID_FILE_CLOSE));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(ReadFile(m_folder / "ring.smp.txt"), "ring.smp");
    EXPECT_FALSE(GetBackgroundActivity());
}

TEST_F(Documents, AToolBarComesBackWhereAndHowItWasLeft) {
    QMainWindow& window = Frame().GetWindow();
    const auto newest = [&] { return window.findChildren<QToolBar*>().last(); };
    // The first round finds no saved state and gets the defaults, top and shown; it then leaves
    // the bar hidden on the right, and the second round's new bar must load just that.
    for (const bool secondTime : {false, true}) {
        CKWToolBar bar;
        ASSERT_TRUE(bar.Create(Frame(), IDR_VIEW_TOOLBAR, "查看"));
        bar.LoadState("Sample\\ControlBar");
        EXPECT_EQ(window.toolBarArea(newest()), secondTime ? Qt::RightToolBarArea : Qt::TopToolBarArea);
        EXPECT_EQ(bar.IsShown(), !secondTime);

        window.addToolBar(Qt::RightToolBarArea, newest());
        bar.Show(false);
        bar.SaveState("Sample\\ControlBar");
    }
}

// Here the bad name is the first plug-in, the place of the design module, so Start itself must
// fail.
TEST(PlugIns, ALibraryThatIsNoModuleGivesAMessage) {
    for (const char* name : {"NoSuchPlugIn", "Foundation"}) {
        MessageRecorder messages;
        CKWApp app({name});
        EXPECT_FALSE(app.Start({}));
        EXPECT_THAT(messages.TakeTexts(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
