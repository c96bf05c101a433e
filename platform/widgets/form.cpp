#include "platform/widgets/form.h"

#include <algorithm>
#include <stdexcept>

#include <QLabel>

#include "platform/foundation/message.h"
#include "platform/widgets/form_layout.h"

CForm::CForm() : m_root(Column({})) {}

CForm::~CForm() = default;

bool CForm::UpdateData(bool save) {
    if (!save) {
        for (const auto& control : m_controls) control->Show();
        return true;
    }
    for (const auto& control : m_controls) {
        if (const auto fault = control->FindFault()) return Refuse(control->id, *fault);
    }
    return TryUpdateData();
}

bool CForm::TryUpdateData() {
    if (std::ranges::any_of(m_controls, [](const auto& control) { return control->FindFault().has_value(); })) {
        return false;
    }
    for (const auto& control : m_controls) control->Store();
    return true;
}

void CForm::UpdateFields(std::initializer_list<int> ids, bool save) {
    for (const int id : ids) save ? Find(id).Store() : Find(id).Show();
}

void CForm::StoreAcceptable() {
    if (UpdateData(true)) return;
    for (const auto& control : m_controls) {
        if (!control->FindFault()) control->Store();
    }
}

std::optional<std::string> CForm::FindFault(int id) const { return Find(id).FindFault(); }

bool CForm::Refuse(int id, const std::string& message) {
    AfxMessageBox(message, Severity::kError);
    SetFocus(id);
    return false;
}

void CForm::Enable(int id, bool enabled) { Find(id).Enable(enabled); }

void CForm::Enable(std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids) Enable(id, enabled);
}

void CForm::EnableInput(int id, bool enabled) { Find(id).input->setEnabled(enabled); }

void CForm::SetReadOnly(int id, bool readOnly) { Find(id).SetReadOnly(readOnly); }

void CForm::SetFocus(int id) { Find(id).SetFocus(); }

std::string CForm::GetText(int id) const { return Find(id).GetText(); }

void CForm::SetText(int id, const std::string& text) { Find(id).SetText(text); }

void CForm::SetItems(int id, const std::vector<std::string>& items) { Find(id).SetItems(items); }

bool CForm::IsBlank(int id) const { return Trim(GetText(id)).empty(); }

QWidget* CForm::CreateControls() {
    m_root = Column(DeclareFields());
    m_widget = LayOutFields(m_root, m_controls);
    return m_widget;
}

void CForm::ForgetControls() {
    m_controls.clear();
    m_widget = nullptr;
}

std::vector<QWidget*> CForm::GetButtonRowWidgets() const {
    std::vector<QWidget*> buttons;
    for (const auto& control : m_controls) {
        if (control->field.inButtonRow) buttons.push_back(control->input);
    }
    return buttons;
}

Control& CForm::Find(int id) const {
    const auto found = std::ranges::find(m_controls, id, [](const auto& control) { return control->id; });
    if (found == m_controls.end()) throw std::logic_error("no control has the id " + std::to_string(id));
    return **found;
}
