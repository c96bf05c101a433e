#pragma once

#include <array>
#include <optional>
#include <string>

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
        IDC_SCALE_NOTE = 13294,
        IDC_LABEL_ALL = 13635,
        IDC_LABEL_EXTREMES,
    };

    /// The dialog goes with `view`, the window of one of the document's views.
    CDlgPostDisplaySetting(CQZInterPellunSTDoc& doc, QWidget* view);

    /// Offers the positions and members that the document's results have, and names the scales that are drawn.
    void ShowWhatIsDrawn();

private:
    /// A scale's field and the document's value that it sets.
    struct Scale {
        int id;
        const char* label;
        float typed;
        float& inDocument;
        bool& isTyped;
        /// The document's value and flag from before the edit in the field, which a text that is refused brings back:
        /// on the way to "1e150" the scale was 10 at "1e1", and that must not stay.
        float valueBeforeEdit = inDocument;
        bool typedBeforeEdit = isTyped;
    };

    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnOK() override;

    void OnPositionOrType();
    /// Reads the controls once the scales are as the diagrams take them. Else the choices show again what is drawn,
    /// and the first scale at fault is named.
    bool ReadControls();
    /// An acceptable scale reaches the diagrams, which from then on keep to it as typed. Any other gives them back the
    /// scale from before the edit, and the note below the fields says why.
    void OnScaleChanged(Scale& scale);
    void OnScaleEditEnded(Scale& scale);
    /// Why the scale's text cannot be drawn to, in the words of a message; nothing when it can. A scale of 0 or
    /// below, or one that the document would keep as 0, would lay the diagram onto the ring or mirror it, against the
    /// signs of its labels.
    std::optional<std::string> FindScaleFault(const Scale& scale) const;
    /// The scale at which the shown diagram is drawn, when it is drawn at this one.
    std::optional<double> FindDrawnScale(const Scale& scale) const;
    /// Names the scale that is drawn, where it is not the one in the field.
    void ShowScaleNote();
    void OnColor(COLORREF& color);
    void OnLabelOption();
    /// Only what the results have can be chosen, and a choice of what they lack gives way.
    void FitChoicesToResults();
    void Apply(UpdateHint hint);

    CQZInterPellunSTDoc& m_doc;
    std::array<Scale, 2> m_scales;
};
