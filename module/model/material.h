#pragma once

#include <memory>

#include "module/resources/strings.h"
#include "platform/foundation/object.h"

/// The cross-section of a segment: its area, and its second moment of area for bending in the plane of the ring.
constexpr double RectangleArea(double width, double thickness) { return width * thickness; }
constexpr double RectangleInertia(double width, double thickness) {
    return width * thickness * thickness * thickness / 12;
}

/// The lining as a beam. The defaults are those of a segment 1 m wide and 0.3 m thick.
class CSTMaterial : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    std::unique_ptr<CSTMaterial> Clone() const { return std::make_unique<CSTMaterial>(*this); }

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

    /// The elastic modulus, kPa.
    double GetE() const { return m_modulus; }
    void SetE(double modulus) { m_modulus = modulus; }

    /// The area of the cross-section, m².
    double GetA() const { return m_area; }
    void SetA(double area) { m_area = area; }

    /// The second moment of area, m⁴.
    double GetI() const { return m_inertia; }
    void SetI(double inertia) { m_inertia = inertia; }

    void Serialize(CArchive& ar) override;

private:
    int m_grade = IDS_CONCRETE_30;  ///< the string that names the concrete grade; only carried
    CString m_name = "衬砌材料";
    double m_modulus = 3.0e7;
    double m_area = 0.3;
    double m_inertia = 0.00225;
};
