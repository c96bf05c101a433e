#pragma once

#include "module/shell/document.h"
#include "platform/widgets/dialog.h"

/// Chooses the ring, the members, the labels, the scales and the colours of the diagrams. It is modeless, and every
/// change shows at once.
class CDlgPostDisplaySetting : public CDialog {
public:
    enum : int {
        IDC_RING_A = 13279,
        IDC_RING_B,
        IDC_RING_C,
        IDC_BETWEEN_AB,
        IDC_BETWEEN_BC,
        IDC_SEGMENTS,
        IDC_JOINTS,
        IDC_BOLTS,
        IDC_DISPLACEMENT_COLOR,
        IDC_FORCE_COLOR,
        IDC_CHOOSE_DISPLACEMENT_COLOR,
        IDC_CHOOSE_FORCE_COLOR,
        IDC_DISPLACEMENT_SCALE = 13292,
        IDC_FORCE_SCALE,
        IDC_LABEL_ALL = 13635,
        IDC_LABEL_EXTREMES,
    };

    /// The dialog goes with `view`, the window of one of the document's views.
    CDlgPostDisplaySetting(CQZInterPellunSTDoc& doc, QWidget* view) : CDialog("计算模型", view), m_doc(doc) {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;

    void OnPositionOrType();
    /// From then on the diagrams keep to the scale as typed.
    void OnScaleChanged(bool& typed);
    void OnColor(COLORREF& color);
    void OnLabelOption();
    /// Between two rings there are only bolts, and within a ring none.
    void FitTypeToPosition();
    void Apply(UpdateHint hint);

    CQZInterPellunSTDoc& m_doc;
};
