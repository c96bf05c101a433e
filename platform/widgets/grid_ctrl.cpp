#include "platform/widgets/grid_ctrl.h"

#include <optional>

#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include "platform/widgets/qt_conversions.h"

class CGridCtrl::Model : public QStandardItemModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::TextAlignmentRole ? int{Qt::AlignCenter} : QStandardItemModel::data(index, role);
    }

    /// Only an editor comes this way; the program goes to the items.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (value.toString() != index.data().toString()) edited = index;
        return QStandardItemModel::setData(index, value, role);
    }

    QStandardItem& Cell(int row, int column) {
        QStandardItem* cell = itemFromIndex(index(row - 1, column));
        if (!cell) throw std::out_of_range("the grid has no such cell");
        return *cell;
    }

    void ApplyLineColor() const {
        if (view && lineColor) view->setStyleSheet("QTableView { gridline-color: " + lineColor->name() + "; }");
    }

    QPointer<QTableView> view;
    std::optional<QColor> lineColor;
    QModelIndex edited;
    std::function<void(int, int)> onEndEdit;
};

class CGridCtrl::View : public QTableView {
public:
    explicit View(Model& model) : m_model(&model) {
        setModel(&model);
        setSelectionMode(SingleSelection);
        setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
        setTabKeyNavigation(false);
        setWordWrap(false);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        horizontalHeader()->setHighlightSections(false);
    }

    /// Room for every column's heading and widest cell, and for eight rows; more rows scroll.
    QSize sizeHint() const override {
        constexpr int kVisibleRows = 8;
        const int rowsHeight = kVisibleRows * verticalHeader()->defaultSectionSize();
        int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < model()->columnCount(); ++column) width += ContentWidth(column);
        return {width, horizontalHeader()->sizeHint().height() + rowsHeight + 2 * frameWidth()};
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void showEvent(QShowEvent* event) override {
        QTableView::showEvent(event);
        FitColumns();
    }

    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        FitColumns();
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableView::closeEditor(editor, hint);
        if (!m_model) return;
        const QModelIndex cell = std::exchange(m_model->edited, {});
        if (cell.isValid() && isVisible() && m_model->onEndEdit) m_model->onEndEdit(cell.row() + 1, cell.column());
    }

private:
    int ContentWidth(int column) const {
        return std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
    }

    /// Each column gets room for its content and an equal share of what is left; with none left the grid scrolls.
    /// Columns of one width would cut a long heading as soon as the font grows, or take more room than a screen has.
    void FitColumns() {
        const int count = model()->columnCount();
        if (count == 0) return;
        int needed = 0;
        for (int column = 0; column < count; ++column) needed += ContentWidth(column);
        const int share = std::max(viewport()->width() - needed, 0) / count;
        for (int column = 0; column < count; ++column) {
            horizontalHeader()->resizeSection(column, ContentWidth(column) + share);
        }
    }

    QPointer<Model> m_model;
};

CGridCtrl::CGridCtrl() : m_model(std::make_unique<Model>()) {}

CGridCtrl::~CGridCtrl() = default;

int CGridCtrl::GetRowCount() const { return m_model->rowCount() + 1; }

void CGridCtrl::SetRowCount(int count) { m_model->setRowCount(std::max(count - 1, 0)); }

void CGridCtrl::SetColumnCount(int count) { m_model->setColumnCount(count); }

std::string CGridCtrl::GetItemText(int row, int column) const {
    const QVariant text =
        row == 0 ? m_model->headerData(column, Qt::Horizontal) : m_model->index(row - 1, column).data();
    return text.toString().toStdString();
}

void CGridCtrl::SetItemText(int row, int column, const std::string& text) {
    if (row == 0) {
        m_model->setHeaderData(column, Qt::Horizontal, ToQt(text));
    } else {
        m_model->Cell(row, column).setText(ToQt(text));
    }
}

void CGridCtrl::SetItemReadOnly(int row, int column, bool readOnly) {
    m_model->Cell(row, column).setEditable(!readOnly);
}

void CGridCtrl::SetItemBkColour(int row, int column, std::uint32_t color) {
    m_model->Cell(row, column).setBackground(ToQColor(color));
}

void CGridCtrl::SetGridLineColor(std::uint32_t color) {
    m_model->lineColor = ToQColor(color);
    m_model->ApplyLineColor();
}

void CGridCtrl::OnEndEdit(std::function<void(int, int)> handler) { m_model->onEndEdit = std::move(handler); }

QWidget* CGridCtrl::CreateWindow() {
    m_model->view = new View(*m_model);
    m_model->ApplyLineColor();
    return m_model->view;
}
