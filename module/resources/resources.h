#pragma once

#include "platform/widgets/resources.h"

/// The module's menus, tool bars and pictures. They are in the host's chain while the module is loaded.
const ModuleResources& GetModuleResources();
