#pragma once

#include "module/design/design_code_dl2004.h"
#include "module/design/design_code_sl2002.h"

/// The codes belong to the process. This gives them back their defaults when a test is over.
class DefaultCodes {
public:
    ~DefaultCodes() {
        SelectDL() = CDesignCodeDL2004();
        SelectSL() = CDesignCodeSL2002();
    }

    static CDesignCodeDL2004& SelectDL() { return dynamic_cast<CDesignCodeDL2004&>(Select(kCodeDL2004)); }
    static CDesignCodeSL2002& SelectSL() { return dynamic_cast<CDesignCodeSL2002&>(Select(kCodeSL2002)); }

private:
    static CDesignCode& Select(std::string_view name) {
        CDesignCode::SetCurrent(name);
        return CDesignCode::GetCurrent();
    }
};
