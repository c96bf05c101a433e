// What the records of all model classes have in common.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/foundation/angle.h"
#include "platform/foundation/archive.h"
#include "platform/foundation/units.h"
#include "platform/host/drawing/exchange.h"

inline constexpr std::uint32_t kModelSchema = kVersionableSchema | 12;

/// The class record of a model class. `name` is written into document files, and so can never change.
template <class Class, class Base = CObject>
CRuntimeClass ModelClass(std::string_view name) {
    return CRuntimeClass::Of<Class, Base>(name, kModelSchema);
}

/// The greatest magnitude that a dialog takes in a number field without a range of its own, in the unit it shows:
/// every number it accepts fits a float.
inline constexpr double kLargestTyped = std::numeric_limits<float>::max();

/// The values that the dialogs can store into a number, bounds included, in the unit that the model keeps. A document
/// holding another value was not written by the program.
struct StoredRange {
    double min = -kLargestTyped;
    double max = kLargestTyped;

    /// The same range for a field that shows `factor` times the kept value, as millimetres for metres.
    constexpr StoredRange Shown(double factor) const { return {min / factor, max / factor}; }
    /// For a field that shows in degrees a value kept in radians.
    constexpr StoredRange InDegrees() const { return {Radians(min), Radians(max)}; }
};

/// A length kept in metres and typed in millimetres.
constexpr StoredRange TypedInMm(double min, double max) { return StoredRange{min, max}.Shown(kMmPerMetre); }

/// A number that a dialog sets: loading refuses it unless it is finite and within `range`. `name` says which.
inline void ExchangeInRange(CArchive& ar, double& number, StoredRange range, std::string_view name) {
    ExchangeFinite(ar, number);
    if (ar.IsLoading() && !(number >= range.min && number <= range.max)) ar.Fail(Format("%s超出范围", name));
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
