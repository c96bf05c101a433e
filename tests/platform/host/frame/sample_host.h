/*
 * Starts the host, waits for its window and runs the ring command, so that each test begins with a
 * modified document. Tests issue commands through m_app and reach the frame, view and document by
 * way of CSampleDoc::frame, which is set only once a sample document has shown its bars.
 */
#pragma once

#include <QMainWindow>
#include <QTest>
#include <gmock/gmock.h>

#include "platform/host/frame/application.h"
#include "platform/host/frame/commands.h"
#include "tests/platform/host/frame/sample_module.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

/// The host on the screen, with a new document of the sample module that holds the ring.
class SampleHost : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_app.Start({}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame().GetWindow()));
        m_app.RunCommand(ID_SAMPLE_RING);
    }

    CKWMainFrame& Frame() { return *CSampleDoc::frame; }
    CKWView& View() { return *Frame().GetActiveView(); }
    CSampleDoc& Document() { return static_cast<CSampleDoc&>(*Frame().GetActiveDocument()); }

    void RunWithFile(int command, const std::filesystem::path& path) {
        const DialogScript script([&](DialogDriver& dialog) { dialog.ChooseFile(path); });
        m_app.RunCommand(command);
    }

    TempDirectory m_folder;
    // Declared before m_app, so it is recording before the app is built and until after it is
    // destroyed.
    MessageRecorder m_messages;
    CKWApp m_app{{"SampleModule", "NoSuchPlugIn"}};
};
