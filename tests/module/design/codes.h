#pragma once

#include <memory>

#include "module/design/design_code_dl2004.h"
#include "module/design/design_code_sl2002.h"

enum class Code { kDL, kSL };

/// 1 m by 0.3 m.
inline constexpr SectionSize kSection;

/// A code with its default parameters.
inline std::unique_ptr<CDesignCode> NewCode(Code code) {
    if (code == Code::kDL) return std::make_unique<CDesignCodeDL2004>();
    return std::make_unique<CDesignCodeSL2002>();
}
