#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "platform/widgets/field.h"

class QLabel;
class QWidget;

/// A declared field on the screen: its widgets, and the exchange between them and the bound member.
/// The widgets belong to the window; the declaration must outlive the control.
class Control : public QObject {
public:
    /// The control of a field that is neither a container nor a radio group.
    static std::unique_ptr<Control> Make(const Field& field);
    /// The button of one choice of a radio group.
    static std::unique_ptr<Control> MakeRadio(const Field& group, int index);

    /// Member to widget.
    virtual void Show() {}
    /// Why the widget's content cannot be stored; nothing when it can.
    virtual std::optional<std::string> FindFault() const { return std::nullopt; }
    /// Widget to member.
    virtual void Store() {}

    virtual std::string GetText() const;
    virtual void SetText(const std::string& text);
    virtual void SetItems(const std::vector<std::string>&) {}
    virtual void SetReadOnly(bool readOnly);
    void Enable(bool enabled);
    void SetFocus();

    const Field& field;
    const int id;
    QWidget* const input;
    QLabel* label = nullptr;  ///< in front of the input, for the kinds that have one
    QLabel* unit = nullptr;   ///< behind the input, likewise

protected:
    Control(const Field& declaration, int controlId, QWidget* widget);

    void AddLabelAndUnit();
    void NotifyChange() const;
};

/// Gives a label a text in which <sub> and <sup> are markup.
void SetLabelText(QLabel& label, const std::string& text);
QLabel* MakeLabel(const std::string& text);
