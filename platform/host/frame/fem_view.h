// The views of the finite-element modules.
#pragma once

#include "platform/host/drawing/gl.h"
#include "platform/host/frame/view.h"

/// The view of a `CQZMeshDoc`. Nodes, elements and boundary objects draw themselves like any other object.
class CQZMeshView : public CKWView {
public:
    DECLARE_RUNTIME_CLASS
};

/// The view of a `CQZFem2dDoc`: it draws a result diagram over the model, and keeps it in a display list.
class CQZFem2dView : public CQZMeshView {
public:
    DECLARE_RUNTIME_CLASS

    /// Another result is to be shown, in all views of the document. They ask `DrawPostResult` when they next paint,
    /// so the choice may be stored after this call. A diagram that differs from the last one is fitted.
    void PostItemChanged();

    void OnDraw(const tagKWDRAWSETTING& setting) override;
    void OnPrint(const tagKWDRAWSETTING& setting) override;

protected:
    /// Draws the chosen diagram, if any, with lines and labels. The one description serves the display list, printing
    /// and fitting, so it must go through `canvas` and not straight to OpenGL.
    virtual void DrawPostResult(CKWCanvas& /*canvas*/) {}
    /// A line that the view writes in red in its top left corner, over the drawing and at any zoom; none when empty.
    virtual CString GetPostNotice() const { return {}; }

    void Describe(CKWCanvas& canvas) override;
    bool ShowsSomethingNew() override;
    void OnUpdate(UpdateHint hint) override;
    void OnPostSettingChanged() override;

private:
    void WritePostNotice(CKWCanvas& canvas) const;

    CKWDisplayList m_resultList;
    double m_resultPixelSize = 0;  ///< the one that the list was compiled for
    KWRect m_resultBounds;
};
