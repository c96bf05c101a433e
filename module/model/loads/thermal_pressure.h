// The pressure between lining and rock that a change of temperature brings about.
#pragma once

#include "module/model/loads/temperature_load.h"
#include "module/model/surrounding_rock.h"

/// k(F): how far the change has spread into the rock, in outer radii of the lining, at the Fourier number F.
double ConductionFactor(double fourier);

/// Pt in kPa, characteristic: the misfit of lining and rock over their joint flexibility. The radii are in metres and
/// must differ; the rock's unit weight and specific heat must be positive.
double ThermalPressure(const TemperatureLoadParam& param, const RockBasicInfo& rock, double innerRadius,
                       double outerRadius);
