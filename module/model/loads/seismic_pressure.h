// The pseudo-static pressures of a horizontal earthquake, as characteristic values in kPa.
#pragma once

/// What the formulas take from a class of site.
struct SiteClass {
    double coefficient;  ///< ks, the predominant period of the ground in seconds
    double poisson;      ///< the usual μ of such ground
};

/// By the index 0 to 3, for Ⅰ to Ⅳ. Any other index stands for no class, and has the coefficient 0.
SiteClass GetSiteClass(int index);

/// Pc = γw Cp α ks / 2π, with the wave speed in m/s and the acceleration in g.
double SurgePressure(double waveSpeed, double acceleration, double siteCoefficient);

/// Pd = μ / (1 − μ) · γ Cp α ks / 2π, with the rock's unit weight in kN/m³. μ must be below 1.
double AdditionalRockPressure(double waveSpeed, double acceleration, double siteCoefficient, double unitWeight,
                              double poisson);
