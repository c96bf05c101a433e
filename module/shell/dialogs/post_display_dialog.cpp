#include "module/shell/dialogs/post_display_dialog.h"

#include "platform/widgets/common_dialogs.h"

Fields CDlgPostDisplaySetting::DeclareFields() {
    const auto members = [this](NumberRef choice, std::vector<RadioChoice> choices) -> Field {
        return Radios(choice, choices).CountedFrom(1).OnChange([this] { OnPositionOrType(); });
    };
    const auto scale = [this](int id, const char* label, float& value, bool& typed) -> Field {
        return Number(id, label, "", value).Range(-1e9, 1e9).OnChange([this, &typed] { OnScaleChanged(typed); });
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
        scale(IDC_DISPLACEMENT_SCALE, "位移显示比例:", m_doc.m_fDisplacementScale, m_doc.m_bDisplacementScaleTyped),
        scale(IDC_FORCE_SCALE, "内力显示比例:", m_doc.m_fForceScale, m_doc.m_bForceScaleTyped),
        color(IDC_DISPLACEMENT_COLOR, IDC_CHOOSE_DISPLACEMENT_COLOR, "位移显示颜色:", m_doc.m_crDisplacementColor),
        color(IDC_FORCE_COLOR, IDC_CHOOSE_FORCE_COLOR, "内力显示颜色:", m_doc.m_crForceColor),
        Radios(m_doc.m_nPostNodeOption,
               {{IDC_LABEL_EXTREMES, "仅显示内力极值处节点的内力"}, {IDC_LABEL_ALL, "显示全部节点的内力"}})
            .OnChange([this] { OnLabelOption(); }),
    };
}

void CDlgPostDisplaySetting::OnInitDialog() { FitTypeToPosition(); }

void CDlgPostDisplaySetting::FitTypeToPosition() {
    const bool betweenRings = m_doc.m_nPostPosition >= RingPosition::kBetweenAB;
    if (betweenRings != (m_doc.m_nPostMemberType == MemberKind::kBolt)) {
        m_doc.m_nPostMemberType = betweenRings ? MemberKind::kBolt : MemberKind::kSegment;
    }
    Enable({IDC_SEGMENTS, IDC_JOINTS}, !betweenRings);
    Enable(IDC_BOLTS, betweenRings);
    UpdateData(false);
}

void CDlgPostDisplaySetting::OnPositionOrType() {
    if (!UpdateData()) return;
    FitTypeToPosition();
    Apply(UpdateHint::kRedraw);
}

void CDlgPostDisplaySetting::OnScaleChanged(bool& typed) {
    if (!TryUpdateData()) return;
    typed = true;
    Apply(UpdateHint::kRegenerate);
}

void CDlgPostDisplaySetting::OnColor(COLORREF& color) {
    color = ChooseColor(color, GetWindow()).value_or(color);
    UpdateData(false);
    Apply(UpdateHint::kRedraw);
}

void CDlgPostDisplaySetting::OnLabelOption() {
    if (UpdateData()) Apply(UpdateHint::kRedraw);
}

void CDlgPostDisplaySetting::Apply(UpdateHint hint) {
    m_doc.PostSettingChanged();
    m_doc.UpdateDisplay(hint);
}
