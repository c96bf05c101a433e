// The sheet of the segments, the joints between them and the bolts between rings.
#pragma once

#include "module/analysis/analysis_params.h"
#include "platform/widgets/property_sheet.h"

/// Edits the size and the weight of the segments, and with them the first material.
class CMatSegmentPP2 : public CPropertyPage {
public:
    enum : int {
        IDC_DEAD_LOAD_FACTOR = 13351,
        IDC_MODULUS,
        IDC_AREA,
        IDC_UNIT_WEIGHT,
        IDC_INERTIA,
        IDC_THICKNESS,
        IDC_WIDTH
    };

    CMatSegmentPP2(SegmentJointParams& params, double deadLoadFactor)
        : CPropertyPage("管片"), m_params(params), m_deadLoadFactor(deadLoadFactor) {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    void OnChangeSize();
    void ShowSectionProperties();

    SegmentJointParams& m_params;
    double m_modulus = 0;  ///< kPa
    double m_deadLoadFactor;
};

class CMatJointPP : public CPropertyPage {
public:
    enum : int {
        IDC_KST1_PLUS = 13231,
        IDC_KST1_MINUS,
        IDC_KST2_PLUS,
        IDC_KST2_MINUS,
        IDC_ECC0 = 13237,
        IDC_BILINEAR,
        IDC_NONLINEAR,
        IDC_LINEAR = 13245,
        IDC_KN0_PLUS = 13247,
        IDC_KN0_MINUS = 13249,
        IDC_UM,
        IDC_KQ1,
        IDC_KQ2 = 13614,
        IDC_VM,
        IDC_SITA_PLUS,
        IDC_SITA_MINUS,
    };

    explicit CMatJointPP(SegmentJointParams& params) : CPropertyPage("管片接头"), m_params(params) {}

private:
    Fields DeclareFields() override;
    void OnSetActive() override;
    void OnLawChanged();

    SegmentJointParams& m_params;
};

class CMatLinkBoltPP : public CPropertyPage {
public:
    enum : int { IDC_KNQ = 13246, IDC_KSQ = 13248 };

    explicit CMatLinkBoltPP(SegmentJointParams& params) : CPropertyPage("纵向螺栓"), m_params(params) {}

private:
    Fields DeclareFields() override;

    SegmentJointParams& m_params;
};

/// Edits a copy of the parameters, which its pages share.
class CMatEditorPS : public CPropertySheet {
public:
    /// `deadLoadFactor` is only shown.
    CMatEditorPS(SegmentJointParams params, double deadLoadFactor);

    const SegmentJointParams& GetParams() const { return m_params; }

private:
    SegmentJointParams m_params;
    CMatSegmentPP2 m_segmentPage;
    CMatJointPP m_jointPage{m_params};
    CMatLinkBoltPP m_boltPage{m_params};
};
