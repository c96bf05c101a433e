// The example as a document, made without its dialogs. Link ShellTestSupport.
#pragma once

#include <gtest/gtest.h>

#include "module/shell/document.h"

inline constexpr const char* kExampleFile = PELLUN_SOURCE_DIR "/examples/ring.vqs";

/// The default section, meshed.
void BuildMeshedRing(CQZInterPellunSTDoc& doc);

/// The same with the default ground springs, the rock pressure of the coefficient method and both water loads.
void BuildExampleRing(CQZInterPellunSTDoc& doc);

/// Adds a load to the whole ring, after `configure` has given it its values.
template <class Load>
Load& AddLoad(CQZInterPellunSTDoc& doc, auto configure) {
    auto load = std::make_unique<Load>();
    configure(*load);
    const LoadType type = load->GetLoadType();
    doc.GetModel().AddLoad(std::move(load), doc.CollectNodes(), type);
    return *doc.GetModel().GetLoad<Load>(type);
}

/// Makes current a copy of the current work condition in which these loads are included or not.
void ChangeCondition(CQZInterPellunSTDoc& doc, std::initializer_list<std::pair<LoadType, LoadCombEntry>> entries);

struct ForceRange {
    double min = 0;
    double max = 0;
};

/// The forces of the example. A segmented ring in compression-only ground has no closed form; these come from a
/// separate plane frame of straight beams with the solver's ring, springs and loads (the verification document gives
/// its input), plus 9.8·(2 − h) kPa outwards and 0.25·9.8·(3.5 − h) kPa inwards, h above the invert, on each beam
/// below the water: N 44.86 … 111.72, M −31.43 … 36.23. Turned by one bolt as A-B-A, with the water on each side
/// ring's own beams at half width, it gives N 29.01 … 156.64 and M −32.01 … 35.49.
inline constexpr ForceRange kExampleAxial{44.9, 111.7};
inline constexpr ForceRange kExampleMoment{-31.4, 36.2};
/// The same as a homogeneous ring of straight beams, from an independent frame calculation.
inline constexpr ForceRange kHomogeneousAxial{43.9, 122.0};
inline constexpr ForceRange kHomogeneousMoment{-35.2, 43.3};

/// Over the starts of the segment beams of ring B. The document must have results.
ForceRange RangeOf(const CQZInterPellunSTDoc& doc, ForceComponent component);

/// Whether both ends agree within `share` of the larger magnitude.
testing::AssertionResult Agrees(ForceRange actual, ForceRange expected, double share = 0.01);

/// The bytes of the document's file.
std::string BytesOf(CQZInterPellunSTDoc& doc);
