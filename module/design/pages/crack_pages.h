/*
 * Declares the crack page of each design code on top of a shared base for the allowed width. The
 * pages hold a reference to the code they edit and private copies of its values, which are
 * exchanged when a page is entered or left. A derived page loads its copies before it calls the
 * base's OnSetActive, and calls the base's OnKillActive before it stores them.
 */
#pragma once

#include "module/design/design_code_dl2004.h"
#include "module/design/design_code_sl2002.h"
#include "platform/widgets/property_sheet.h"

/// The allowed crack width, which both codes have. The user is told whenever it changes, be it typed or looked up.
class CodeCrackPage : public CPropertyPage {
protected:
    explicit CodeCrackPage(CDesignCode& code) : CPropertyPage("抗裂"), m_anyCode(code) {}

    void OnSetActive() override;
    bool OnKillActive() override;

    // Builds the input for the width, which derived pages place among their own fields.
    Field AllowedWidth(int id, CString label);
    /// Shows all members, with this allowed width in mm.
    void ProposeAllowedWidth(double width);

private:
    // Warns once for each new width; safe to call when nothing has changed.
    void OnCrackWidthLimitChanged();

    // The same object as m_code of the derived page, seen through the base class. It must outlive
    // the page.
    CDesignCode& m_anyCode;
    double m_allowedWidth = 0;
    // The width the user last saw without need of a warning, or was last warned about, in mm.
    double m_announcedWidth = 0;
};

/// The crack parameters of "Code_SL_2002".
class CDialogAntiCrackParameter : public CodeCrackPage {
public:
    enum : int {
        IDC_AGGRESSIVE_WATER = 1054,
        IDC_LOW_GRADIENT = 13428,
        IDC_TENSION_FACTOR = 13429,
        IDC_GAMMA = 13437,
        IDC_BAR_TYPE_FACTOR = 13440,
        IDC_ALLOWED_WIDTH = 13555,
        IDC_HIGH_GRADIENT = 13577,
        IDC_HARMLESS_WATER = 13580,
        IDC_BENDING_FACTOR = 13581,
        IDC_UNDER_WATER = 13582,
        IDC_CHANGING_LEVEL = 13583,
        IDC_ABOVE_WATER = 13584,
        IDC_FEW_FROSTS = 13585,
        IDC_MANY_FROSTS = 13586,
    };

    explicit CDialogAntiCrackParameter(CDesignCodeSL2002& code) : CodeCrackPage(code), m_code(code) {}

private:
    Fields DeclareFields() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    void OnCrackSelectorChanged();

    CDesignCodeSL2002& m_code;
    CDesignCodeSL2002::CrackLimitSelectors m_selectors;
    CDesignCodeSL2002::CrackResistFactors m_factors;
    double m_gamma = 0;
    // Shown read-only and never stored back. It is fetched at each activation, so it follows the
    // bar type that the code holds by then.
    double m_barTypeFactor = 0;
};

/// The crack parameters of "Code_DL_2004".
class CDlgDL04AntiCrackParament : public CodeCrackPage {
public:
    enum : int {
        IDC_LONG_TERM = 13376,
        IDC_ALLOWED_WIDTH = 13390,
        IDC_GAMMA_M = 13391,
        IDC_BAR_TYPE_FACTOR = 13392,
        IDC_ALPHA_CT = 13394,
        IDC_SHORT_TERM = 13632,
        IDC_ENVIRONMENT = 13634,
    };

    explicit CDlgDL04AntiCrackParament(CDesignCodeDL2004& code) : CodeCrackPage(code), m_code(code) {}

private:
    Fields DeclareFields() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    void OnEnvironmentOrCombinationChanged();

    CDesignCodeDL2004& m_code;
    int m_environmentClass = 0;
    CDesignCodeDL2004::Combination m_combination{};
    double m_gammaM = 0;
    double m_barTypeFactor = 0;
    // Follows m_combination through the lookup and is not stored on leaving.
    double m_alphaCt = 0;
};
