#pragma once

#include <map>
#include <vector>

#include "platform/widgets/resources.h"

/// The main menu, and the context menus of the drawing and the workspace tree.
std::map<int, std::vector<MenuItem>> MakeMenus();
