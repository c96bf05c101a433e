#pragma once

#include <memory>
#include <vector>

#include "platform/widgets/control.h"

/// Makes the controls of a container's fields, appends them to `controls` in tab order and returns
/// the widget that lays them out. Buttons meant for the button row are made but not placed.
QWidget* LayOutFields(const Field& container, std::vector<std::unique_ptr<Control>>& controls);
