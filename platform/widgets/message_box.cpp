#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "platform/widgets/dialog_window.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/unattended_mode.h"

namespace {

QMessageBox::Icon IconOf(const Message& message) {
    if (message.severity == Severity::kError) return QMessageBox::Critical;
    if (message.severity == Severity::kWarning) return QMessageBox::Warning;
    return message.buttons == Buttons::kOk ? QMessageBox::Information : QMessageBox::Question;
}

QMessageBox::StandardButtons ButtonsOf(const Message& message) {
    if (message.buttons == Buttons::kYesNo) return QMessageBox::Yes | QMessageBox::No;
    if (message.buttons == Buttons::kOkCancel) return QMessageBox::Ok | QMessageBox::Cancel;
    return QMessageBox::Ok;
}

Answer Run(QMessageBox::Icon icon, const CString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), ToQt(text), buttons, GetDefaultParent());
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::kOk;
    case QMessageBox::Yes: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    default: return Answer::kCancel;
    }
}

}  // namespace

Answer ShowMessageBox(const Message& message) {
    Answer answer = Answer::kCancel;
    const auto show = [&] { answer = Run(IconOf(message), message.text, ButtonsOf(message)); };
    const bool onMainThread = QThread::currentThread() == qApp->thread();
    QMetaObject::invokeMethod(qApp, show, onMainThread ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
    return answer;
}

Answer AskToSave(const CString& documentTitle) {
    const CString question = Format("是否保存对“%s”的修改？", documentTitle);
    if (UnattendedMode::Current()) return AfxMessageBox(question, Severity::kInformation, Buttons::kYesNo);
    return Run(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}
