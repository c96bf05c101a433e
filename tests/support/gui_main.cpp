#include <dlfcn.h>

#include <QApplication>
#include <gmock/gmock.h>

#include "platform/widgets/look.h"
#include "tests/support/sandbox.h"

namespace {

/// Mesa's software driver keeps 112 bytes for good. They count as leaked once the driver is unloaded with the display.
void KeepOpenGLDriverLoaded() { dlopen("libgallium_dri.so", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE); }

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // Listing needs no display.

    const Sandbox sandbox;
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    ApplyLookAndLanguage();
    const int status = RUN_ALL_TESTS();
    KeepOpenGLDriverLoaded();
    return status;
}
