#pragma once

#include <cmath>

#include "module/design/section_check.h"
#include "platform/foundation/text.h"

/// The outcome of a section check as the dialogs show it. What has no meaning, such as the steel and the cracks of a
/// section that no steel makes strong enough, reads "---".
class SectionCheckTexts {
public:
    explicit SectionCheckTexts(const SectionCheck& check) : m_feasible(check.IsFeasible()) {}

    CString Figure(double value, int decimals = 2) const {
        return m_feasible && std::isfinite(value) ? Format("%.*f", decimals, value) : kNothing;
    }

    CString CrackVerdict(bool met) const {
        return m_feasible ? RatioVerdict(met ? Verdict::kMet : Verdict::kNotMet) : kNothing;
    }

    static CString RatioVerdict(Verdict verdict) {
        if (verdict == Verdict::kNotApplicable) return kNothing;
        return verdict == Verdict::kMet ? "满足" : "不满足";
    }

private:
    static constexpr const char* kNothing = "---";

    bool m_feasible;
};
