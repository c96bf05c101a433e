#include <QApplication>
#include <gmock/gmock.h>

#include "platform/widgets/look.h"
#include "tests/support/sandbox.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // Listing needs no display.

    const Sandbox sandbox;
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    ApplyLookAndLanguage();
    return RUN_ALL_TESTS();
}
