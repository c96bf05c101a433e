#include "platform/widgets/control.h"

#include <cmath>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "platform/foundation/angle.h"
#include "platform/foundation/text.h"
#include "platform/widgets/dialog_result.h"
#include "platform/widgets/grid_ctrl.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/resources.h"

namespace {

bool HasMarkup(const QString& text) { return text.contains("<sub>") || text.contains("<sup>"); }

/// A label as a message names it: without markup and colon.
std::string NameInMessage(const std::string& label) {
    QString name = ToQt(label);
    if (HasMarkup(name)) name = QTextDocumentFragment::fromHtml(name).toPlainText();
    name = name.simplified();
    while (name.endsWith(':') || name.endsWith(u'：') || name.endsWith('=') || name.endsWith(' ')) name.chop(1);
    return name.isEmpty() ? "输入值" : "“" + name.toStdString() + "”";
}

/// A number that somebody typed is shown in full, a computed one to seven digits.
std::string FormatShown(double value) {
    if (value == 0) return "0";
    const std::string typed = Format("%.12g", value);
    if (typed == Format("%.14g", value)) return typed;
    return Format(std::abs(value) >= 1e7 && std::abs(value) < 1e15 ? "%.0f" : "%.7g", value);
}

class LineEdit : public QLineEdit {
public:
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance("00000000000000"), QLineEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

class EditControl : public Control {
public:
    explicit EditControl(const Field& declaration) : Control(declaration, declaration.id, new LineEdit) {
        AddLabelAndUnit();
        input->installEventFilter(this);
        connect(&Edit(), &QLineEdit::textEdited, this, [this] {
            m_typed = true;
            NotifyChange();
        });
    }

    void Show() override {
        if (field.text && *field.text != GetText()) SetText(*field.text);
    }

    void Store() override {
        if (field.text) *field.text = GetText();
    }

    void SetText(const std::string& text) override {
        Edit().setText(ToQt(text));
        Edit().setCursorPosition(0);
    }

    void SetReadOnly(bool readOnly) override {
        Edit().setReadOnly(readOnly);
        input->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
        QPalette palette;
        if (readOnly) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        input->setPalette(palette);
    }

protected:
    QLineEdit& Edit() const { return static_cast<QLineEdit&>(*input); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || !m_typed || !field.onKillFocus) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        m_typed = false;
        // Deferred, since the handler may show a message and the focus is still on its way.
        QMetaObject::invokeMethod(
            this, [this] { NotifyKillFocus(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void NotifyKillFocus() const {
        const QWidget* focus = QApplication::focusWidget();
        const bool cancelling = focus && focus->objectName() == ControlName(IDCANCEL);
        if (input->isVisible() && !cancelling) field.onKillFocus();
    }

    bool m_typed = false;
};

class NumberControl : public EditControl {
public:
    using EditControl::EditControl;

    void Show() override {
        const double value = field.number.get();
        // What the user is typing stays as it is while it says the same: "0." must not turn into "0".
        if (!Edit().isModified() || Read() != value) {
            const double shown = field.inDegrees ? Degrees(value) : value * field.scale;
            SetText(field.decimals ? Format("%.*f", *field.decimals, shown) : FormatShown(shown));
        }
        m_shownText = GetText();
        m_shownValue = value;
    }

    std::optional<std::string> FindFault() const override {
        // The user cannot mend a field that takes no input, so it never stands in the way.
        if (Read() || !input->isEnabled() || Edit().isReadOnly()) return std::nullopt;
        if (field.allowBlank && Trim(GetText()).empty()) return std::nullopt;
        const std::string name = NameInMessage(field.label);
        const char* what = field.kind == Field::Kind::kInteger ? "整数" : "数";
        const std::optional<double> shown = ParseDouble(GetText());
        if (shown && std::abs(*shown) > Largest()) {
            return Format("%s超出范围：应为 %s 至 %s 之间的%s。", name,
                          FormatShown(field.range ? field.range->min : -Largest()),
                          FormatShown(field.range ? field.range->max : Largest()), what);
        }
        if (!field.range) return Format("%s应为一个%s。", name, what);
        return Format("%s应为 %s 至 %s 之间的%s。", name, FormatShown(field.range->min), FormatShown(field.range->max),
                      what);
    }

    void Store() override {
        if (const std::optional<double> value = Read()) field.number.set(*value);
    }

private:
    /// The value that the text stands for, in the member's unit; nothing when it is not acceptable.
    std::optional<double> Read() const {
        const std::optional<double> shown = ParseDouble(GetText());
        if (!shown || !IsAcceptable(*shown)) return std::nullopt;
        if (GetText() == m_shownText) return m_shownValue;
        if (*shown == 0) return 0;  // without a sign, whatever the scale
        return field.inDegrees ? Radians(*shown) : *shown / field.scale;
    }

    /// The bound lets every number fit a float or int member, and turns away what is not finite.
    double Largest() const {
        return field.kind == Field::Kind::kInteger ? std::numeric_limits<int>::max()
                                                   : double{std::numeric_limits<float>::max()};
    }

    bool IsAcceptable(double shown) const {
        const bool integer = field.kind == Field::Kind::kInteger;
        if (!(std::abs(shown) <= Largest()) || (integer && shown != std::trunc(shown))) return false;
        return !field.range || (shown >= field.range->min && shown <= field.range->max);
    }

    std::string m_shownText;
    double m_shownValue = 0;
};

class ButtonControl : public Control {
public:
    ButtonControl(const Field& declaration, int controlId, QAbstractButton* button)
        : Control(declaration, controlId, button) {
        connect(button, &QAbstractButton::clicked, this, [this] { NotifyChange(); });
    }

protected:
    QAbstractButton& Button() const { return static_cast<QAbstractButton&>(*input); }
};

class CheckControl : public ButtonControl {
public:
    explicit CheckControl(const Field& declaration)
        : ButtonControl(declaration, declaration.id, new QCheckBox(ToQt(declaration.label))) {}

    void Show() override { Button().setChecked(field.number.get() != 0); }
    void Store() override { field.number.set(Button().isChecked()); }
};

class RadioControl : public ButtonControl {
public:
    RadioControl(const Field& group, int index)
        : ButtonControl(group, group.choices[index].id, new QRadioButton(ToQt(group.choices[index].label))),
          m_value(group.firstIndex + index) {}

    void Show() override {
        Button().setAutoExclusive(false);  // an exclusive button refuses to be the last one cleared
        Button().setChecked(field.number.get() == m_value);
        Button().setAutoExclusive(true);
    }

    void Store() override {
        if (Button().isChecked()) field.number.set(m_value);
    }

private:
    int m_value;
};

class ComboControl : public Control {
public:
    explicit ComboControl(const Field& declaration) : Control(declaration, declaration.id, new QComboBox) {
        AddLabelAndUnit();
        Combo().addItems(ToQt(field.items));
        connect(&Combo(), &QComboBox::currentIndexChanged, this, [this] { NotifyChange(); });
    }

    void Show() override {
        const QSignalBlocker quiet(input);
        Combo().setCurrentIndex(static_cast<int>(field.number.get()) - field.firstIndex);
    }

    void Store() override {
        if (Combo().currentIndex() >= 0) field.number.set(Combo().currentIndex() + field.firstIndex);
    }

    void SetItems(const std::vector<std::string>& items) override {
        const QSignalBlocker quiet(input);
        Combo().clear();
        Combo().addItems(ToQt(items));
        Show();
    }

private:
    QComboBox& Combo() const { return static_cast<QComboBox&>(*input); }
};

/// A list that shares its width among a fixed number of columns.
class ColumnList : public QListWidget {
public:
    explicit ColumnList(int columns) : m_columns(columns) {
        setFlow(LeftToRight);
        setWrapping(true);
        setResizeMode(Adjust);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setMinimumWidth(columns * fontMetrics().horizontalAdvance("00000000000"));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        setGridSize({(viewport()->width() - 1) / m_columns, fontMetrics().height() + 4});
        QListWidget::resizeEvent(event);
    }

private:
    int m_columns;
};

class ListControl : public Control {
public:
    explicit ListControl(const Field& declaration)
        : Control(declaration, declaration.id, new ColumnList(declaration.columns)) {
        connect(&List(), &QListWidget::itemSelectionChanged, this, [this] { NotifyChange(); });
    }

    void Show() override {
        const QSignalBlocker quiet(input);
        List().setCurrentRow(static_cast<int>(field.number.get()) - field.firstIndex,
                             QItemSelectionModel::ClearAndSelect);
    }

    void Store() override {
        const QList<QListWidgetItem*> selected = List().selectedItems();
        if (!selected.isEmpty()) field.number.set(List().row(selected.first()) + field.firstIndex);
    }

    void SetItems(const std::vector<std::string>& items) override {
        const QSignalBlocker quiet(input);
        List().clear();
        List().addItems(ToQt(items));
        Show();
    }

private:
    QListWidget& List() const { return static_cast<QListWidget&>(*input); }
};

class SwatchControl : public Control {
public:
    explicit SwatchControl(const Field& declaration) : Control(declaration, declaration.id, new QFrame) {
        AddLabelAndUnit();
        static_cast<QFrame*>(input)->setFrameShape(QFrame::StyledPanel);
        input->setAutoFillBackground(true);
        input->setMinimumWidth(3 * input->fontMetrics().height());
        input->setFixedHeight(input->fontMetrics().height());
    }

    void Show() override {
        QPalette palette;
        palette.setColor(QPalette::Window, ToQColor(static_cast<std::uint32_t>(field.number.get())));
        input->setPalette(palette);
    }
};

class LabelControl : public Control {
public:
    explicit LabelControl(const Field& declaration)
        : Control(declaration, declaration.id, MakeLabel(declaration.label)) {}

    void SetText(const std::string& text) override { SetLabelText(static_cast<QLabel&>(*input), text); }
};

/// A control that exchanges nothing.
class PlainControl : public Control {
public:
    PlainControl(const Field& declaration, QWidget* widget) : Control(declaration, declaration.id, widget) {}
};

QWidget* MakeSketch(const Field& field) {
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(LoadImage(field.id, qApp->devicePixelRatio())));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setBackgroundRole(QPalette::Base);
    picture->setAutoFillBackground(true);
    picture->setMargin(4);

    auto* sketch = new QWidget;
    auto* layout = new QVBoxLayout(sketch);
    layout->setContentsMargins({});
    layout->addWidget(picture, 1);
    if (!field.label.empty()) layout->addWidget(MakeLabel(field.label), 0, Qt::AlignHCenter);
    return sketch;
}

QPushButton* MakePushButton(const Field& field) {
    auto* button = new QPushButton(ToQt(field.label));
    button->setAutoDefault(false);
    return button;
}

std::unique_ptr<Control> MakeOfKind(const Field& field) {
    using enum Field::Kind;
    switch (field.kind) {
    case kNumber:
    case kInteger: return std::make_unique<NumberControl>(field);
    case kText: return std::make_unique<EditControl>(field);
    case kCheck: return std::make_unique<CheckControl>(field);
    case kCombo: return std::make_unique<ComboControl>(field);
    case kList: return std::make_unique<ListControl>(field);
    case kLabel: return std::make_unique<LabelControl>(field);
    case kButton: return std::make_unique<ButtonControl>(field, field.id, MakePushButton(field));
    case kSketch: return std::make_unique<PlainControl>(field, MakeSketch(field));
    case kSwatch: return std::make_unique<SwatchControl>(field);
    case kGrid: return std::make_unique<PlainControl>(field, field.grid->CreateWindow());
    case kRadios:
    case kPanel: break;
    }
    throw std::logic_error("a container has no control of its own");
}

std::unique_ptr<Control> InDeclaredState(std::unique_ptr<Control> control) {
    if (control->field.readOnly) control->SetReadOnly(true);
    if (!control->field.enabled) control->Enable(false);
    return control;
}

}  // namespace

std::unique_ptr<Control> Control::Make(const Field& field) { return InDeclaredState(MakeOfKind(field)); }

std::unique_ptr<Control> Control::MakeRadio(const Field& group, int index) {
    return InDeclaredState(std::make_unique<RadioControl>(group, index));
}

Control::Control(const Field& declaration, int controlId, QWidget* widget)
    : field(declaration), id(controlId), input(widget) {
    input->setObjectName(ControlName(id));
}

void Control::AddLabelAndUnit() {
    label = MakeLabel(field.label);
    unit = MakeLabel(field.unit);
    if (field.unitId != 0) unit->setObjectName(ControlName(field.unitId));
}

void Control::NotifyChange() const {
    if (field.onChange) field.onChange();
}

std::string Control::GetText() const { return input->property("text").toString().toStdString(); }

void Control::SetText(const std::string& text) { input->setProperty("text", ToQt(text)); }

void Control::SetReadOnly(bool readOnly) { input->setEnabled(!readOnly); }

void Control::Enable(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{label, input, unit}) {
        if (widget) widget->setEnabled(enabled);
    }
}

void Control::SetFocus() {
    input->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->selectAll();
}

void SetLabelText(QLabel& label, const std::string& text) {
    const QString shown = ToQt(text);
    label.setTextFormat(HasMarkup(shown) ? Qt::RichText : Qt::PlainText);
    label.setText(HasMarkup(shown) ? "<span style='white-space:pre'>" + shown + "</span>" : shown);
}

QLabel* MakeLabel(const std::string& text) {
    auto* label = new QLabel;
    SetLabelText(*label, text);
    return label;
}
