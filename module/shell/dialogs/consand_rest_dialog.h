#pragma once

#include "module/model/consand_rest.h"
#include "platform/widgets/dialog.h"

/// The characteristic-curve method. OK stores the inputs and the results as they are shown, computed or typed.
class CDlgConsandRest : public CDialog {
public:
    enum : int {
        IDC_UNIT_WEIGHT = 13294,
        IDC_COHESION,
        IDC_FRICTION_ANGLE,
        IDC_PLASTIC_COHESION,
        IDC_PLASTIC_FRICTION_ANGLE,
        IDC_MODULUS,
        IDC_POISSON,
        IDC_PLASTIC_RADIUS,
        IDC_DEPTH,
        IDC_TUNNEL_RADIUS,
        IDC_CONCRETE_STRENGTH,
        IDC_WATER_PRESSURE,
        IDC_THICKNESS,
        IDC_COMPUTE,
        IDC_SUPPORT_RESISTANCE,
        IDC_STRUCTURE_CLASS = 13359,
        IDC_LOAD_SHARE,
    };

    explicit CDlgConsandRest(CKWConsandRest& object)
        : CDialog("特征曲线法"), m_object(object), m_param(object.GetParameters()) {}

private:
    Fields DeclareFields() override;
    void OnOK() override;

    void OnCompute();
    void OnStructureClassChanged();
    /// The field to blame when the results are not finite.
    int FindSingularInput() const;

    CKWConsandRest& m_object;
    ConsandRestParam m_param;
};
