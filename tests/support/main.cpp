#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    return RUN_ALL_TESTS();
}
