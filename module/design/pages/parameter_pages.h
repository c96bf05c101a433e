/*
 * Declares the parameter pages of the two design codes over a common base class. The base class
 * owns the shared values and offers builders for their fields, while the derived pages arrange
 * these fields and add their own. Each derived override of `OnSetActive` and `OnKillActive` must
 * call the base version, which does the transfer to and from the controls.
 */
#pragma once

#include "module/design/design_code_dl2004.h"
#include "module/design/design_code_sl2002.h"
#include "platform/widgets/property_sheet.h"

/// The parameters of the strength design that both codes have.
class CodeParameterPage : public CPropertyPage {
protected:
    explicit CodeParameterPage(CDesignCode& code) : CPropertyPage("配筋参数"), m_anyCode(code) {}

    void OnSetActive() override;
    bool OnKillActive() override;

    /// A length that is kept in metres.
    static Field Millimetres(int id, CString label, double& length);
    // Returns the field unattached, so that each page can add its own `OnChange`: one proposes
    // safety factors, the other maps the safety class.
    Field BuildingGrade(int id, CString label);
    Field ComputedLength(int id);
    Field LayoutChoice(int symmetricId, int asymmetricId);

    // Kept in metres. The derived pages bind these directly because their labels differ.
    Covers m_covers;
    int m_buildingGrade = 0;

private:
    // Refers to the same object as `m_code` in the derived pages, seen through the base type. It
    // must outlive the page.
    CDesignCode& m_anyCode;
    double m_computedLength = 0;
    Layout m_layout = Layout::kSymmetric;
};

/// The design parameters of "Code_SL_2002". The grade and the combination propose the safety factors.
class CDialogParameterSet : public CodeParameterPage {
public:
    enum : int {
        IDC_SPECIAL = 1053,
        // The other page uses the same number, so an id identifies a control only within its own
        // page.
        IDC_ASYMMETRIC = 13412,
        IDC_BUILDING_GRADE = 13420,
        IDC_COMPUTED_LENGTH = 13425,
        IDC_TENSION_COVER = 13426,
        IDC_COMPRESSION_COVER = 13427,
        IDC_BASIC = 13438,
        IDC_SYMMETRIC = 13562,
        IDC_COMPRESSION_FACTOR = 13578,
        IDC_TENSION_FACTOR = 13579,
    };

    explicit CDialogParameterSet(CDesignCodeSL2002& code) : CodeParameterPage(code), m_code(code) {}

private:
    Fields DeclareFields() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    void OnChangeGradeOrCombination();

    CDesignCodeSL2002& m_code;
    CDesignCodeSL2002::Combination m_combination{};
    // Holds either the stored factors or a new proposal until `OnKillActive` accepts them.
    CDesignCodeSL2002::StrengthFactors m_factors;
};

/// The design parameters of "Code_DL_2004".
class CDlgDL04ParameterSet : public CodeParameterPage {
public:
    enum : int {
        IDC_TENSION_COVER = 13373,
        IDC_COMPRESSION_COVER = 13374,
        IDC_SAFETY_CLASS = 13375,
        IDC_CRACK_COVER_1 = 13376,
        IDC_COMPUTED_LENGTH = 13377,
        IDC_SYMMETRIC = 13378,
        IDC_STRUCTURE_FACTOR = 13379,
        IDC_CRACK_COVER_2 = 13382,
        IDC_ASYMMETRIC = 13412,
        IDC_BUILDING_GRADE = 13631,
    };

    explicit CDlgDL04ParameterSet(CDesignCodeDL2004& code) : CodeParameterPage(code), m_code(code) {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    void OnSelchangeBuildingGrade();

    CDesignCodeDL2004& m_code;
    // In metres, like `m_covers`, since its fields are built by `Millimetres` as well.
    CDesignCodeDL2004::CrackCovers m_crackCovers;
    double m_structureFactor = 0;
    // For display only: derived from the grade on activation and at each change of grade.
    int m_safetyClass = 0;
};
