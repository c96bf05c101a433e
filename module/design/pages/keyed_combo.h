#pragma once

#include <algorithm>
#include <vector>

#include "platform/foundation/text.h"

/// The content of a combo box whose items stand for the keys of a table.
struct KeyedCombo {
    std::vector<CString> keys;
    std::vector<CString> items;
    int selection = -1;

    /// Selects the item of `key`, whatever its letter case, or the item at `fallback` when there is none.
    void Select(std::string_view key, int fallback) {
        const auto found = std::ranges::find_if(keys, [key](const auto& each) { return EqualsIgnoreCase(each, key); });
        selection = found == keys.end() ? fallback : static_cast<int>(found - keys.begin());
    }

    const CString& GetSelectedKey() const { return keys.at(selection); }
};

inline void AddKeyedComboItem(KeyedCombo& combo, const CString& key, const CString& display) {
    combo.keys.push_back(key);
    combo.items.push_back(display);
}
