#pragma once

#include <memory>

#include "platform/foundation/text.h"

class CKWMainFrame;
class QToolBar;

/// A tool bar of the main window. It leaves the window when it is destroyed, which must be before the window is.
class CKWToolBar {
public:
    CKWToolBar();
    ~CKWToolBar();

    /// Makes the bar from a tool-bar resource and docks it behind the others. False when no module has the resource.
    bool Create(CKWMainFrame& frame, int resourceId, const CString& caption);

    // The others do nothing for a bar that was not created.
    void DockLeftOf(const CKWToolBar& other);
    void Show(bool show);
    bool IsShown() const;

    /// The side of the window at which the bar is docked, and whether it is shown, in a section of the profile.
    void LoadState(const CString& section);
    void SaveState(const CString& section) const;

private:
    std::unique_ptr<QToolBar> m_bar;
};
