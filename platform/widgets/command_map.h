#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "platform/foundation/object.h"

/// How the menu entry or button of one command looks; an update handler fills it in.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_id(id) {}

    int GetID() const { return m_id; }
    void Enable(bool enabled) { m_enabled = enabled; }
    void SetCheck(bool checked) { m_checked = checked; }
    /// Like SetCheck, with the mark of one choice among several.
    void SetRadio(bool chosen) {
        m_checked = chosen;
        m_radio = true;
    }

    bool IsEnabled() const { return m_enabled; }
    bool IsCheckable() const { return m_checked.has_value(); }
    bool IsChecked() const { return m_checked.value_or(false); }
    bool IsRadio() const { return m_radio; }

private:
    int m_id;
    bool m_enabled = true;
    std::optional<bool> m_checked;
    bool m_radio = false;
};

/// An object that handles commands. It fills its map in its constructor; a later entry for an id
/// replaces an earlier one, so a derived class overrides its base.
///
///     MapCommand(ID_SHOW_NODES, &CMyDoc::OnShowNodes);
///     MapUpdate(ID_SHOW_NODES, [this](CCmdUI& ui) { ui.SetCheck(m_showNodes); });
class CCmdTarget : public CObject {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    bool HandlesCommand(int id) const { return m_handlers.contains(id); }
    /// Runs the handler of `id`; false when there is none.
    bool OnCommand(int id);
    /// Runs the update handler of the command; false when there is none.
    bool OnUpdateCommand(CCmdUI& ui);

protected:
    /// The command whose handler was entered last.
    int GetCurrentCommand() const { return m_currentCommand; }

    void MapCommand(int id, Handler handler);
    void MapUpdate(int id, UpdateHandler handler);

    template <class Target>
    void MapCommand(int id, void (Target::*handler)()) {
        MapCommand(id, std::bind_front(handler, static_cast<Target*>(this)));
    }
    template <class Target>
    void MapCommand(std::initializer_list<int> ids, void (Target::*handler)()) {
        for (const int id : ids) MapCommand(id, handler);
    }
    template <class Target>
    void MapUpdate(int id, void (Target::*handler)(CCmdUI&)) {
        MapUpdate(id, std::bind_front(handler, static_cast<Target*>(this)));
    }

private:
    std::map<int, Handler> m_handlers;
    std::map<int, UpdateHandler> m_updateHandlers;
    int m_currentCommand = 0;
};

/// The way commands take through the program. The newest router is the one in charge: the main
/// window, or a test's own when it works without one.
class CCommandRouter {
public:
    CCommandRouter();
    CCommandRouter(const CCommandRouter&) = delete;
    CCommandRouter& operator=(const CCommandRouter&) = delete;
    virtual ~CCommandRouter();

    /// The targets that are asked in turn: view, document, frame.
    virtual std::vector<CCmdTarget*> GetCommandRoute() = 0;
    /// The look of a command's entry; one that nobody handles is greyed.
    virtual CCmdUI QueryCommand(int id);
    /// Runs a command as the user's choice; false when it is greyed.
    virtual bool ChooseCommand(int id);

private:
    CCommandRouter* m_previous;
};

/// Runs a command now, whether or not its entry is greyed; false when nobody handles it.
bool SendCommand(int id);

/// Runs a command as if the user chose it, once the current event has been handled.
void PostCommand(int id);
bool HasPostedCommands();

/// The look of a command's entry, as the router in charge gives it.
CCmdUI QueryCommand(int id);
