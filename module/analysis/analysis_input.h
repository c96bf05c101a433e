// All that the solver is told about one analysis.
#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "module/analysis/analysis_params.h"
#include "platform/host/mesh/boundary.h"

class CKWSegmentArc;

/// The model cannot be meshed or solved. The text gives the reason, and is fit to show.
class AnalysisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The analysis has not begun, and nothing has changed: its files are held by another program, or one of them would
/// be the document itself. The text says which, and is fit to show.
class AnalysisRefused : public AnalysisError {
public:
    using AnalysisError::AnalysisError;
};

/// A file of the analysis could not be made, written or read. That tells nothing of the model; the text names the file
/// and the reason, and is fit to show.
class AnalysisFileError : public AnalysisError {
public:
    using AnalysisError::AnalysisError;
};

/// Design values, in kN and m per metre of tunnel.
struct BeamLoadData {
    int IPAT = 3;                 ///< pressures vary linearly in both directions
    std::array<double, 4> Pew{};  ///< vertical rock pressure: top left, top right, bottom left, top middle
    std::array<double, 4> Qew{};  ///< horizontal: left top, left bottom, right top, left middle
    std::vector<CKWBndFrc> concentratedForces;
    std::vector<CKWBndFrc> distributedForces;  ///< each the head of a chain, in the axes of its edges
};

struct BeamAnalysisInput {
    ControlParams control;
    std::vector<CKWSegmentArc*> segmentArcs;
    SegmentJointParams segmentJoint;
    BeamLoadData load;
    std::vector<const CKWBndDsp*> constraints;
    GroundSpringParams groundSpring;
    std::filesystem::path dataFile;
};
