#pragma once

#include <functional>

#include "platform/foundation/text.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

/// The command line under the drawing: a history, and a prompt with the line being typed.
class CKWCmdView {
public:
    static constexpr char kEnter = '\r';
    static constexpr char kEscape = '\x1B';

    /// `onInput` gets each finished line, `onEscape` each Esc. The window belongs to `parent`.
    CKWCmdView(QWidget* parent, std::function<void(const CString&)> onInput, std::function<void()> onEscape);

    QWidget* GetWindow() const { return m_window; }

    /// Prints a line in the history.
    void Prompt(const CString& text);

    /// What stands in front of the input; empty for the ordinary prompt. Setting it drops what was typed.
    const CString& GetQuestion() const { return m_question; }
    void SetQuestion(const CString& question);

    /// The latest question, with its answer if it has been given one.
    const CString& GetLastInputString() const { return m_lastInput; }

    /// Takes a character as if it had been typed.
    void OnChar(char character);

private:
    std::function<void(const CString&)> m_onInput;
    std::function<void()> m_onEscape;
    CString m_question;
    CString m_lastInput;
    QWidget* m_window;
    QPlainTextEdit* m_history;
    QLabel* m_prompt;
    QLineEdit* m_input;
};
