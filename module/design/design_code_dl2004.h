#pragma once

#include "module/design/design_code.h"

/// DL/T 5195-2004 with DL/T 5057-1996: limit states with partial factors. Its tables are in N/mm².
class CDesignCodeDL2004 final : public CDesignCode {
public:
    enum ConcreteStrength { kFc, kFt, kFck, kFtk };
    enum BarType { kDeformedBars, kPlainBars };
    enum class Combination { kLongTerm = 0, kShortTerm = 1 };

    /// The clear covers a1 and a2 that bound the concrete around the steel in axial tension, in m.
    struct CrackCovers {
        double a1 = 0.035;
        double a2 = 0.035;
    };

    CDesignCodeDL2004();

    CString GetCodeName() const override { return CString(kCodeDL2004); }
    bool UsesPartialFactors() const override { return true; }
    void EditParameters() override;
    double GetPlasticCoefficient(double h) const override { return PlasticCoefficient(m_gammaM, h); }
    double GetSectionPlasticCoefficient(SectionSize size) const override;
    double GetDesignFactor(SectionForces) const override { return m_structureFactor; }

    static MaterialTables BuildMaterialTables();

    // The coefficient tables, each also with this code's own parameters.

    static MinRatios GetMinRatios(SectionForces forces, std::string_view steelKey);
    MinRatios GetMinRatios(SectionForces forces) const { return GetMinRatios(forces, GetSteelClass()); }
    /// 0 to 2 for the structural safety classes "Ⅰ级" to "Ⅲ级".
    static int MapSafetyClass(int buildingGrade);
    int MapSafetyClass() const { return MapSafetyClass(GetBuildingGrade()); }
    /// αct, the share of its tensile strength that the concrete may use.
    static double GetAlphaCt(Combination combination);
    double GetAlphaCt() const { return GetAlphaCt(m_combination); }
    /// In mm. The check uses this limit, whatever width is stored.
    static double GetCrackWidthLimit(int environmentClass, Combination combination);
    double GetCrackWidthLimit() const { return GetCrackWidthLimit(m_environmentClass, m_combination); }
    /// The factor on the crack width for how long the load lasts.
    static double GetCombinationFactor(Combination combination);
    double GetCombinationFactor() const { return GetCombinationFactor(m_combination); }
    /// ν, the factor on the crack width for the surface of the bars.
    static double GetBarTypeFactor(int barType);
    double GetBarTypeFactor() const { return GetBarTypeFactor(GetBarType()); }
    /// γm corrected for a height in mm.
    static double PlasticCoefficient(double gammaM, double h);

    /// γd.
    double GetStructureFactor() const { return m_structureFactor; }
    void SetStructureFactor(double factor) { m_structureFactor = factor; }
    Combination GetLoadCombination() const { return m_combination; }
    void SetLoadCombination(Combination combination) { m_combination = combination; }
    /// 0 to 3 for the classes "一类" to "四类".
    int GetEnvironmentClass() const { return m_environmentClass; }
    void SetEnvironmentClass(int index) { m_environmentClass = index; }
    /// γm, the plasticity coefficient of the section modulus.
    double GetGammaM() const { return m_gammaM; }
    void SetGammaM(double gamma) { m_gammaM = gamma; }
    CrackCovers GetCrackCovers() const { return m_crackCovers; }
    void SetCrackCovers(CrackCovers covers) { m_crackCovers = covers; }

private:
    struct Crack;

    void FindMinRatios(SectionForces forces, MinRatios& ratios) const override { ratios = GetMinRatios(forces); }
    void FillDesignBasis(SectionForces forces, DesignBasis& basis) const override;
    void FillCrackResistBasis(SectionForces forces, const Rectangle& section, SteelAreas steel,
                              CrackResistBasis& basis) const override;
    std::optional<double> ComputeCrackWidth(SectionForces forces, const Rectangle& section,
                                            SteelAreas steel) const override;
    CrackWidthResult JudgeCrackWidth(double width) const override;
    std::string_view BarTypeText() const override;
    void WriteDesignMethod(ReportPen& pen) const override;
    void WriteCrackParameters(ReportPen& pen, SectionSize size) const override;

    Crack CrackInBending(double moment, const Rectangle& section, SteelAreas steel) const;
    Crack CrackInCompression(double force, double e0, const Rectangle& section, SteelAreas steel) const;
    Crack CrackInAxialTension(double force, const Rectangle& section, SteelAreas steel) const;
    Crack CrackInEccentricTension(double force, double e0, const Rectangle& section, SteelAreas steel) const;
    double TensionZone(double cover, const Rectangle& section) const;
    const char* CombinationName() const;

    double m_structureFactor = 1.2;
    Combination m_combination = Combination::kLongTerm;
    int m_environmentClass = 2;
    double m_gammaM = 1.55;
    CrackCovers m_crackCovers;
};
