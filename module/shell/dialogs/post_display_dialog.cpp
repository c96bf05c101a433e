#include "module/shell/dialogs/post_display_dialog.h"

#include <QLabel>

#include "module/shell/view.h"
#include "platform/widgets/common_dialogs.h"
#include "platform/widgets/qt_conversions.h"

namespace {

/// Beyond this a diagram reaches so far past the view that it shows as lines through the ring's centre.
constexpr double kLargestScale = 1e9;

using Dlg = CDlgPostDisplaySetting;

constexpr std::pair<int, RingPosition> kPositions[] = {{Dlg::IDC_RING_B, RingPosition::kRingB},
                                                       {Dlg::IDC_RING_A, RingPosition::kRingA},
                                                       {Dlg::IDC_RING_C, RingPosition::kRingC},
                                                       {Dlg::IDC_BETWEEN_AB, RingPosition::kBetweenAB},
                                                       {Dlg::IDC_BETWEEN_BC, RingPosition::kBetweenBC}};
constexpr std::pair<int, MemberKind> kMemberKinds[] = {{Dlg::IDC_SEGMENTS, MemberKind::kSegment},
                                                       {Dlg::IDC_JOINTS, MemberKind::kJoint},
                                                       {Dlg::IDC_BOLTS, MemberKind::kBolt}};
/// The radios, which are bound to the document.
const std::initializer_list<int> kChoiceIds = {
    Dlg::IDC_RING_A,   Dlg::IDC_RING_B, Dlg::IDC_RING_C, Dlg::IDC_BETWEEN_AB, Dlg::IDC_BETWEEN_BC,
    Dlg::IDC_SEGMENTS, Dlg::IDC_JOINTS, Dlg::IDC_BOLTS,  Dlg::IDC_LABEL_ALL,  Dlg::IDC_LABEL_EXTREMES};

}  // namespace

CDlgPostDisplaySetting::CDlgPostDisplaySetting(CQZInterPellunSTDoc& doc, QWidget* view)
    : CDialog("计算模型", view),
      m_doc(doc),
      m_scales{{
          {IDC_DISPLACEMENT_SCALE, "位移显示比例", doc.m_fDisplacementScale, doc.m_fDisplacementScale,
           doc.m_bDisplacementScaleTyped},
          {IDC_FORCE_SCALE, "内力显示比例", doc.m_fForceScale, doc.m_fForceScale, doc.m_bForceScaleTyped},
      }} {}

Fields CDlgPostDisplaySetting::DeclareFields() {
    const auto members = [this](NumberRef choice, std::vector<RadioChoice> choices) -> Field {
        return Radios(choice, choices).CountedFrom(1).OnChange([this] { OnPositionOrType(); });
    };
    const auto scaleField = [this](Scale& scale) -> Field {
        return Number(scale.id, std::string(scale.label) + ":", "", scale.typed)
            .Range(0, kLargestScale)
            .OnChange([this, &scale] { OnScaleChanged(scale); })
            .OnKillFocus([this, &scale] { OnScaleEditEnded(scale); });
    };
    const auto color = [this](int swatchId, int buttonId, const char* label, COLORREF& value) {
        return Row({Swatch(swatchId, label, value), Button(buttonId, "...", [this, &value] { OnColor(value); })});
    };

    return {
        Row({
            Group("位置", {members(m_doc.m_nPostPosition, {{IDC_RING_B, "B环"},
                                                           {IDC_RING_A, "A环"},
                                                           {IDC_RING_C, "C环"},
                                                           {IDC_BETWEEN_AB, "A-B环间"},
                                                           {IDC_BETWEEN_BC, "B-C环间"}})}),
            Group("类型", {members(m_doc.m_nPostMemberType,
                                   {{IDC_SEGMENTS, "管片"}, {IDC_JOINTS, "管片接头"}, {IDC_BOLTS, "纵向螺栓"}})}),
        }),
        scaleField(m_scales[0]),
        scaleField(m_scales[1]),
        Label("", IDC_SCALE_NOTE),
        color(IDC_DISPLACEMENT_COLOR, IDC_CHOOSE_DISPLACEMENT_COLOR, "位移显示颜色:", m_doc.m_crDisplacementColor),
        color(IDC_FORCE_COLOR, IDC_CHOOSE_FORCE_COLOR, "内力显示颜色:", m_doc.m_crForceColor),
        Radios(m_doc.m_nPostNodeOption,
               {{IDC_LABEL_EXTREMES, "仅显示内力极值处节点的内力"}, {IDC_LABEL_ALL, "显示全部节点的内力"}})
            .OnChange([this] { OnLabelOption(); }),
    };
}

void CDlgPostDisplaySetting::OnInitDialog() {
    // The note wraps within the dialog's width rather than widen it at each keystroke.
    GetWindow()->findChild<QLabel*>(ControlName(IDC_SCALE_NOTE))->setWordWrap(true);
    UpdateData(false);
    ShowWhatIsDrawn();
}

void CDlgPostDisplaySetting::ShowWhatIsDrawn() {
    FitChoicesToResults();
    ShowScaleNote();
}

void CDlgPostDisplaySetting::FitChoicesToResults() {
    const CBeamFEMPost* results = m_doc.GetResults();
    m_doc.FitToResults(results);
    for (const auto& [id, ring] : kPositions) Enable(id, PostDisplay::CanShow(results, ring));
    for (const auto& [id, kind] : kMemberKinds) Enable(id, PostDisplay::CanShow(results, m_doc.m_nPostPosition, kind));
    UpdateFields(kChoiceIds, false);
}

void CDlgPostDisplaySetting::OnPositionOrType() {
    if (!ReadControls()) return;
    FitChoicesToResults();
    Apply(UpdateHint::kRedraw);
}

void CDlgPostDisplaySetting::OnOK() {
    if (ReadControls()) CDialog::OnOK();
}

bool CDlgPostDisplaySetting::ReadControls() {
    for (const Scale& scale : m_scales) {
        if (const std::optional<std::string> fault = FindScaleFault(scale)) {
            // The radios are bound to the document, which has not taken the click.
            UpdateFields(kChoiceIds, false);
            return Refuse(scale.id, *fault);
        }
    }
    return UpdateData();
}

void CDlgPostDisplaySetting::OnScaleChanged(Scale& scale) {
    const float drawn = scale.inDocument;
    const bool wasTyped = scale.isTyped;
    if (FindScaleFault(scale)) {
        scale.inDocument = scale.valueBeforeEdit;
        scale.isTyped = scale.typedBeforeEdit;
    } else {
        UpdateFields({scale.id});
        scale.inDocument = scale.typed;
        scale.isTyped = true;
    }
    ShowScaleNote();  // once the scale is settled, since the note names the one that is drawn
    if (scale.inDocument != drawn || scale.isTyped != wasTyped) Apply(UpdateHint::kRegenerate);
}

void CDlgPostDisplaySetting::OnScaleEditEnded(Scale& scale) {
    scale.valueBeforeEdit = scale.inDocument;
    scale.typedBeforeEdit = scale.isTyped;
}

std::optional<std::string> CDlgPostDisplaySetting::FindScaleFault(const Scale& scale) const {
    const std::optional<double> typed = ParseDouble(GetText(scale.id));
    if (!typed || *typed > kLargestScale) return Format("“%s”应大于 0 且不大于 %.0f。", scale.label, kLargestScale);
    // The document keeps a float, which the range keeps finite, and in which a positive number below the least is 0.
    if (*typed <= 0 || static_cast<float>(*typed) == 0) return Format("“%s”应大于0。", scale.label);
    return std::nullopt;
}

std::optional<double> CDlgPostDisplaySetting::FindDrawnScale(const Scale& scale) const {
    // The displacement scale is that of the displacements, the force scale that of the forces and the reactions.
    const bool drawsDisplacements = m_doc.m_nPostFamily == ResultFamily::kDisplacement;
    if (drawsDisplacements != (&scale.inDocument == &m_doc.m_fDisplacementScale)) return std::nullopt;
    return CQZInterPellunSTView::FindDrawnScale(m_doc);
}

void CDlgPostDisplaySetting::ShowScaleNote() {
    std::string note;
    const auto add = [&note](const std::string& line) { note += (note.empty() ? "" : "\n") + line; };
    for (const Scale& scale : m_scales) {
        // A scale fitted to the ring is named to three digits, one that is drawn as it stands as the document has it.
        const std::optional<double> drawn = FindDrawnScale(scale);
        const bool fitted = drawn && *drawn != scale.inDocument;
        const std::string named = fitted ? Format("%.3g", *drawn) : Format("%g", scale.inDocument);
        if (const std::optional<std::string> fault = FindScaleFault(scale)) {
            add(*fault + Format("图中仍按 %s 显示。", named));
        } else if (fitted) {
            add(Format("“%s”未经输入，图中按适合衬砌环的 %s 显示。", scale.label, named));
        }
    }
    SetText(IDC_SCALE_NOTE, note);
}

void CDlgPostDisplaySetting::OnColor(COLORREF& color) {
    color = ChooseColor(color, GetWindow()).value_or(color);
    // The swatches alone: a scale that is being typed stays as it stands.
    UpdateFields({IDC_DISPLACEMENT_COLOR, IDC_FORCE_COLOR}, false);
    Apply(UpdateHint::kRedraw);
}

void CDlgPostDisplaySetting::OnLabelOption() {
    if (ReadControls()) Apply(UpdateHint::kRedraw);
}

void CDlgPostDisplaySetting::Apply(UpdateHint hint) {
    m_doc.PostSettingChanged();
    m_doc.UpdateDisplay(hint);
    ShowScaleNote();  // Another ring or other members may be fitted at another scale.
}
