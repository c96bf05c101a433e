// The real host with the real plug-ins, in the test's own process. Link ShellTestSupport, in a GUI test.
#pragma once

#include <stdexcept>

#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <gmock/gmock.h>

#include "module/resources/commands.h"
#include "module/shell/view.h"
#include "platform/host/frame/application.h"
#include "platform/host/frame/commands.h"
#include "platform/widgets/tree_ctrl.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/example_ring.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

/// Starts on the screen with a new document.
class LiningHost : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_app.Start({}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&MainWindow()));
    }

    static QMainWindow& MainWindow() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<QMainWindow*>(window)) return *main;
        }
        throw std::logic_error("no main window");
    }

    /// The window of the tree that shows `item`.
    static QTreeView& TreeShowing(HTREEITEM item) {
        for (QTreeView* window : MainWindow().findChildren<QTreeView*>()) {
            if (window->model() == item->model()) return *window;
        }
        throw std::logic_error("no tree shows the item");
    }

    /// The view of the active document. Each document here has one.
    CQZInterPellunSTView& View() {
        return dynamic_cast<CQZInterPellunSTView&>(*CKWView::GetViews(*g_GetActiveDocument()).front());
    }
    CQZInterPellunSTDoc& Document() { return View().GetLiningDocument(); }
    CKWProfOrnModel& Model() { return Document().GetModel(); }

    void Run(int command) { m_app.RunCommand(command); }

    /// Runs a command that opens a modal dialog. The dialog is cancelled if the script leaves it open.
    void Run(int command, std::function<void(DialogDriver&)> script) {
        const DialogScript running(std::move(script));
        Run(command);
    }

    /// Runs a command and confirms its dialog as it opens.
    void Confirm(int command) { Run(command, &DialogDriver::Ok); }

    /// Makes the document the example, saved as "ring.vqs" in `m_folder`.
    void MakeExample() {
        BuildExampleRing(Document());
        ASSERT_TRUE(Document().OnSaveDocument(m_folder / "ring.vqs"));
    }

    void SolveExample() {
        MakeExample();
        Run(ID_ANALYSE);
        ASSERT_THAT(m_messages.TakeTexts(), testing::ElementsAre("计算完成！"));
    }

    TempDirectory m_folder;
    MessageRecorder m_messages;
    CKWApp m_app{{"Sorvik", "QZDxf"}};
};
