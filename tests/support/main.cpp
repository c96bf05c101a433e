/*
 * Runs the tests without a `QApplication`, from the temporary working directory of `Sandbox`.
 */
#include <gmock/gmock.h>

#include "platform/foundation/file.h"
#include "tests/support/sandbox.h"

int main(int argc, char** argv) {
    LetWritesBeyondTheSizeLimitFail();
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    return RUN_ALL_TESTS();
}
