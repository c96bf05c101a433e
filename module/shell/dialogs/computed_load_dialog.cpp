/*
 * Runs a dialog whose load values are computed from its inputs but may be overwritten by hand.
 * `Result` registers each value field, and the other methods work on that list, which keeps the
 * value last computed and the value last shown. Comparing both with the member tells a typed value
 * from an outdated one.
 */
#include "module/shell/dialogs/computed_load_dialog.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <typeindex>

#include "platform/foundation/message.h"

namespace {

/// The kinds of dialog that have been confirmed, in whichever document.
std::set<std::type_index> g_confirmedKinds;

}  // namespace

Field ComputedLoadDialog::Result(int id, std::string label, std::string unit, double& member) {
    m_results[id] = {.member = &member, .shown = member};
    return Number(id, std::move(label), std::move(unit), member).Scale(m_factor);
}

Field ComputedLoadDialog::Intensity(int id, std::string label, double& member, std::string unit) {
    return Result(id, std::move(label), std::move(unit), member).Range(-kLargestIntensity, kLargestIntensity);
}

Field ComputedLoadDialog::ComputeButton(int id) {
    return Row({Label("", IDC_NOTE), Button(id, "计算", [this] { OnCompute(); })});
}

void ComputedLoadDialog::OnInitDialog() {
    UpdateData(false);
    if (m_hasResults) {
        for (const auto& [id, value] : Evaluate()) m_results.at(id).computed = value;
    }
    // Until a dialog of this kind has been confirmed once in this run, even stored results are
    // recomputed on opening.
    if (!m_hasResults || !g_confirmedKinds.contains(typeid(*this))) OnCompute();
    UpdateNote();
}

void ComputedLoadDialog::OnCompute() {
    if (UpdateData() && CheckInputs()) ShowComputed();
}

// `Compute` overwrites the members, so they are saved first and swapped back: with 10 in a member
// and 12 computed, 12 is returned and 10 stays.
std::map<int, double> ComputedLoadDialog::Evaluate() {
    std::map<int, double> values;
    for (const auto& [id, result] : m_results) values[id] = *result.member;
    Compute();
    for (const auto& [id, result] : m_results) std::swap(values[id], *result.member);
    return values;
}

bool ComputedLoadDialog::ShowComputed() {
    const std::map<int, double> values = Evaluate();
    for (const auto& [id, value] : values) {
        // Every value is checked before any is stored, so a refusal leaves the members as they
        // were.
        if (!std::isfinite(value)) return Refuse(id, "按所给参数算不出有限的荷载值，请检查计算参数！");
    }
    for (auto& [id, result] : m_results) result.computed = result.shown = *result.member = values.at(id);
    UpdateNote();
    return UpdateData(false);
}

void ComputedLoadDialog::UpdateNote() {
    if (m_results.empty()) return;
    const bool agrees =
        std::ranges::all_of(m_results, [](const auto& entry) { return entry.second.computed == entry.second.shown; });
    SetText(IDC_NOTE, agrees ? "" : "注意：以上数值并非按当前参数算得");
}

bool ComputedLoadDialog::HasStaleResult() {
    return std::ranges::any_of(Evaluate(), [this](const auto& entry) {
        const auto& [id, value] = entry;
        const TrackedResult& result = m_results.at(id);
        const bool typed = *result.member != result.shown;
        // With 10 computed and shown, inputs that now give 12 make it stale; an 11 typed over it
        // is left alone.
        return !typed && value != result.computed && value != result.shown;
    });
}

bool ComputedLoadDialog::Accept() {
    if (!CheckInputs()) return false;
    const char* question = "所显示的荷载值尚未按当前参数计算，是否重新计算？\n选择“否”则采用所显示的数值。";
    if (HasStaleResult() && AfxMessageBox(question, Severity::kWarning, Buttons::kYesNo) == Answer::kYes) {
        // Reads the new values back from the fields; if that fails, the dialog is not accepted.
        if (!ShowComputed() || !UpdateData()) return false;
    }
    g_confirmedKinds.insert(typeid(*this));
    return true;
}
