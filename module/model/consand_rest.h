#pragma once

#include "module/model/workspace_item.h"
#include "platform/foundation/angle.h"
#include "platform/foundation/object.h"

/// The inputs and the results of the characteristic-curve method. The default results follow from the default inputs.
struct ConsandRestParam {
    double unitWeight = 22;                        ///< γ of the rock, kN/m³
    double cohesion = 1500;                        ///< C in the elastic zone, kPa
    double frictionAngle = Radians(35);            ///< φ in the elastic zone
    double plasticCohesion = 800;                  ///< Cr, kPa
    double plasticFrictionAngle = Radians(26.11);  ///< φr
    double modulus = 2.0e7;                        ///< E of the rock, kPa; only carried
    double poisson = 0.25;                         ///< μ; only carried
    double plasticRadius = 7.64;                   ///< Rp, m
    double depth = 280;                            ///< H, m
    double tunnelRadius = 5.76;                    ///< R, m
    double concreteStrength = 12500;               ///< Ra, kPa
    double waterPressure = 100;                    ///< p on the inner wall, kPa; only carried
    double loadShare = 1;                          ///< ζ, the share that the secondary support carries
    double safetyFactor = 1.6;                     ///< K
    int structureClass = 2;                        ///< 1, 2 or 3, for the classes 1, 2 and 3, 4 and 5
    double supportResistance = 311.49;             ///< result: pi at the tunnel wall, kPa
    double thickness = 0.2296555;                  ///< result: h of a segment, m

    friend bool operator==(const ConsandRestParam&, const ConsandRestParam&) = default;
};

/// The characteristic-curve (convergence-confinement) estimate of the support that the rock needs. It is kept with the
/// document and takes no part in the analysis of the ring.
class CKWConsandRest : public CObject, public CKWWorkspaceItem {
public:
    DECLARE_RUNTIME_CLASS

    static constexpr int kObjectType = 4;

    explicit CKWConsandRest(CString name = {});

    virtual int GetObjectType() const { return kObjectType; }

    const ConsandRestParam& GetParameters() const { return m_param; }
    /// Takes the record, with its results as they stand unless told to recompute them. False, and nothing has changed,
    /// when they cannot be computed.
    bool SetParameters(ConsandRestParam param, bool recompute);

    /// Computes the two results of `param`. False, and `param` is as it was, when they would not be finite.
    [[nodiscard]] static bool ComputeSupport(ConsandRestParam& param);

    void Serialize(CArchive& ar) override;

    CString GetItemText() const override { return m_name; }
    int GetContextMenuId() const override;
    int GetDefaultCommandId() const override;

private:
    CString m_name;
    ConsandRestParam m_param;
};
