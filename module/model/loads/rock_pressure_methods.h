// The methods that estimate the pressure of loosened rock on a circular lining. Lengths are in metres, pressures in kPa
// and angles in radians; `diameter` is that of the centre line, and the friction angle is at most a right angle.
#pragma once

#include "module/model/loads/rock_pressure.h"
#include "module/model/surrounding_rock.h"

/// Characteristic intensities, positive where the rock presses on the ring.
struct RockIntensities {
    double vertical = 0;  ///< q, on the top
    double upper = 0;     ///< e1, on both sides at the crown
    double lower = 0;     ///< e2, on both sides at the invert
};

/// The load's record for a pressure that is alike on the left and the right, with none from below.
RockPressureParam ToPressureRecord(const RockIntensities& intensities);
/// Goes by the top left and the left side of the record.
RockIntensities FromPressureRecord(const RockPressureParam& record);

/// q = Sy γ D and e = Sh γ D.
RockIntensities CoefficientPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter);

/// Whether a collapse arch can form above the tunnel: H ≥ 2 D.
bool IsDeepEnoughForArch(double depth, double diameter);
/// The weight of the rock under the collapse arch. The firmness must be positive.
RockIntensities ProtodyakonovPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter);

/// The weight of the cover and the surcharge, less the friction on the sides of the sinking column.
RockIntensities TerzaghiPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter);

/// A collapse arch by rock class for a deep tunnel; for a shallow one the cover, less the friction on its sides.
/// θ/φ must be below 1.
RockIntensities DeepShallowPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter);
