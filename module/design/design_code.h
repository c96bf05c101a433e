#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "module/design/materials.h"
#include "module/design/section.h"

class ReportPen;
struct CrackResistBasis;
struct DesignBasis;
struct Rectangle;

inline constexpr std::string_view kCodeSL2002 = "Code_SL_2002";
inline constexpr std::string_view kCodeDL2004 = "Code_DL_2004";

/// A code of practice for reinforced concrete: its materials and parameters, the design of a rectangular section, the
/// two crack checks, and its part of the calculation report. Nothing that is not finite is reported as met.
class CDesignCode {
public:
    /// The code that all documents use; at first "Code_SL_2002". Each code keeps its parameters for the
    /// life of the process.
    static CDesignCode& GetCurrent();
    /// Letter case does not count. An empty name changes nothing; an unknown one brings back "Code_SL_2002".
    static void SetCurrent(std::string_view name);

    virtual ~CDesignCode() = default;

    virtual CString GetCodeName() const = 0;
    /// False when one safety factor stands for all, so that every partial factor of the loads is 1.
    virtual bool UsesPartialFactors() const = 0;
    /// Shows the code's parameters in a modal sheet, and takes them on OK (pages/code_sheets.cpp).
    virtual void EditParameters() = 0;

    /// Whether the section is higher than its two covers.
    bool FitsCovers(SectionSize size) const;
    /// Designs the steel. For a section that does not fit its covers it shows a message, leaves `result` as it is and
    /// returns false.
    bool Design(SectionForces forces, SectionSize size, PeijinResult& result) const;
    /// What a design starts from: the factored forces, the strengths and the least steel. `least` becomes the code's
    /// minimum ratios, or stays where the code has none for its materials.
    DesignBasis GetDesignBasis(SectionForces forces, SectionSize size, MinRatios& least) const;
    CrackResistResult CheckCrackResistance(SectionForces forces, SectionSize size, SteelAreas steel) const;
    /// A section without tension steel has no width to give: it gets 0 and the verdict on its crack resistance.
    CrackWidthResult CheckCrackWidth(SectionForces forces, SectionSize size, SteelAreas steel) const;

    /// Sections 2.2.1 and 2.2.2: the parameters of the design and of the checks, each factor as it applies to a
    /// section of this size.
    void WriteReport(ReportPen& pen, SectionSize size) const;
    /// The factor by which the strength design multiplies these forces: K or γd.
    virtual double GetDesignFactor(SectionForces forces) const = 0;

    /// φ for the slenderness l0/b. Beyond 50 it goes on falling, through zero.
    static double ComputeBendingCoefficient(double l0, double b);
    /// φ for a width in m.
    double GetBendingCoefficient(double b) const { return ComputeBendingCoefficient(m_computedLength, b); }
    /// The plasticity coefficient corrected for a height in the code's own unit: mm for DL, m for SL.
    virtual double GetPlasticCoefficient(double h) const = 0;
    /// The same as the crack-resistance check uses it, for callers that do not know the code.
    virtual double GetSectionPlasticCoefficient(SectionSize size) const = 0;
    /// W0 of the uncracked section with its steel, in mm³.
    double ComputeTransformedSection(SectionSize size, SteelAreas steel) const;

    /// Each of these copies the row of a key, whatever its letter case. Without one, `props` stays and they return
    /// false.
    bool FindConcrete(std::string_view key, ConcreteProps& props) const;
    bool FindSteel(std::string_view key, SteelProps& props) const;
    /// The rows of the current keys, or the code's fallback for a key that has none.
    ConcreteProps GetCurrentConcrete() const;
    SteelProps GetCurrentSteel() const;

    using MaterialCallback = std::function<void(const CString& key, const CString& displayName)>;
    void EnumConcreteGrades(const MaterialCallback& callback) const;
    void EnumSteelClasses(const MaterialCallback& callback) const;

    const CString& GetConcreteGrade() const { return m_concreteKey; }
    void SetConcreteGrade(CString key) { m_concreteKey = std::move(key); }
    const CString& GetSteelClass() const { return m_steelKey; }
    void SetSteelClass(CString key) { m_steelKey = std::move(key); }
    /// In mm.
    double GetBarDiameter() const { return m_barDiameter; }
    void SetBarDiameter(double diameter) { m_barDiameter = diameter; }
    /// A `BarType` of the code.
    int GetBarType() const { return m_barType; }
    void SetBarType(int type) { m_barType = type; }
    Covers GetCovers() const { return m_covers; }
    void SetCovers(Covers covers) { m_covers = covers; }
    Layout GetLayout() const { return m_layout; }
    void SetLayout(Layout layout) { m_layout = layout; }
    /// 0 to 4 for the grades "一级" to "五级".
    int GetBuildingGrade() const { return m_buildingGrade; }
    void SetBuildingGrade(int index) { m_buildingGrade = index; }
    /// l0, between the supports, in m.
    double GetComputedLength() const { return m_computedLength; }
    void SetComputedLength(double length) { m_computedLength = length; }
    /// The allowed crack width that the user sees and the report prints, in mm.
    double GetStoredCrackWidth() const { return m_allowedCrackWidth; }
    void SetAllowedCrackWidth(double width) { m_allowedCrackWidth = width; }

protected:
    CDesignCode(MaterialTables tables, CString concreteKey, CString steelKey);
    CDesignCode(const CDesignCode&) = default;
    CDesignCode& operator=(const CDesignCode&) = default;

    /// l0/h.
    double Slenderness(const Rectangle& section) const;
    /// Whether slenderness adds to the eccentricity of a compressive force.
    bool IsSlender(const Rectangle& section) const { return Slenderness(section) > 8; }
    double ModularRatio() const { return GetCurrentSteel().Es / GetCurrentConcrete().modulus; }
    void WriteLayout(ReportPen& pen) const;
    /// The width that the verdicts use, with where it comes from unless that is the width typed.
    void WriteAllowedCrackWidth(ReportPen& pen, double width, std::string_view origin = {}) const;
    /// γ as the crack-resistance check takes it: the stated one times `heightFactor`, which `formula` gives.
    void WriteCorrectedPlasticCoefficient(ReportPen& pen, SectionSize size, std::string_view formula, double stated,
                                          double heightFactor, std::string_view height) const;

private:
    /// `ratios` stays when the code has none for its materials.
    virtual void FindMinRatios(SectionForces forces, MinRatios& ratios) const = 0;
    /// Fills in the factored forces, the strengths and the effect of slenderness.
    virtual void FillDesignBasis(SectionForces forces, DesignBasis& basis) const = 0;
    virtual void FillCrackResistBasis(SectionForces forces, const Rectangle& section, SteelAreas steel,
                                      CrackResistBasis& basis) const = 0;
    /// In mm; nothing when the steel that would bridge the crack is missing, and infinite where the lever arm of that
    /// steel is zero or less.
    virtual std::optional<double> ComputeCrackWidth(SectionForces forces, const Rectangle& section,
                                                    SteelAreas steel) const = 0;
    virtual CrackWidthResult JudgeCrackWidth(double width) const = 0;

    /// The texts of the report that differ between the codes.
    virtual std::string_view BarTypeText() const = 0;
    virtual void WriteDesignMethod(ReportPen& pen) const = 0;
    virtual void WriteCrackParameters(ReportPen& pen, SectionSize size) const = 0;

    MaterialTables m_tables;
    CString m_concreteKey;
    CString m_steelKey;
    double m_barDiameter = 18;
    int m_barType = 0;
    Covers m_covers;
    Layout m_layout = Layout::kSymmetric;
    int m_buildingGrade = 2;
    double m_computedLength = 1;
    double m_allowedCrackWidth = 0.2;
};
