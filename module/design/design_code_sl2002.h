#pragma once

#include "module/design/design_code.h"

/// SL 279-2002 with SDJ 20-78: limit states with a single safety factor. Its tables are in kg/cm².
class CDesignCodeSL2002 final : public CDesignCode {
public:
    /// In axial compression, in flexural compression, in tension, and against cracking.
    enum ConcreteStrength { kRa, kRw, kRt, kRf };
    enum BarType { kThreadedBars, kPlainBars, kColdDrawnWire };
    enum class Combination { kBasic = 0, kSpecial = 1 };

    /// K.
    struct StrengthFactors {
        double tension = 1.5;  ///< also for bending
        double compression = 1.6;
    };

    /// Kf.
    struct CrackResistFactors {
        double tension = 1.1;  ///< axial, and with a small eccentricity
        double bending = 1.2;  ///< also for eccentric compression, and tension with a large eccentricity
    };

    /// The exposure that sets the allowed crack width.
    struct CrackLimitSelectors {
        int position = 0;    ///< 0 under water, 1 where the level changes, 2 above water
        int water = 0;       ///< 0 harmless, 1 aggressive
        int gradient = 0;    ///< 0 for a hydraulic gradient up to 20, 1 above
        int freezeThaw = 0;  ///< 0 for up to 50 cycles a year, 1 for more
    };

    CDesignCodeSL2002();

    CString GetCodeName() const override { return CString(kCodeSL2002); }
    bool UsesPartialFactors() const override { return false; }
    void EditParameters() override;
    double GetPlasticCoefficient(double h) const override;
    double GetSectionPlasticCoefficient(SectionSize size) const override { return GetPlasticCoefficient(size.h); }

    double GetDesignFactor(SectionForces forces) const override;

    static MaterialTables BuildMaterialTables();

    /// The table's factors for the building grade and the combination; the stored ones for a grade that it lacks.
    StrengthFactors GetStrengthFactors() const;
    /// Nothing for a key that is no grade.
    static std::optional<MinRatios> GetMinRatios(SectionForces forces, std::string_view concreteKey);
    /// Stores the allowed width that the selectors give, if they give one, and returns the stored width; in mm.
    double GetAllowedCrackWidth();
    /// ν, the factor on the crack spacing for the surface of the bars.
    static double GetBarTypeFactor(int barType);
    double GetBarTypeFactor() const { return GetBarTypeFactor(GetBarType()); }

    Combination GetLoadCombination() const { return m_combination; }
    void SetLoadCombination(Combination combination) { m_combination = combination; }
    /// The factors that the design uses.
    StrengthFactors GetStoredStrengthFactors() const { return m_strengthFactors; }
    void SetStrengthFactors(StrengthFactors factors) { m_strengthFactors = factors; }
    CrackResistFactors GetCrackResistFactors() const { return m_crackFactors; }
    void SetCrackResistFactors(CrackResistFactors factors) { m_crackFactors = factors; }
    CrackLimitSelectors GetCrackLimitSelectors() const { return m_selectors; }
    void SetCrackLimitSelectors(CrackLimitSelectors selectors) { m_selectors = selectors; }
    /// γ, the plasticity coefficient of the section modulus.
    double GetGamma() const { return m_gamma; }
    void SetGamma(double gamma) { m_gamma = gamma; }

private:
    /// The factor on γ for a height in m.
    static double HeightFactor(double h);

    void FindMinRatios(SectionForces forces, MinRatios& ratios) const override;
    void FillDesignBasis(SectionForces forces, DesignBasis& basis) const override;
    void FillCrackResistBasis(SectionForces forces, const Rectangle& section, SteelAreas steel,
                              CrackResistBasis& basis) const override;
    std::optional<double> ComputeCrackWidth(SectionForces forces, const Rectangle& section,
                                            SteelAreas steel) const override;
    CrackWidthResult JudgeCrackWidth(double width) const override;
    std::string_view BarTypeText() const override;
    void WriteDesignMethod(ReportPen& pen) const override;
    void WriteCrackParameters(ReportPen& pen, SectionSize size) const override;

    Combination m_combination = Combination::kBasic;
    StrengthFactors m_strengthFactors;
    CrackResistFactors m_crackFactors;
    CrackLimitSelectors m_selectors;
    double m_gamma = 1.55;
};
