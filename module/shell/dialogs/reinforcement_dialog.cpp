/*
 * Designs the steel of a rectangular section and checks its cracks, either for an element of the
 * document's ring or for typed forces and sizes. Choosing an element copies its forces and the
 * ring's section into the inputs; from there every route ends in `TryCompute`, which validates,
 * designs and shows the outcome. `Compute` adds an error message to that, and
 * `WarnOfBucklingAndCompute` a warning before it. `m_ring` is a snapshot of the document, and the
 * list, the extremes and the selection are all indices into it, so they must be renewed together.
 */
#include "module/shell/dialogs/reinforcement_dialog.h"

#include <algorithm>
#include <cmath>

#include "module/design/design_code.h"
#include "module/design/force_extremes.h"
#include "module/design/rectangle.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/reinforcement_detail_dialogs.h"
#include "module/shell/dialogs/section_check_texts.h"
#include "platform/foundation/message.h"

namespace {

// Coefficients below this, zero and negative ones included, bring up the buckling warning.
constexpr double kLeastBendingCoefficient = 1e-7;

// Compares in millimetres with a tolerance, since the sizes are held in metres and have been
// through a conversion: 1e-12 m is 1e-9 mm and counts as zero.
bool IsZeroLength(double metres) { return std::abs(metres * kMmPerMetre) < 1e-8; }

// Steel is refused once its ratio passes 100 percent by at least `g_zero`.
bool ExceedsSection(double steelPercent) { return steelPercent - 100 >= g_zero; }

}  // namespace

// Takes a snapshot that `OnUpdate` can compare with the previous one. Ids, names and forces run in
// parallel, so one list index serves them all.
auto CDlgPosSectionPeijin::Ring::Of(const CQZInterPellunSTDoc& doc) -> Ring {
    Ring ring;
    ring.size = doc.GetSectionBH();
    const CBeamFEMPost* results = doc.GetResults();
    for (const CKWElement* element : doc.GetObjects<CKWElement>()) {
        ring.elementIds.push_back(element->GetID());
        ring.elementNames.push_back(Format("单元%d", element->GetEleNum()));
        const int index = results ? results->FindElementOfRingB(element->GetEleNum()) : -1;
        // Without results, or for an element that the results lack, no force is added, which
        // leaves `forces` shorter than the ids.
        if (index < 0) continue;
        const ElementEndForces& forces = results->GetEndForces().at(index);
        ring.forces.push_back({.M = forces.Mi, .N = forces.Ni});
    }
    // The forces are all or nothing. With 12 elements and only 11 found, the forces after the gap
    // would sit one row too early and be designed for the wrong element. Hence `forces` is either
    // empty or as long as `elementIds`.
    if (ring.forces.size() != ring.elementIds.size()) ring.forces.clear();
    return ring;
}

CDlgPosSectionPeijin::CDlgPosSectionPeijin(CQZInterPellunSTDoc& doc, QWidget* view)
    : CDialog("配筋计算", view, ButtonRow::kNone), m_doc(doc), m_size(doc.GetSectionBH()) {
    m_doc.AddObserver(*this);
}

// The dialog leaves the observers first, so that no update reaches it while it is being destroyed.
// Index -1 matches no element, which turns every highlight of the ring off. The document must
// still exist at this point.
CDlgPosSectionPeijin::~CDlgPosSectionPeijin() {
    m_doc.RemoveObserver(*this);
    Highlight(-1);
}

Fields CDlgPosSectionPeijin::DeclareFields() {
    // Each of the four inputs designs afresh when it loses the focus.
    const auto input = [this](int id, const char* label, const char* unit, double& value) -> Field {
        return Number(id, label, unit, value).OnKillFocus([this] { OnKillFocusInput(); });
    };
    Field elements =
        Group("单元", {
                          Combo(IDC_EXTREME, "荷载极值单元:", m_extremeChoice,
                                {"－－－－", "最大轴力", "最小轴力", "最大弯矩", "最小弯矩"})
                              .OnChange([this] { OnSelectExtreme(); }),
                          List(IDC_ELEMENTS, m_selection).Columns(4).OnChange([this] { OnSelectElement(); }),
                          Button(IDC_UPDATE_ELEMENTS, "更新单元列表", [this] { OnUpdateElementList(); }),
                      });
    // Width and height are held in metres and edited in millimetres: 0.3 in `m_size.b` reads 300
    // in the field.
    Field inputs =
        Group("信息输入", {
                              input(IDC_MOMENT, "弯矩M:", "kN.m", m_forces.M),
                              input(IDC_AXIAL_FORCE, "轴力N:", "kN", m_forces.N),
                              input(IDC_SECTION_WIDTH, "断面宽度b:", "mm", m_size.b).Scale(kMmPerMetre),
                              input(IDC_SECTION_HEIGHT, "断面高度h:", "mm", m_size.h).Scale(kMmPerMetre),
                              Button(IDC_EDIT_PARAMETERS, "配筋参数设置", [this] { OnEditCodeParameters(); }),
                          });
    Field steel = Group("配筋结果", {
                                        Output(IDC_TENSION_STEEL, "受拉筋A<sub>g</sub>:", "mm<sup>2</sup>"),
                                        Output(IDC_COMPRESSION_STEEL, "受压筋A<sub>g</sub>':", "mm<sup>2</sup>"),
                                        Output(IDC_TENSION_VERDICT, "受拉钢筋配筋率:"),
                                        Output(IDC_COMPRESSION_VERDICT, "受压钢筋配筋率:"),
                                        Button(IDC_PEIJIN_DETAIL, "配筋详细结果", [this] { OnPeijinDetail(); }),
                                    });
    Field cracks = Group("验算结果", {
                                         Output(IDC_RESISTANCE_VERDICT, "抗裂度:"),
                                         Output(IDC_WIDTH_VERDICT, "裂缝宽度验算结果:"),
                                         Button(IDC_CHECK_DETAIL, "验算详细结果", [this] { OnCheckDetail(); }),
                                     });
    return {Row({elements, Column({inputs, steel, cracks})}),
            Label("注:“信息输入”中的轴力和弯矩系单元第一个结点的荷载。")};
}

// The silent design comes first because `OnUpdateElementList` computes only when the elements have
// forces. Without results the fields would otherwise start with no verdicts.
void CDlgPosSectionPeijin::OnInitDialog() {
    TryCompute();
    OnUpdateElementList();
}

void CDlgPosSectionPeijin::OnCodeChanged() {
    for (CDialog* dialog : GetModelessDialogs()) {
        if (auto* reinforcement = dynamic_cast<CDlgPosSectionPeijin*>(dialog)) reinforcement->Compute();
    }
}

/// Most updates are mere redrawings, which leave what the user has typed. No message is shown here, in the middle of
/// another command.
void CDlgPosSectionPeijin::OnUpdate(UpdateHint) {
    // Ids, names, forces and section all take part in the comparison, so a change in any of them
    // replaces what was typed.
    if (Ring::Of(m_doc) == m_ring) return;
    FillElementList();
    // `TakeSelectedElement` sets forces and section only when there are results. Clearing them
    // here keeps the old ring's values from surviving when the results are gone.
    m_forces = {};
    m_size = m_ring.size;
    TakeSelectedElement();
    TryCompute();
}

void CDlgPosSectionPeijin::OnUpdateElementList() {
    FillElementList();
    if (TakeSelectedElement()) WarnOfBucklingAndCompute();
}

void CDlgPosSectionPeijin::OnSelectElement() {
    // The newly chosen row must be in `m_selection` before `TakeSelectedElement` reads it.
    StoreAcceptable();
    if (TakeSelectedElement()) WarnOfBucklingAndCompute();
}

void CDlgPosSectionPeijin::OnSelectExtreme() {
    StoreAcceptable();
    // Item 0 stands for no extreme, so the items are one ahead of `m_extremes`: item 3, the
    // largest moment, takes `m_extremes[2]`.
    if (m_extremeChoice > 0 && !m_extremes.empty()) m_selection = m_extremes.at(m_extremeChoice - 1);
    if (TakeSelectedElement()) WarnOfBucklingAndCompute();
}

void CDlgPosSectionPeijin::OnKillFocusInput() {
    if (UpdateData()) {
        WarnOfBucklingAndCompute();
    } else {
        // The inputs could not be read, so the last results stay visible but greyed instead of
        // passing for the new text's.
        ShowResults(false);
    }
}

void CDlgPosSectionPeijin::OnEditCodeParameters() {
    CDesignCode::GetCurrent().EditParameters();
    OnCodeChanged();
}

void CDlgPosSectionPeijin::OnPeijinDetail() { CDlgPeijinDetail(m_check, GetWindow()).DoModal(); }

void CDlgPosSectionPeijin::OnCheckDetail() { CDlgCheckDetail(m_check, GetWindow()).DoModal(); }

void CDlgPosSectionPeijin::FillElementList() {
    m_ring = Ring::Of(m_doc);
    m_extremes = FindForceExtremes(m_ring.forces);
    // A selection that still fits the list is kept; any other falls back to the first row. In an
    // empty list 0 has no row behind it, but then `forces` is empty too and is not indexed.
    if (m_selection < 0 || m_selection >= std::ssize(m_ring.elementIds)) m_selection = 0;
    SetItems(IDC_ELEMENTS, m_ring.elementNames);
}

bool CDlgPosSectionPeijin::TakeSelectedElement() {
    // Makes the combo follow the selected row. An element that holds several extremes shows the
    // first of them: with `m_extremes` {5, 2, 5, 7}, choosing item 3 selects row 5, and the combo
    // then shows item 1.
    const auto extreme = std::ranges::find(m_extremes, m_selection);
    m_extremeChoice = extreme == m_extremes.end() ? 0 : static_cast<int>(extreme - m_extremes.begin()) + 1;
    Highlight(m_selection);
    if (!m_ring.forces.empty()) {
        m_forces = m_ring.forces.at(m_selection);
        m_size = m_ring.size;
    }
    UpdateData(false);
    return !m_ring.forces.empty();
}

// Sets the state of each element, so the previous highlight goes without having to be remembered.
// An id that the document no longer knows is skipped.
void CDlgPosSectionPeijin::Highlight(int selection) {
    for (int index = 0; index < std::ssize(m_ring.elementIds); ++index) {
        if (CKWDrwGeneral* element = m_doc.GetObjectByID(m_ring.elementIds[index])) {
            m_doc.HighlightObject(*element, index == selection);
        }
    }
}

// The warning does not stop the design. It is given when the user picks an element or leaves an
// input, but not when the code or the document changes.
void CDlgPosSectionPeijin::WarnOfBucklingAndCompute() {
    if (CDesignCode::GetCurrent().GetBendingCoefficient(m_size.b) < kLeastBendingCoefficient) {
        AfxMessageBox(IDS_NEGATIVE_BUCKLING_FACTOR, Severity::kWarning);
    }
    Compute();
}

void CDlgPosSectionPeijin::Compute() {
    const std::optional<Obstacle> obstacle = TryCompute();
    if (!obstacle) return;
    AfxMessageBox(obstacle->messageId, Severity::kError);
    // An id of 0 means that no single input is at fault, as with covers that are too thick, and
    // the focus stays where it is.
    if (obstacle->controlId != 0) SetFocus(obstacle->controlId);
}

auto CDlgPosSectionPeijin::TryCompute() -> std::optional<Obstacle> {
    const std::optional<Obstacle> obstacle = CheckSection();
    UpdateData(false);
    ShowResults(!obstacle);
    return obstacle;
}

// Goes from the plainest fault to the costliest, and the first one found is reported: if both
// steel ratios are too high, only the compression one is named. `m_check` is replaced on success
// alone, so after an obstacle it still holds the last good design.
auto CDlgPosSectionPeijin::CheckSection() -> std::optional<Obstacle> {
    const CDesignCode& code = CDesignCode::GetCurrent();
    if (IsZeroLength(m_size.b)) return Obstacle{IDS_ZERO_SECTION_WIDTH, IDC_SECTION_WIDTH};
    if (IsZeroLength(m_size.h)) return Obstacle{IDS_ZERO_SECTION_HEIGHT, IDC_SECTION_HEIGHT};
    if (!code.FitsCovers(m_size)) return Obstacle{IDS_COVER_TOO_THICK};

    const SectionCheck check(code, m_forces, m_size);
    if (ExceedsSection(check.design.ratio2)) return Obstacle{IDS_COMPRESSION_RATIO_FULL};
    if (ExceedsSection(check.design.ratio)) return Obstacle{IDS_TENSION_RATIO_FULL};
    m_check = check;
    return std::nullopt;
}

// Writes the texts even when they are out of date, because `m_check` then holds the last good
// design, which is shown greyed. The detail buttons are disabled with them, as those dialogs would
// present the same old figures.
void CDlgPosSectionPeijin::ShowResults(bool areCurrent) {
    const SectionCheckTexts texts(m_check);
    const std::pair<int, CString> results[] = {
        {IDC_TENSION_STEEL, texts.Figure(m_check.design.As)},
        {IDC_COMPRESSION_STEEL, texts.Figure(m_check.design.As2)},
        {IDC_TENSION_VERDICT, texts.RatioVerdict(m_check.design.status)},
        {IDC_COMPRESSION_VERDICT, texts.RatioVerdict(m_check.design.status2)},
        {IDC_RESISTANCE_VERDICT, texts.CrackVerdict(m_check.crackResistance.met)},
        {IDC_WIDTH_VERDICT, texts.CrackVerdict(m_check.crackWidth.met)},
    };
    for (const auto& [id, text] : results) {
        SetText(id, text);
        Enable(id, areCurrent);
    }
    Enable({IDC_PEIJIN_DETAIL, IDC_CHECK_DETAIL}, areCurrent);
}
