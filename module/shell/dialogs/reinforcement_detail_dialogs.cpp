/*
 * Lays out and fills two dialogs that present a finished section check: one for the steel with its
 * ratios, one for the crack resistance and crack width. Nothing is designed or checked here; both
 * dialogs read their own copy of the `SectionCheck`. Figures bound in `DeclareFields` come
 * straight from that copy, while the `Output` fields stay without a value until `OnInitDialog`
 * writes their texts through `SectionCheckTexts`.
 */
#include "module/shell/dialogs/reinforcement_detail_dialogs.h"

#include "module/shell/dialogs/section_check_texts.h"

Fields CDlgPeijinDetail::DeclareFields() {
    // The number fields bind to members, so this refers to the dialog's own copy of the check,
    // which lives as long as the fields do. A local copy would leave them dangling.
    PeijinResult& design = m_check.design;
    return {
        Row({
            Group("受拉钢筋",
                  {
                      Output(IDC_TENSION_STEEL, "受拉筋A<sub>g</sub>:", "mm<sup>2</sup>"),
                      Output(IDC_TENSION_RATIO, "受拉ρ:", "%"),
                      Number(IDC_MIN_TENSION_RATIO, "受拉ρ<sub>min</sub>:", "%", design.ratioMin).ReadOnly(),
                      Output(IDC_TENSION_VERDICT, "受拉钢筋配筋率:"),
                  }),
            Group("受压钢筋",
                  {
                      Output(IDC_COMPRESSION_STEEL, "受压筋A<sub>g</sub>':", "mm<sup>2</sup>"),
                      Output(IDC_COMPRESSION_RATIO, "受压ρ':", "%"),
                      Number(IDC_MIN_COMPRESSION_RATIO, "受压ρ'<sub>min</sub>:", "%", design.ratioMin2).ReadOnly(),
                      Output(IDC_COMPRESSION_VERDICT, "受压钢筋配筋率:"),
                  }),
        }),
        Number(IDC_BENDING_COEFFICIENT, "钢筋混凝土结构构件的纵向弯曲系数ψ:", "", m_check.bendingCoefficient)
            .Decimals(3)
            .ReadOnly(),
        Label("", IDC_RAISED_NOTE),
    };
}

void CDlgPeijinDetail::OnInitDialog() {
    const SectionCheckTexts texts(m_check);
    const PeijinResult& design = m_check.design;
    // One flag covers both areas, so the tension and the compression steel are marked together,
    // and the note below explains the mark. Without the flag, mark and note are empty texts.
    const CString mark = design.raised ? kRaisedMark : "";
    SetText(IDC_TENSION_STEEL, texts.Figure(design.As) + mark);
    SetText(IDC_TENSION_RATIO, texts.Figure(design.ratio));
    SetText(IDC_TENSION_VERDICT, texts.RatioVerdict(design.status));
    SetText(IDC_COMPRESSION_STEEL, texts.Figure(design.As2) + mark);
    SetText(IDC_COMPRESSION_RATIO, texts.Figure(design.ratio2));
    SetText(IDC_COMPRESSION_VERDICT, texts.RatioVerdict(design.status2));
    SetText(IDC_RAISED_NOTE, design.raised ? kRaisedNote : "");
    UpdateData(false);
}

Fields CDlgCheckDetail::DeclareFields() {
    // Under pure bending the two sides of the crack formula are moments, otherwise they are
    // forces. Both sides take the same unit, so they can be compared as shown.
    const char* unit = m_check.isPureBending ? "kN.m" : "kN";
    return {
        Group("抗裂度验算",
              {
                  Output(IDC_LOAD, "抗裂度验算公式左值:", unit).UnitId(IDC_LOAD_UNIT),
                  Output(IDC_RESISTANCE, "抗裂度验算公式右值:", unit).UnitId(IDC_RESISTANCE_UNIT),
                  Number(IDC_PLASTIC_COEFFICIENT, "修正后的截面抵抗矩塑性系数γ<sub>m</sub>:", "",
                         m_check.plasticCoefficient)
                      .Decimals(3)
                      .ReadOnly(),
                  Output(IDC_RESISTANCE_VERDICT, "验算结果:"),
              }),
        Group("裂缝宽度验算",
              {
                  Output(IDC_WIDTH, "裂缝宽度计算值:", "mm"),
                  Number(IDC_ALLOWED_WIDTH, "允许裂缝宽度δ<sub>fmax</sub>:", "mm", m_check.crackWidth.allowedWidth)
                      .Decimals(2)
                      .ReadOnly(),
                  Output(IDC_WIDTH_VERDICT, "验算结果:"),
              }),
    };
}

// Fills only the outputs. The plastic coefficient and the allowed width are bound to `m_check` and
// need no text here.
void CDlgCheckDetail::OnInitDialog() {
    const SectionCheckTexts texts(m_check);
    SetText(IDC_LOAD, texts.Figure(m_check.crackResistance.load));
    SetText(IDC_RESISTANCE, texts.Figure(m_check.crackResistance.resistance));
    SetText(IDC_RESISTANCE_VERDICT, texts.CrackVerdict(m_check.crackResistance.met));
    SetText(IDC_WIDTH, texts.Figure(m_check.crackWidth.width, 3));
    SetText(IDC_WIDTH_VERDICT, texts.CrackVerdict(m_check.crackWidth.met));
    UpdateData(false);
}
