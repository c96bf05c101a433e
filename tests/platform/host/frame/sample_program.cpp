/*
 * Runs the host program with SampleModule and QZDxf as its plug-ins.
 */
#include "platform/foundation/file.h"
#include "platform/host/frame/program.h"

int main(int argc, char** argv) {
    LetWritesBeyondTheSizeLimitFail();
    return RunProgram(argc, argv, {"SampleModule", "QZDxf"});
}
