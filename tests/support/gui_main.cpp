/*
 * Runs the GUI tests in a `Sandbox`, with one `QApplication` for them all.
 */
#include <QApplication>
#include <gmock/gmock.h>

#include "platform/foundation/file.h"
#include "platform/widgets/look.h"
#include "platform/widgets/opengl_driver.h"
#include "tests/support/sandbox.h"

int main(int argc, char** argv) {
    LetWritesBeyondTheSizeLimitFail();
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // Listing needs no display.

    // Sets the environment before Qt starts and reads it.
    const Sandbox sandbox;
    // Qt heeds this only if it is set before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    ApplyLookAndLanguage();
    const int status = RUN_ALL_TESTS();
    KeepOpenGLDriverLoaded();
    return status;
}
