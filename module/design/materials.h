// The rows of a design code's material tables, in the code's own unit of stress.
#pragma once

#include <array>
#include <vector>

#include "platform/foundation/text.h"

struct ConcreteProps {
    std::array<double, 4> strength{};  ///< indexed by the `ConcreteStrength` of the code
    double modulus = 0;
    CString name;
};

struct SteelProps {
    double fy = 0;   ///< design strength in tension
    double fy2 = 0;  ///< design strength in compression, fy'
    double Es = 0;
    CString name;
};

template <class Props>
struct MaterialRow {
    CString key;
    Props props;
};

struct MaterialTables {
    std::vector<MaterialRow<ConcreteProps>> concretes;
    std::vector<MaterialRow<SteelProps>> steels;
    CString fallbackConcrete;  ///< key of the row that stands in for a key that has none
};
