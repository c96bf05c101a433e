#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "platform/foundation/text.h"

/// A library's texts by id. Defined at namespace scope, it is part of the chain while its library is loaded.
class StringTable {
public:
    StringTable(std::initializer_list<std::pair<const int, std::string_view>> texts);
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;
    ~StringTable();

private:
    friend CString LoadString(int id);

    std::map<int, std::string_view> m_texts;
};

/// The text from the table loaded last among those that have the id; empty when none has.
CString LoadString(int id);
