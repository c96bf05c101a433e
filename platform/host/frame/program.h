#pragma once

#include "platform/host/frame/application.h"

/// The program from start to exit: `pellun [FILE] [--command ID]...`. Returns its exit status.
///
/// With any `--command` it runs unattended (see `UnattendedMode`): it opens FILE, runs the commands in turn and exits,
/// with status 0 when no error was shown and 1 otherwise. It saves only what a command saves.
int RunProgram(int argc, char** argv, const PlugInNames& plugIns);
