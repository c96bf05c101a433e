#include "platform/widgets/dialog_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "platform/widgets/dialog_result.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/unattended_mode.h"

DialogWindow::DialogWindow(const std::string& title, QWidget* parent, std::function<void()> onOK,
                           std::function<void()> onCancel)
    : QDialog(parent ? parent : GetDefaultParent()), m_onOK(std::move(onOK)), m_onCancel(std::move(onCancel)) {
    setWindowTitle(ToQt(title));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    column->setSizeConstraint(QLayout::SetMinimumSize);
}

void DialogWindow::SetContent(QWidget* content) { static_cast<QVBoxLayout*>(layout())->addWidget(content, 1); }

void DialogWindow::AddButtonRow(const std::vector<QWidget*>& further) {
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    row->setSpacing(6);
    row->addStretch();
    const auto addButton = [&](int id, const char* text, void (QDialog::*slot)()) {
        auto* button = new QPushButton(text);
        button->setObjectName(ControlName(id));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        row->addWidget(button);
        return button;
    };
    addButton(IDOK, "确定", &QDialog::accept)->setDefault(true);
    addButton(IDCANCEL, "取消", &QDialog::reject);
    for (QWidget* button : further) row->addWidget(button);
}

int DialogWindow::RunModal() {
    if (m_ended) return result();
    if (UnattendedMode::Current()) {
        accept();
        if (!m_ended) {
            AfxMessageBox("对话框“" + windowTitle().toStdString() + "”不接受其中的数值，已取消。", Severity::kError);
            reject();
        }
        return m_ended ? result() : IDCANCEL;
    }
    exec();
    return m_ended ? result() : IDCANCEL;
}

void DialogWindow::End(int result) {
    m_ended = true;
    done(result);
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // What is typed at once replaces the first value. Put in front of it, "10" would make 105 of a 5.
    if (!focusWidget()) focusNextChild();
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) edit->selectAll();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QDialog::keyPressEvent(event);
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) return button->click();
    accept();
}

QWidget* GetDefaultParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return window;
    }
    return nullptr;
}
