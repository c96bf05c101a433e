/*
 * Lets a test operate modal dialogs while the call that opened them is still blocking. A
 * DialogScript queues itself and polls by timer from inside the dialog's own event loop; when its
 * turn comes it runs its function with a DialogDriver for that window. The driver finds visible
 * controls by id and throws std::logic_error when a step is impossible, which Poll reports as a
 * test failure. Scripts are served in the order of their construction, so each must exist before
 * its dialog opens.
 */
#include "tests/support/dialog_driver.h"

#include <cmath>
#include <deque>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/foundation/text.h"
#include "platform/widgets/property_sheet.h"
#include "platform/widgets/qt_conversions.h"

namespace {

// Only the front script may take a dialog. The pointers are not owned; a script leaves the queue
// when it starts or is destroyed.
std::deque<const DialogScript*> g_waitingScripts;
// Windows whose scripts are still running, the innermost last.
std::vector<const QWidget*> g_drivenWindows;

// Sends the whole text as one key stroke over the selection, so that the field treats it as typed
// input, which setText would not do. A stroke without text would leave the old content, hence
// Delete for an empty one.
void ReplaceText(QLineEdit& edit, const std::string& text) {
    edit.selectAll();
    QKeyEvent stroke(QEvent::KeyPress, text.empty() ? Qt::Key_Delete : 0, Qt::NoModifier, ToQt(text));
    QApplication::sendEvent(&edit, &stroke);
}

}  // namespace

template <class Widget>
Widget& DialogDriver::Find(int id) const {
    if (!IsOpen()) throw std::logic_error("the dialog is closed");
    // The search also descends into hidden pages and child dialogs; the two conditions drop those
    // matches.
    for (Widget* widget : m_window->findChildren<Widget*>(ControlName(id))) {
        if (widget->isVisible() && widget->window() == m_window) return *widget;
    }
    throw std::logic_error(Format("no %s with the id %d is shown", Widget::staticMetaObject.className(), id));
}

template <class Widget>
Widget& DialogDriver::FindEnabled(int id) const {
    Widget& widget = Find<Widget>(id);
    // A read-only field still counts as enabled in Qt, so it needs its own check.
    if (!widget.isEnabled() || IsReadOnly(id)) throw std::logic_error(Format("control %d takes no input", id));
    return widget;
}

std::string DialogDriver::Text(int id) const {
    const QWidget& widget = Find<QWidget>(id);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText().toStdString();
    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        return list->selectedItems().isEmpty() ? "" : list->selectedItems().first()->text().toStdString();
    }
    // Labels, buttons and line edits share the "text" property; a widget without one yields an
    // empty string.
    return widget.property("text").toString().toStdString();
}

// Text that is no number gives NAN, which equals nothing and so fails a comparison.
double DialogDriver::Number(int id) const { return ParseDouble(Text(id)).value_or(NAN); }

std::vector<std::string> DialogDriver::Items(int id) const {
    const auto* combo = qobject_cast<QComboBox*>(&Find<QWidget>(id));
    const QAbstractItemModel& model = combo ? *combo->model() : *Find<QListWidget>(id).model();
    std::vector<std::string> items;
    for (int row = 0; row < model.rowCount(); ++row) {
        items.push_back(model.index(row, 0).data().toString().toStdString());
    }
    return items;
}

bool DialogDriver::IsEnabled(int id) const { return Find<QWidget>(id).isEnabled(); }

bool DialogDriver::IsReadOnly(int id) const { return Find<QWidget>(id).property("readOnly").toBool(); }

bool DialogDriver::IsChecked(int id) const { return Find<QAbstractButton>(id).isChecked(); }

// Asks the window for its own focus widget, which is known even while the window is not active.
bool DialogDriver::HasFocus(int id) const { return m_window->focusWidget() == &Find<QWidget>(id); }

void DialogDriver::Type(int id, const std::string& text) {
    QLineEdit& edit = FindEnabled<QLineEdit>(id);
    ReplaceText(edit, text);
    // Sent by hand, since without a window manager no window need have the focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &leave);
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// click() silently ignores a disabled button, so FindEnabled turns that case into an error. If the
// click opens another modal dialog, it returns only after that one has closed.
void DialogDriver::Click(int id) { FindEnabled<QAbstractButton>(id).click(); }

void DialogDriver::Choose(int id, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(&FindEnabled<QWidget>(id))) return combo->setCurrentIndex(index);
    Find<QListWidget>(id).setCurrentRow(index);
}

void DialogDriver::SelectPage(int index) { Find<QTabWidget>(IDC_SHEET_TABS).setCurrentIndex(index); }

int DialogDriver::CurrentPage() const { return Find<QTabWidget>(IDC_SHEET_TABS).currentIndex(); }

void DialogDriver::Press(Qt::Key key) { QTest::keyPress(m_window.data(), key); }

void DialogDriver::Ok() { Click(IDOK); }

void DialogDriver::Cancel() { Press(Qt::Key_Escape); }

std::string DialogDriver::CellText(int id, int row, int column) const {
    const QAbstractItemModel& model = *Find<QTableView>(id).model();
    // Row 0 is the header, so row 1 is the model's row 0.
    const QVariant text = row == 0 ? model.headerData(column, Qt::Horizontal) : model.index(row - 1, column).data();
    return text.toString().toStdString();
}

void DialogDriver::TypeInCell(int id, int row, int column, const std::string& text) {
    QTableView& grid = FindEnabled<QTableView>(id);
    const QModelIndex cell = grid.model()->index(row - 1, column);
    grid.setCurrentIndex(cell);
    QTest::keyClick(&grid, Qt::Key_F2);
    // There is no editor if the cell cannot be edited.
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
    if (!editor) throw std::logic_error(Format("cell (%d, %d) takes no input", row, column));
    ReplaceText(*editor, text);
    QTest::keyPress(editor, Qt::Key_Return);
    // On Return the delegate only queues the commit of a line edit; delivering it here puts the
    // text in the model before the next step reads it.
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void DialogDriver::ChooseFile(const std::filesystem::path& path) {
    // Held as a QDialog because accept() is protected in QFileDialog.
    QDialog* dialog = qobject_cast<QFileDialog*>(m_window);
    if (!dialog) throw std::logic_error("this is no file dialog: " + Title());
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(ToQt(path));
    dialog->accept();
}

void DialogDriver::Answer(int standardButton) {
    const auto* box = qobject_cast<QMessageBox*>(m_window);
    QAbstractButton* button = box ? box->button(static_cast<QMessageBox::StandardButton>(standardButton)) : nullptr;
    if (!button) throw std::logic_error("this is no message box with that button: " + Title());
    button->click();
}

void DialogDriver::SaveScreenshot(const std::filesystem::path& path) const { m_window->grab().save(ToQt(path)); }

DialogScript::DialogScript(std::function<void(DialogDriver&)> script) : m_script(std::move(script)) {
    g_waitingScripts.push_back(this);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(1);
}

DialogScript::~DialogScript() {
    // A script still queued here never ran. Erasing it also lets the scripts behind it move up.
    if (std::erase(g_waitingScripts, this) > 0) ADD_FAILURE() << "no dialog was opened for a script";
}

void DialogScript::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    // Waits while an earlier script is queued, no modal dialog is up, or the active one already
    // belongs to a running script, as when an outer script has yet to open its second dialog.
    if (g_waitingScripts.front() != this || !window || std::ranges::count(g_drivenWindows, window) > 0) return;
    // Must precede the script: it may open a further dialog, whose event loop polls again, and by
    // then the next script has to be at the front.
    m_timer.stop();
    g_waitingScripts.pop_front();

    g_drivenWindows.push_back(window);
    DialogDriver driver(window);
    try {
        m_script(driver);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    // A dialog left open, also after a failure, would keep the caller blocked for good.
    if (driver.IsOpen()) static_cast<QDialog*>(window)->reject();
    g_drivenWindows.pop_back();
}
