#pragma once

#include <vector>

#include "platform/widgets/resources.h"

class QAction;
class QPoint;
class QWidget;

/// Appends entries to a menu or a menu bar. Choosing one posts its command.
void AddMenuItems(QWidget& menu, const std::vector<MenuItem>& items);

/// Appends a button for each command id to a tool bar. Pressing one posts its command.
void AddToolButtons(QWidget& toolBar, const std::vector<int>& commandIds);

/// The command of an entry made by the two functions above; ID_SEPARATOR for any other.
int GetCommandId(const QAction& entry);

/// Greys and marks the entries of a menu, menu bar or tool bar as the update handlers say.
void UpdateCommandEntries(const QWidget& container);

/// Pops up the first submenu of a menu resource at a point of the screen.
void TrackPopupMenu(int menuId, const QPoint& screenPoint);
