/*
 * Lays out the command line and turns what is typed into calls to its owner. The Enter and Esc
 * keys and characters sent by the program meet in OnChar, which reads and clears the input before
 * it calls back.
 */
#include "platform/host/frame/command_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>

#include "platform/widgets/qt_conversions.h"

namespace {

class History : public QPlainTextEdit {
public:
    History() {
        setReadOnly(true);
        setMaximumBlockCount(500);
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::ClickFocus);
    }

    QSize sizeHint() const override { return {400, 3 * fontMetrics().lineSpacing()}; }
    QSize minimumSizeHint() const override { return {100, fontMetrics().lineSpacing()}; }
};

}  // namespace

CKWCmdView::CKWCmdView(QWidget* parent, std::function<void(const CString&)> onInput, std::function<void()> onEscape)
    : m_onInput(std::move(onInput)),
      m_onEscape(std::move(onEscape)),
      m_window(new QWidget(parent)),
      m_history(new History),
      m_prompt(new QLabel),
      m_input(new QLineEdit) {
    auto* line = new QHBoxLayout;
    line->setContentsMargins(4, 0, 0, 0);
    line->addWidget(m_prompt);
    line->addWidget(m_input, 1);
    // The layout makes m_window the parent of the widgets created without one, so they are
    // destroyed with it.
    auto* column = new QVBoxLayout(m_window);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(m_history, 1);
    column->addLayout(line);

    SetQuestion({});
    QObject::connect(m_input, &QLineEdit::returnPressed, [this] { OnChar(kEnter); });
    // The shortcut is confined to the input, so Esc pressed elsewhere is not taken here.
    new QShortcut(
        Qt::Key_Escape, m_input, [this] { OnChar(kEscape); }, Qt::WidgetShortcut);
}

void CKWCmdView::Prompt(const CString& text) { m_history->appendPlainText(ToQt(text)); }

void CKWCmdView::SetQuestion(const CString& question) {
    m_question = question;
    // Going back to the ordinary prompt keeps the last question and answer readable.
    if (!question.empty()) m_lastInput = question;
    m_prompt->setText(question.empty() ? "命令:" : ToQt(question));
    m_input->clear();
}

void CKWCmdView::OnChar(char character) {
    if (character == '\b') return m_input->backspace();
    if (character != kEnter && character != kEscape) return m_input->insert(QChar::fromLatin1(character));

    const CString line = m_input->text().trimmed().toStdString();
    m_input->clear();
    if (character == kEscape) return m_onEscape();
    if (!line.empty()) {
        // Typing "  5 " at the question "Radius:" records "Radius: 5". The label is read before
        // the callback, which may change the question.
        m_lastInput = m_prompt->text().toStdString() + " " + line;
        Prompt(m_lastInput);
    }
    // An empty line is passed on too, because a bare Enter ends an action.
    m_onInput(line);
}
