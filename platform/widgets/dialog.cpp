#include "platform/widgets/dialog.h"

#include <QApplication>
#include <QScopeGuard>

#include "platform/widgets/dialog_window.h"
#include "platform/widgets/unattended_mode.h"

/// A window that owns its dialog.
class CDialog::ModelessWindow : public DialogWindow {
public:
    explicit ModelessWindow(std::unique_ptr<CDialog> owned)
        : DialogWindow(
              owned->m_title, owned->m_parent, [this] { dialog->OnOK(); }, [this] { dialog->OnCancel(); }),
          dialog(std::move(owned)) {
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
    }

    const std::unique_ptr<CDialog> dialog;
};

CDialog::CDialog(std::string title, QWidget* parent, ButtonRow buttons)
    : m_title(std::move(title)), m_parent(parent), m_buttons(buttons) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    DialogWindow window(
        m_title, m_parent, [this] { OnOK(); }, [this] { OnCancel(); });
    const QScopeGuard forget([this] {
        ForgetControls();
        m_window = nullptr;
    });
    Fill(window);
    return window.RunModal();
}

void CDialog::ShowModeless(std::unique_ptr<CDialog> dialog) {
    if (UnattendedMode::Current()) {
        dialog->DoModal();
        return;
    }
    auto window = std::make_unique<ModelessWindow>(std::move(dialog));
    window->dialog->Fill(*window);
    window->show();
    window.release()->activateWindow();
}

std::vector<CDialog*> CDialog::GetModelessDialogs() {
    std::vector<CDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = dynamic_cast<ModelessWindow*>(widget);
        if (window && window->isVisible()) dialogs.push_back(window->dialog.get());
    }
    return dialogs;
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) { m_window->End(result); }

void CDialog::Fill(DialogWindow& window) {
    m_window = &window;
    window.SetContent(CreateControls());
    if (m_buttons == ButtonRow::kOkCancel) window.AddButtonRow(GetButtonRowWidgets());
    OnInitDialog();
}
