/*
 * Chains the tables as they are constructed and searches them from the newest to the oldest.
 */
#include "platform/foundation/string_table.h"

#include <list>

namespace {

/// Newest first.
std::list<const StringTable*>& Chain() {
    static std::list<const StringTable*> chain;
    return chain;
}

}  // namespace

StringTable::StringTable(std::initializer_list<std::pair<const int, std::string_view>> texts) : m_texts(texts) {
    // In front, so that a later table's text hides an earlier one's under the same id.
    Chain().push_front(this);
}

StringTable::~StringTable() { Chain().remove(this); }

CString LoadString(int id) {
    for (const StringTable* table : Chain()) {
        if (const auto found = table->m_texts.find(id); found != table->m_texts.end()) return CString(found->second);
    }
    return {};
}
