#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/dialog_result.h"
#include "platform/widgets/form.h"

class DialogWindow;

/// A modal or modeless dialog. A derived class declares its fields (see CForm) and overrides the
/// handlers it needs.
class CDialog : public CForm {
public:
    enum class ButtonRow { kOkCancel, kNone };

    ~CDialog() override;

    /// Shows the dialog until it ends; IDOK or IDCANCEL.
    int DoModal();

    /// Shows a dialog centred on its parent and returns at once. The dialog deletes itself when it is
    /// closed, and when its parent goes.
    static void ShowModeless(std::unique_ptr<CDialog> dialog);
    /// The modeless dialogs that are open.
    static std::vector<CDialog*> GetModelessDialogs();

protected:
    explicit CDialog(std::string title, QWidget* parent = nullptr, ButtonRow buttons = ButtonRow::kOkCancel);

    /// OK or Enter. Ends the dialog when the controls could be stored.
    virtual void OnOK();
    /// Cancel, Esc or the close box. Ends the dialog.
    virtual void OnCancel();
    void EndDialog(int result);

private:
    class ModelessWindow;

    void Fill(DialogWindow& window);

    std::string m_title;
    QWidget* m_parent;
    ButtonRow m_buttons;
    DialogWindow* m_window = nullptr;
};
