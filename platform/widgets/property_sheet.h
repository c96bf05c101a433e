#pragma once

#include <string>
#include <vector>

#include "platform/widgets/dialog_result.h"
#include "platform/widgets/form.h"

class QTabWidget;

/// The control ids of a sheet's tabs and of its Apply button.
inline constexpr int IDC_SHEET_TABS = 12320;
inline constexpr int IDC_SHEET_APPLY = 12321;

/// One tab of a property sheet. Its OnInitDialog runs when it is first shown; a page that is never
/// shown hears of nothing.
class CPropertyPage : public CForm {
protected:
    explicit CPropertyPage(std::string title) : m_title(std::move(title)) {}

    /// Each time the page comes to the front. Shows the members.
    virtual void OnSetActive() { UpdateData(false); }
    /// When the page is left, and before OK and Apply. Stores the controls; false keeps the page.
    virtual bool OnKillActive() { return UpdateData(true); }
    /// On OK and Apply. False brings the page to the front and keeps the sheet open.
    virtual bool OnApply() { return true; }

private:
    friend class CPropertySheet;

    std::string m_title;
    bool m_shown = false;
};

/// A modal dialog of tabbed pages.
class CPropertySheet {
public:
    explicit CPropertySheet(std::string caption, QWidget* parent = nullptr, int firstPage = 0);
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;
    virtual ~CPropertySheet() = default;

    // These four prepare the sheet before DoModal. The pages stay the caller's.
    void AddPage(CPropertyPage* page) { m_pages.push_back(page); }
    void SetActivePage(const CPropertyPage* page);
    void AddApplyButton() { m_hasApplyButton = true; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }

    /// Shows the sheet until it ends; IDOK or IDCANCEL.
    virtual int DoModal();

private:
    QWidget* CreateTabs();
    void OnTabChosen(int index);
    void Activate(int index);
    bool Apply();

    std::string m_caption;
    QWidget* m_parent;
    int m_active;
    bool m_hasApplyButton = false;
    std::vector<CPropertyPage*> m_pages;
    QTabWidget* m_tabs = nullptr;
};
