#include "platform/widgets/form_layout.h"

#include <algorithm>
#include <deque>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "platform/widgets/qt_conversions.h"

namespace {

using enum Field::Kind;

/// Each field takes three cells of its container's grid.
enum Cell { kLabelCell, kInputCell, kUnitCell, kCellCount };

constexpr int kSpacing = 6;
constexpr int kColumnGap = 10;

/// Fields that stand one below the other, also across groups. Their inputs line up.
struct Stack {
    struct Member {
        QGridLayout* grid;
        int firstCell;
    };

    void Align() const {
        for (const auto& [grid, firstCell] : members) {
            grid->setColumnMinimumWidth(firstCell + kLabelCell, labelWidth);
            grid->setColumnMinimumWidth(firstCell + kUnitCell, unitWidth);
        }
    }

    std::vector<Member> members;
    int labelWidth = 0;
    int unitWidth = 0;
};

/// Where a field goes.
struct Place {
    QGridLayout& grid;
    int row;
    int firstCell;
    Stack& stack;
};

/// Whether a field has a use for spare height.
bool GrowsInHeight(const Field& field) {
    return field.kind == kList || field.kind == kGrid || field.kind == kSketch ||
           std::ranges::any_of(field.children, GrowsInHeight);
}

bool IsGroup(const Field& field) { return field.kind == kPanel && !field.label.empty(); }

class Builder {
public:
    explicit Builder(std::vector<std::unique_ptr<Control>>& controls) : m_controls(controls) {}

    QWidget* Build(const Field& root) {
        QWidget* widget = BuildPanel(root, m_stacks.emplace_back());
        for (const Stack& stack : m_stacks) stack.Align();
        return widget;
    }

private:
    Control& Keep(std::unique_ptr<Control> control) { return *m_controls.emplace_back(std::move(control)); }

    QWidget* BuildPanel(const Field& panel, Stack& outerStack) {
        QWidget* widget = IsGroup(panel) ? new QGroupBox(ToQt(panel.label)) : new QWidget;
        auto* grid = new QGridLayout(widget);
        grid->setSpacing(kSpacing);
        if (!IsGroup(panel)) grid->setContentsMargins({});

        std::vector<Stack*> stacks;
        for (int column = 0; column < panel.columns; ++column) {
            stacks.push_back(panel.columns == 1 ? &outerStack : &m_stacks.emplace_back());
            if (column > 0) grid->setColumnMinimumWidth(FirstCell(column) - 1, kColumnGap - kSpacing);
        }

        int count = 0;
        for (const Field& field : panel.children) {
            if (field.inButtonRow) {
                Keep(Control::Make(field));
                continue;
            }
            const int column = count % panel.columns;
            Add(field, {*grid, count / panel.columns, FirstCell(column), *stacks[column]});
            ++count;
        }
        // Spare height goes to what can use it, else into the frames of groups, else below the fields.
        if (!GrowsInHeight(panel) && !std::ranges::all_of(panel.children, IsFramed)) {
            grid->setRowStretch(grid->rowCount(), 1);
        }
        return widget;
    }

    static bool IsFramed(const Field& field) { return IsGroup(field) || std::ranges::any_of(field.children, IsFramed); }

    /// A narrow empty cell parts each column of fields from the next.
    static int FirstCell(int column) { return column * (kCellCount + 1); }

    void Add(const Field& field, const Place& place) {
        if (GrowsInHeight(field)) place.grid.setRowStretch(place.row, 1);
        if (field.kind == kPanel) return AddAcross(BuildPanel(field, place.stack), place);
        if (field.kind == kRadios) return AddRadios(field, place);

        Control& control = Keep(Control::Make(field));
        if (control.label) return AddLabelled(control, place);
        AddAcross(control.input, place, field.kind == kButton ? Qt::AlignRight : Qt::Alignment());
    }

    static void AddAcross(QWidget* widget, const Place& place, Qt::Alignment alignment = {}) {
        place.grid.addWidget(widget, place.row, place.firstCell, 1, kCellCount, alignment);
    }

    static void AddLabel(QLabel* label, const Place& place) {
        place.grid.addWidget(label, place.row, place.firstCell + kLabelCell);
        place.grid.setColumnStretch(place.firstCell + kInputCell, 1);
        place.stack.members.push_back({&place.grid, place.firstCell});
        place.stack.labelWidth = std::max(place.stack.labelWidth, label->sizeHint().width());
    }

    static void AddLabelled(const Control& control, const Place& place) {
        AddLabel(control.label, place);
        place.grid.addWidget(control.input, place.row, place.firstCell + kInputCell);
        place.grid.addWidget(control.unit, place.row, place.firstCell + kUnitCell);
        if (control.field.unit.empty()) {
            control.unit->hide();
        } else {
            place.stack.unitWidth = std::max(place.stack.unitWidth, control.unit->sizeHint().width());
        }
    }

    void AddRadios(const Field& group, const Place& place) {
        auto* box = new QWidget;  // the buttons of one parent exclude each other
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins({});
        grid->setSpacing(kSpacing);
        for (int index = 0; index < std::ssize(group.choices); ++index) {
            grid->addWidget(Keep(Control::MakeRadio(group, index)).input, index / group.columns, index % group.columns);
        }
        if (group.label.empty()) return AddAcross(box, place);
        AddLabel(MakeLabel(group.label), place);
        place.grid.addWidget(box, place.row, place.firstCell + kInputCell, 1, kCellCount - 1);
    }

    std::vector<std::unique_ptr<Control>>& m_controls;
    std::deque<Stack> m_stacks;
};

}  // namespace

QWidget* LayOutFields(const Field& container, std::vector<std::unique_ptr<Control>>& controls) {
    return Builder(controls).Build(container);
}
