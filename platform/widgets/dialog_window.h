#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

/// The window of a dialog or a sheet: its content above a row of buttons. OK and Enter, and Cancel,
/// Esc and the close box, only call their handlers; End alone closes it.
class DialogWindow : public QDialog {
public:
    DialogWindow(const std::string& title, QWidget* parent, std::function<void()> onOK, std::function<void()> onCancel);

    void SetContent(QWidget* content);
    /// Adds OK and Cancel, followed by `further`.
    void AddButtonRow(const std::vector<QWidget*>& further);

    /// Runs the window until it has ended, and gives the result. In unattended mode it is confirmed at once.
    int RunModal();
    void End(int result);

    void accept() override { m_onOK(); }
    void reject() override { m_onCancel(); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onOK;
    std::function<void()> m_onCancel;
    bool m_ended = false;
};

/// The window that a dialog or message belongs to when its caller names none.
QWidget* GetDefaultParent();
