/*
 * Checks which string table supplies the text of a message, and that a worker thread can show one
 * while a question is open.
 */
#include "platform/foundation/message.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/foundation/string_table.h"
#include "tests/support/message_recorder.h"

TEST(Message, TextsComeFromTheNewestTableThatHasThem) {
    MessageRecorder recorder;
    const StringTable host{{1, "host 1"}, {2, "host 2"}};
    {
        const StringTable plugIn{{2, "plug-in 2"}};
        AfxMessageBox(1, Severity::kError);
        AfxMessageBox(2, Severity::kError);
    }
    AfxMessageBox(2, Severity::kError);
    EXPECT_THAT(recorder.TakeTexts(), testing::ElementsAre("host 1", "plug-in 2", "host 2"));
}

TEST(Message, AWorkerGetsThroughWhileAQuestionIsOpen) {
    Answer workersAnswer = Answer::kCancel;
    const ScopedMessageSink sink([&](const Message& message) {
        if (message.buttons == Buttons::kOk) return Answer::kOk;
        // The join keeps the question open until the worker has its answer. The worker's message
        // enters this sink a second time and leaves by the line above, so a lock held around the
        // sink would block both threads for ever.
        std::jthread([&] { workersAnswer = AfxMessageBox("done", Severity::kInformation); }).join();
        return Answer::kNo;
    });
    EXPECT_EQ(AfxMessageBox("go on?", Severity::kWarning, Buttons::kYesNo), Answer::kNo);
    EXPECT_EQ(workersAnswer, Answer::kOk);
}
