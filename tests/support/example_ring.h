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
/// The same as a homogeneous ring of straight beams, by the conventional method: the force method on the half ring
/// (η·EI 0.8·67 500 kN·m², R 2.65 m) under p 34.45 kPa from above with an equal reaction below, q 10.335 kPa from
/// the sides, g 7.5 kPa with π·g on the lower half, k·δ 25.27 kPa as a triangle over 45°–135°, and the water above,
/// mirrored half onto the other side, whose net 36.74 kN downwards stands on the lower half as 6.93 kPa on its
/// horizontal projection; M × 1.3, at the starts of the example's beams: N 47.68 … 124.64, M −43.14 … 53.63.
inline constexpr ForceRange kHomogeneousAxial{47.7, 124.6};
inline constexpr ForceRange kHomogeneousMoment{-43.1, 53.6};

/// Over the starts of the segment beams of ring B. The document must have results.
ForceRange RangeOf(const CQZInterPellunSTDoc& doc, ForceComponent component);

/// Whether both ends agree within `share` of the larger magnitude.
testing::AssertionResult Agrees(ForceRange actual, ForceRange expected, double share = 0.01);

/// The bytes of the document's file.
std::string BytesOf(CQZInterPellunSTDoc& doc);
