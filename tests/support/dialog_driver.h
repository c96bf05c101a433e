// Operates real dialogs by control id, as a user would.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QWidget>

/// The hands and eyes of a test on one open dialog, sheet, file dialog or message box. In a sheet it
/// reaches the page in front. Using a control that is missing or takes no input fails the test.
class DialogDriver {
public:
    explicit DialogDriver(QWidget* anyWidgetOfWindow) : m_window(anyWidgetOfWindow->window()) {}

    bool IsOpen() const { return m_window && m_window->isVisible(); }
    std::string Title() const { return m_window->windowTitle().toStdString(); }

    /// What an edit, label, button, combo or list (its selected item) shows.
    std::string Text(int id) const;
    /// The same as a number; NaN when it is none.
    double Number(int id) const;
    std::vector<std::string> Items(int id) const;
    bool IsEnabled(int id) const;
    bool IsReadOnly(int id) const;
    bool IsChecked(int id) const;
    bool HasFocus(int id) const;

    /// Replaces the text of an edit in one stroke and leaves the field.
    void Type(int id, const std::string& text);
    /// Clicks a push button, check box or radio button.
    void Click(int id);
    /// Chooses an item of a combo or list.
    void Choose(int id, int index);
    void SelectPage(int index);
    int CurrentPage() const;
    void Press(Qt::Key key);
    void Ok();
    void Cancel();

    /// The cells of a grid; row 0 is the header.
    std::string CellText(int id, int row, int column) const;
    void TypeInCell(int id, int row, int column, const std::string& text);

    /// Confirms a file dialog with this path.
    void ChooseFile(const std::filesystem::path& path);
    /// Clicks a QMessageBox::StandardButton of a message box.
    void Answer(int standardButton);

    void SaveScreenshot(const std::filesystem::path& path) const;

private:
    template <class Widget>
    Widget& Find(int id) const;
    template <class Widget>
    Widget& FindEnabled(int id) const;

    QPointer<QWidget> m_window;
};

/// Runs a script on the next modal window that opens, and cancels the window if the script leaves it
/// open. Scripts take their windows in the order in which they were made; one that never runs fails the test.
///
///     const DialogScript script([](DialogDriver& dialog) {
///         dialog.Type(IDC_DEPTH, "12");
///         dialog.Ok();
///     });
///     SendCommand(ID_ROCK_PRESSURE);
class DialogScript {
public:
    explicit DialogScript(std::function<void(DialogDriver&)> script);
    ~DialogScript();

private:
    void Poll();

    std::function<void(DialogDriver&)> m_script;
    QTimer m_timer;
};
