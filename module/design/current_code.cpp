// The one place that knows which design codes there are.
#include <atomic>

#include "module/design/design_code_dl2004.h"
#include "module/design/design_code_sl2002.h"

namespace {

// Null until a code is set; GetCurrent reads that as SL2002.
std::atomic<CDesignCode*> g_current = nullptr;

template <class Code>
CDesignCode* Instance() {
    // Built on first use, once per Code type.
    static Code code;
    return &code;
}

}  // namespace

CDesignCode& CDesignCode::GetCurrent() {
    // A single atomic load, so the pointer tested is also the one dereferenced.
    CDesignCode* const code = g_current;
    return code ? *code : *Instance<CDesignCodeSL2002>();
}

void CDesignCode::SetCurrent(std::string_view name) {
    if (name.empty()) return;
    g_current = EqualsIgnoreCase(name, kCodeDL2004) ? Instance<CDesignCodeDL2004>() : Instance<CDesignCodeSL2002>();
}
