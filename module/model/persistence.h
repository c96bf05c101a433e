// What the records of all model classes have in common.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/foundation/archive.h"
#include "platform/host/drawing/exchange.h"

inline constexpr std::uint32_t kModelSchema = kVersionableSchema | 12;

/// The class record of a model class. `name` is written into document files, and so can never change.
template <class Class, class Base = CObject>
CRuntimeClass ModelClass(std::string_view name) {
    return CRuntimeClass::Of<Class, Base>(name, kModelSchema);
}

/// Numbers the default names of one class. It is stored with every object of the class, so that after a file has
/// been read the numbering goes on from that file's.
class NameCounter {
public:
    /// 1, 2, 3 and so on.
    int Next() { return m_last = m_last % std::numeric_limits<int>::max() + 1; }

    void Serialize(CArchive& ar) {
        int last = m_last;
        ar.Exchange(last);
        ar.Require(last >= 0, "名称计数为负数");
        m_last = last;
    }

private:
    int m_last = 0;
};
