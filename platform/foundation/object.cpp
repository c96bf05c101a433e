/*
 * Keeps a list of class records, which enter it when constructed and leave it when destroyed, so
 * that a name can lead to a base chain and a factory.
 */
#include "platform/foundation/object.h"

#include <algorithm>
#include <vector>

namespace {

// Built on first use, because records in other source files may be constructed before the statics
// of this one.
std::vector<const CRuntimeClass*>& LoadedClasses() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

const CRuntimeClass CObject::kClass("CObject", nullptr, 1, nullptr);

CRuntimeClass::CRuntimeClass(std::string_view name, const CRuntimeClass* base, std::uint32_t schema, Factory factory)
    : m_name(name), m_base(base), m_schema(schema), m_factory(factory) {
    LoadedClasses().push_back(this);
}

CRuntimeClass::~CRuntimeClass() { std::erase(LoadedClasses(), this); }

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
    // Of two records with the same name, the one constructed first is found.
    const auto found = std::ranges::find(LoadedClasses(), name, &CRuntimeClass::GetName);
    return found == LoadedClasses().end() ? nullptr : *found;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass& base) const {
    return this == &base || (m_base && m_base->IsDerivedFrom(base));
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const { return m_factory ? m_factory() : nullptr; }
