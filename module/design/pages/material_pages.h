/*
 * Splits a material page into a base class, which holds the choices and exchanges them with the
 * design code, and one derived class per code, which declares the controls. A derived
 * `DeclareFields` builds its value fields with `TableValue` and hands them to `LayOut`. Choices
 * stay in the page's members until `OnKillActive` stores them.
 */
#pragma once

#include "module/design/design_code.h"
#include "module/design/pages/keyed_combo.h"
#include "platform/widgets/property_sheet.h"

/// Chooses a code's concrete, steel and bars, and shows the table values of the choice in the code's own unit.
class CodeMaterialPage : public CPropertyPage {
protected:
    /// What differs between the codes.
    struct Content {
        int concreteId;
        Fields concreteValues;
        int steelId;
        Fields steelValues;
        int barDiameterId;
        std::vector<RadioChoice> barTypes;
    };

    CodeMaterialPage(CDesignCode& code, CString stressUnit);

    Fields LayOut(Content content);
    Field TableValue(int id, CString label, double& value) const;

    // Protected so that the derived pages can bind their fields to single numbers. `ShowMaterials`
    // refills both structures at each lookup.
    ConcreteProps m_concrete;
    SteelProps m_steel;

private:
    void OnSetActive() override;
    bool OnKillActive() override;
    void OnSelchangeMaterial();
    void ShowMaterials();

    // Held by reference, so the code must outlive the page.
    CDesignCode& m_code;
    CString m_stressUnit;
    // The selection is -1 until the first `OnSetActive`, and `GetSelectedKey` throws before then.
    KeyedCombo m_concretes;
    KeyedCombo m_steels;
    double m_barDiameter = 0;
    int m_barType = 0;
};

/// The material page of "Code_SL_2002".
class CDialogMaterialSet : public CodeMaterialPage {
public:
    // The enum is nested because both pages use names such as `IDC_CONCRETE` with different
    // numbers, 13405 here and 13630 on the other page.
    enum : int {
        IDC_CONCRETE = 13405,
        IDC_STEEL = 13406,
        IDC_THREADED_BARS = 13407,
        IDC_PLAIN_BARS = 13408,
        IDC_COLD_DRAWN_WIRE = 13410,
        IDC_EH = 13411,
        IDC_RA = 13413,
        IDC_RT = 13414,
        IDC_RW = 13415,
        IDC_RF = 13416,
        IDC_BAR_DIAMETER = 13417,
        IDC_EG = 13418,
        IDC_RG = 13421,
        IDC_RG2 = 13423,
    };

    // The unit is only a label. `TableValue` applies no scale, so the code's tables must already
    // hold their values in it.
    explicit CDialogMaterialSet(CDesignCode& code) : CodeMaterialPage(code, "kg/cm<sup>2</sup>") {}

private:
    Fields DeclareFields() override;
};

/// The material page of "Code_DL_2004".
class CDlgDL04MaterialSet : public CodeMaterialPage {
public:
    enum : int {
        IDC_DEFORMED_BARS = 13368,
        IDC_PLAIN_BARS = 13369,
        IDC_EC = 13380,
        IDC_FC = 13381,
        IDC_FT = 13382,
        IDC_STEEL = 13383,
        IDC_FY = 13384,
        IDC_FY2 = 13385,
        IDC_ES = 13386,
        IDC_BAR_DIAMETER = 13387,
        IDC_FCK = 13388,
        IDC_FTK = 13389,
        IDC_CONCRETE = 13630,
    };

    explicit CDlgDL04MaterialSet(CDesignCode& code) : CodeMaterialPage(code, "N/mm<sup>2</sup>") {}

private:
    Fields DeclareFields() override;
};
