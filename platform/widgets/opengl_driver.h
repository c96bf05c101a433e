#pragma once

#include <dlfcn.h>

/// Mesa's software driver keeps some memory for good, which counts as leaked once the driver is unloaded with the
/// display. Call this after OpenGL has been used, and before the QApplication goes.
inline void KeepOpenGLDriverLoaded() { dlopen("libgallium_dri.so", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE); }
