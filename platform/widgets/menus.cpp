#include "platform/widgets/menus.h"

#include <QActionGroup>
#include <QMenu>

#include "platform/widgets/command_map.h"

namespace {

QAction* AddEntry(QWidget& container, int id) {
    auto* entry = new QAction(&container);
    entry->setSeparator(id == ID_SEPARATOR);  // first, since a tool bar chooses the widget as it takes the entry
    container.addAction(entry);
    entry->setData(id);
    if (const CommandButton* button = FindCommandButton(id)) {
        entry->setIcon(QIcon(QString::fromStdString(button->icon)));
        entry->setText(QString::fromStdString(button->tip));
    }
    // Posted, because a command may take down the very menu or bar that it was chosen from.
    QObject::connect(entry, &QAction::triggered, [id] { PostCommand(id); });
    return entry;
}

void UpdateEntry(QAction& entry) {
    const CCmdUI ui = QueryCommand(GetCommandId(entry));
    entry.setEnabled(ui.IsEnabled());
    entry.setCheckable(ui.IsCheckable());
    entry.setChecked(ui.IsChecked());
    if (ui.IsRadio() && !entry.actionGroup()) {
        // Qt draws the round mark for the members of an exclusive group.
        auto* group = new QActionGroup(entry.parent());
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(&entry);
    }
}

}  // namespace

void AddMenuItems(QWidget& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        const QString text = QString::fromStdString(item.text);
        if (item.items.empty()) {
            QAction* entry = AddEntry(menu, item.id);
            entry->setText(text.section('\t', 0, 0));
            entry->setShortcut(QKeySequence(text.section('\t', 1)));
        } else {
            auto* popup = new QMenu(text, &menu);
            AddMenuItems(*popup, item.items);
            menu.addAction(popup->menuAction());
        }
    }
}

void AddToolButtons(QWidget& toolBar, const std::vector<int>& commandIds) {
    for (const int id : commandIds) AddEntry(toolBar, id);
}

int GetCommandId(const QAction& entry) { return entry.data().toInt(); }

void UpdateCommandEntries(const QWidget& container) {
    for (QAction* entry : container.actions()) {
        if (const QMenu* popup = entry->menu()) {
            UpdateCommandEntries(*popup);
        } else if (GetCommandId(*entry) != ID_SEPARATOR) {
            UpdateEntry(*entry);
        }
    }
}

void TrackPopupMenu(int menuId, const QPoint& screenPoint) {
    const std::vector<MenuItem>* resource = FindMenu(menuId);
    if (!resource || resource->empty()) return;
    QMenu popup;
    AddMenuItems(popup, resource->front().items);
    UpdateCommandEntries(popup);
    popup.exec(screenPoint);
}
