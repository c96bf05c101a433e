#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

/// A table of centred texts under one header row, which is row 0. A dialog keeps it as a member and
/// places it with the field Grid. Colours are packed as 0x00BBGGRR.
class CGridCtrl {
public:
    CGridCtrl();
    ~CGridCtrl();

    /// The number of rows with the header. New rows are empty and editable.
    int GetRowCount() const;
    void SetRowCount(int count);
    void SetColumnCount(int count);

    std::string GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const std::string& text);
    void SetItemReadOnly(int row, int column, bool readOnly);
    void SetItemBkColour(int row, int column, std::uint32_t color);
    void SetGridLineColor(std::uint32_t color);

    /// `handler` is called with the row and the column of each cell whose text the user has changed.
    void OnEndEdit(std::function<void(int row, int column)> handler);

    /// Makes the widget, which the caller gives to its window.
    QWidget* CreateWindow();

private:
    class Model;
    class View;
    std::unique_ptr<Model> m_model;
};
