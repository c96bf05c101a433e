/*
 * Draws a result diagram over the finite-element model, all from the one description in
 * DrawPostResult. The screen replays it from a display list, which is reset when the
 * magnification, the model or the post setting changes; printing and measuring run it again on
 * canvases of their own.
 */
#include "platform/host/frame/fem_view.h"

#include "platform/host/document/fem_document.h"
#include "platform/host/drawing/bitmap_text.h"
#include "platform/host/drawing/gl_canvas.h"
#include "platform/host/drawing/measure.h"
#include "platform/host/drawing/painter_canvas.h"

namespace {

/// From the window's edges to the notice, in pixels.
constexpr double kNoticeMargin = 6;

}  // namespace

const CRuntimeClass CQZMeshView::kClass = CRuntimeClass::Of<CQZMeshView, CKWView>("CQZMeshView");
const CRuntimeClass CQZFem2dView::kClass = CRuntimeClass::Of<CQZFem2dView, CQZMeshView>("CQZFem2dView");

void CQZFem2dView::PostItemChanged() { dynamic_cast<CQZFem2dDoc&>(*GetDocument()).PostSettingChanged(); }

void CQZFem2dView::OnDraw(const tagKWDRAWSETTING& setting) {
    CQZMeshView::OnDraw(setting);
    // Which labels have room depends on the magnification.
    const double pixelSize = setting.viewport.pixelSize;
    // `exchange` stores the new size and returns the old one, so the list is reset only when the
    // zoom has changed; panning at one zoom reuses it.
    if (std::exchange(m_resultPixelSize, pixelSize) != pixelSize) m_resultList.Reset();
    m_resultList.Draw([&] {
        CKWGLCanvas canvas(setting);
        DrawPostResult(canvas);
    });
    // Outside the list, since it keeps to the corner as the drawing moves.
    CKWGLCanvas canvas(setting);
    WritePostNotice(canvas);
}

void CQZFem2dView::OnPrint(const tagKWDRAWSETTING& setting) {
    CQZMeshView::OnPrint(setting);
    CKWPainterCanvas canvas(setting);
    DrawPostResult(canvas);
    WritePostNotice(canvas);
}

void CQZFem2dView::WritePostNotice(CKWCanvas& canvas) const {
    const CString notice = GetPostNotice();
    if (notice.empty()) return;
    const KWRect extent = CKWGLBitmapTexts::Instance().GetExtent(notice);
    canvas.SetPen({.color = kRed});
    // Offsets the text by its own extent so that its edge, not its origin, keeps the margin: with
    // xmin = -1 and ymax = 12 the label goes to pixel (7, 18).
    canvas.Label(canvas.GetSetting().viewport.FromPixel({kNoticeMargin - extent.xmin, kNoticeMargin + extent.ymax}),
                 notice);
}

void CQZFem2dView::Describe(CKWCanvas& canvas) {
    CQZMeshView::Describe(canvas);
    DrawPostResult(canvas);
}

bool CQZFem2dView::ShowsSomethingNew() {
    CKWBoundsCanvas canvas(GetDocument()->GetDrawSetting());
    DrawPostResult(canvas);
    // Compares the old bounds with the new and stores the new in one step, so a second call with
    // an unchanged diagram returns false.
    return std::exchange(m_resultBounds, canvas.GetBounds()) != canvas.GetBounds();
}

void CQZFem2dView::OnUpdate(UpdateHint hint) {
    // Other hints leave the compiled diagram as it is.
    if (hint == UpdateHint::kRegenerate) m_resultList.Reset();
    CQZMeshView::OnUpdate(hint);
}

void CQZFem2dView::OnPostSettingChanged() {
    m_resultList.Reset();
    KWUpdateWindow();
}
