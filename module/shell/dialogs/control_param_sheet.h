// The sheet of the calculation model, the assembly of the rings and the load steps.
#pragma once

#include "module/analysis/analysis_params.h"
#include "platform/widgets/property_sheet.h"

// Chooses one of six element models, and holds the two coefficients that go with the homogeneous
// ones.
class CControlCalModelPP : public CPropertyPage {
public:
    // The straight models come first here, then the curved ones, while the radios alternate
    // between the two. An id therefore cannot be turned into a model number by subtraction.
    enum : int {
        IDC_STRAIGHT_HOMOGENEOUS = 13216,
        IDC_STRAIGHT_SPRING,
        IDC_STRAIGHT_JOINT,
        IDC_CURVED_HOMOGENEOUS,
        IDC_CURVED_SPRING,
        IDC_CURVED_JOINT,
        IDC_ATA,
        IDC_ZATA,
    };

    explicit CControlCalModelPP(ControlParams& params) : CPropertyPage("计算模型"), m_params(params) {}

private:
    Fields DeclareFields() override;
    void OnSetActive() override;
    void OnModelChanged();

    // Belongs to the sheet, which must outlive the page; a change here is seen by the other pages
    // at once.
    ControlParams& m_params;
};

// Chooses how neighbouring rings are turned against each other. What it offers depends on the
// model, so it is refreshed whenever it becomes active.
class CControlAssemblePP : public CPropertyPage {
public:
    enum : int { IDC_ALIGNED = 13224, IDC_STAGGERED_ABA, IDC_STAGGERED_ABC, IDC_TURNED_BOLTS };

    explicit CControlAssemblePP(ControlParams& params) : CPropertyPage("管片拼装"), m_params(params) {}

private:
    Fields DeclareFields() override;
    void OnSetActive() override;
    void OnAssemblyChanged();

    ControlParams& m_params;
};

// Holds plain values that depend on no other page, so it needs no handlers of its own.
class CControlIterParamPP : public CPropertyPage {
public:
    enum : int { IDC_LOAD_STEPS = 13228, IDC_NO_ITERATION, IDC_ITERATION, IDC_OUTPUT_INTERVAL = 13600 };

    explicit CControlIterParamPP(ControlParams& params) : CPropertyPage("迭代控制"), m_params(params) {}

private:
    Fields DeclareFields() override;

    ControlParams& m_params;
};

/// Edits a copy of the parameters, which its pages share.
class CControlParamPS : public CPropertySheet {
public:
    explicit CControlParamPS(const ControlParams& params);

    int DoModal() override;
    const ControlParams& GetParams() const { return m_params; }

private:
    // Declared before the pages, which bind references to it as they are constructed, and so
    // destroyed after them.
    ControlParams m_params;
    CControlCalModelPP m_modelPage{m_params};
    CControlAssemblePP m_assemblyPage{m_params};
    CControlIterParamPP m_iterationPage{m_params};
};
