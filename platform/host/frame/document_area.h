#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/host/frame/view.h"

class QIcon;
class QMdiArea;

/// The middle of the main window: it owns the views, and shows each in a window with a tab.
class CKWDocumentArea {
public:
    /// `onChosen` hears of the view that the user brings to the front. The area's widget belongs to `parent`.
    CKWDocumentArea(QWidget* parent, std::function<void(CKWView&)> onChosen,
                    std::function<void(KWPoint)> onCursorMoved);
    ~CKWDocumentArea();

    QWidget* GetWindow() const;

    CKWView& Add(std::unique_ptr<CKWView> view, const QIcon& icon);
    void Remove(CKWView& view);
    void BringToFront(CKWView& view);
    /// Null when there is none.
    CKWView* GetFrontView() const;

    /// Gives each window the title of its document, with a star while that is modified.
    void UpdateTitles();

    void Cascade();
    void Tile();
    /// Lines up the minimised windows along the bottom.
    void ArrangeIcons();

private:
    class ChildWindow;

    ChildWindow& WindowOf(const CKWView& view) const;

    QMdiArea* m_area;
    std::function<void(KWPoint)> m_onCursorMoved;
    std::vector<std::unique_ptr<ChildWindow>> m_windows;  ///< from the back to the front
    bool m_rearranging = false;  ///< the program, not the user, is changing the window in front
};
