// The host's own actions.
#pragma once

#include "platform/host/frame/action.h"

/// Moves or zooms the picture with the left button.
class CKWNavigateAction final : public CKWAction {
public:
    enum class Mode { kPan, kZoomDynamic, kZoomWindow };

    explicit CKWNavigateAction(Mode mode) : m_mode(mode) {}

    bool Init(CKWView& view, CKWAction* previous) override;
    void OnLButtonDown(const KWClick& click) override;

private:
    Mode m_mode;
};

/// Asks on the command line how to zoom.
class CKWZoomAction final : public CKWAction {
public:
    bool Init(CKWView& view, CKWAction* previous) override;
    void OnInput(const CString& line) override;
};

/// Lets the user pick the objects whose properties are to be shown.
class CKWPropertiesAction final : public CKWSelectAction {
public:
    bool Init(CKWView& view, CKWAction* previous) override;
    void OnSelectionDone() override;
};
