#include "platform/host/frame/program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, {"SampleModule", "QZDxf"}); }
