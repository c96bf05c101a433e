// The local compression of a segment's edge under one jack of the boring machine.
#pragma once

#include <string_view>

struct JackLoad {
    double thrust = 1000;     ///< P, kN
    double eccentricity = 3;  ///< e, mm, across the thickness and to either side
    double width = 900;       ///< B of the jack's plate, mm
    double thickness = 300;   ///< h of the segment, mm
};

/// σc at the face towards which the thrust leans, in MPa.
double JackStress(const JackLoad& load);

/// Ra of a grade such as "C30", in MPa; 0 for a text that is no grade.
double ConcreteAxialStrength(std::string_view grade);

/// 1.65·Ra, since the concrete around the plate confines that beneath it.
double LocalCompressionLimit(double axialStrength);

/// In MPa. A stress that is not finite does not pass.
bool PassesLocalCompression(double stress, double limit);
