/*
 * Takes a command id to the object that handles it. The router in g_router supplies the route, and
 * the first target with a handler for the id runs it. ChooseCommand runs only what QueryCommand
 * reports as enabled, SendCommand skips that check, and PostCommand queues a ChooseCommand on Qt's
 * event loop.
 */
#include "platform/widgets/command_map.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

CCommandRouter* g_router = nullptr;
int g_postedCount = 0;

bool RunOnRoute(CCommandRouter& router, int id) {
    return std::ranges::any_of(router.GetCommandRoute(), [id](CCmdTarget* target) { return target->OnCommand(id); });
}

}  // namespace

bool CCmdTarget::OnCommand(int id) {
    const auto entry = m_handlers.find(id);
    if (entry == m_handlers.end()) return false;
    // Set before the call, so that a handler mapped to several ids can tell which one it serves.
    m_currentCommand = id;
    const Handler handler = entry->second;  // a command may destroy its own target
    handler();
    return true;
}

bool CCmdTarget::OnUpdateCommand(CCmdUI& ui) {
    const auto entry = m_updateHandlers.find(ui.GetID());
    if (entry == m_updateHandlers.end()) return false;
    entry->second(ui);
    return true;
}

void CCmdTarget::MapCommand(int id, Handler handler) { m_handlers[id] = std::move(handler); }

void CCmdTarget::MapUpdate(int id, UpdateHandler handler) { m_updateHandlers[id] = std::move(handler); }

CCommandRouter::CCommandRouter() : m_previous(std::exchange(g_router, this)) {}

// Puts back the router that this one replaced, so routers must be destroyed in the reverse order
// of their construction.
CCommandRouter::~CCommandRouter() { g_router = m_previous; }

CCmdUI CCommandRouter::QueryCommand(int id) {
    const std::vector<CCmdTarget*> route = GetCommandRoute();
    CCmdUI ui(id);
    for (CCmdTarget* target : route) {
        if (target->OnUpdateCommand(ui)) break;
    }
    // An update handler cannot enable a command that no target on the route handles.
    if (std::ranges::none_of(route, [id](const CCmdTarget* target) { return target->HandlesCommand(id); })) {
        ui.Enable(false);
    }
    return ui;
}

bool CCommandRouter::ChooseCommand(int id) { return QueryCommand(id).IsEnabled() && RunOnRoute(*this, id); }

bool SendCommand(int id) { return g_router && RunOnRoute(*g_router, id); }

void PostCommand(int id) {
    if (!g_router || !QCoreApplication::instance()) return;
    ++g_postedCount;
    const auto choose = [id] {
        // Lowered first, so a running command does not count itself as posted.
        --g_postedCount;
        if (g_router) g_router->ChooseCommand(id);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), choose, Qt::QueuedConnection);
}

bool HasPostedCommands() { return g_postedCount > 0; }

CCmdUI QueryCommand(int id) {
    if (g_router) return g_router->QueryCommand(id);
    CCmdUI ui(id);
    ui.Enable(false);
    return ui;
}
