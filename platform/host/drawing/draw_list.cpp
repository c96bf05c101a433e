#include "platform/host/drawing/draw_list.h"

#include <algorithm>
#include <limits>

#include "platform/foundation/archive.h"

namespace {

/// Leaves a document read from a file more identifiers than it can ever use.
constexpr int kMaxStoredId = std::numeric_limits<int>::max() / 2;
/// A class tag and an identifier.
constexpr std::size_t kMinRecordSize = 6;

}  // namespace

CKWDrwGeneral* CKWDrawList::Find(int id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() || found->second->IsDeleted() ? nullptr : found->second;
}

void CKWDrawList::Append(std::unique_ptr<CKWDrwGeneral> object) {
    object->SetID(m_nextId++);
    m_byId.emplace(object->GetID(), object.get());
    m_objects.push_back(std::move(object));
}

std::vector<std::unique_ptr<CKWDrwGeneral>> CKWDrawList::ExtractDeleted() {
    std::vector<std::unique_ptr<CKWDrwGeneral>> deleted;
    for (auto& object : m_objects) {
        if (!object->IsDeleted()) continue;
        m_byId.erase(object->GetID());
        deleted.push_back(std::move(object));
    }
    std::erase(m_objects, nullptr);
    return deleted;
}

void CKWDrawList::Serialize(CArchive& ar) {
    ar.Exchange(m_nextId);
    ar.Require(m_nextId >= 1 && m_nextId <= kMaxStoredId, "对象编号超出范围");
    const std::size_t count = ar.ExchangeIntCount(GetObjects().size(), kMinRecordSize);

    if (ar.IsStoring()) {
        for (auto& object : m_objects) {
            if (!object->IsDeleted()) ar.ExchangeObject(object);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) ReadObject(ar);
    for (const auto& object : m_objects) object->ResolveObjectIDs(*this);
}

void CKWDrawList::ReadObject(CArchive& ar) {
    // A module's drawing object need not name its true base in its class record, so the record cannot be asked.
    std::unique_ptr<CObject> read;
    ar.ExchangeObject(read);
    std::unique_ptr<CKWDrwGeneral> object = Downcast<CKWDrwGeneral>(std::move(read));
    ar.Require(object != nullptr, "此处应为图形对象");

    const int id = object->GetID();
    ar.Require(id >= 1 && id < m_nextId && !m_byId.contains(id), "对象编号无效或重复");
    m_byId.emplace(id, object.get());
    m_objects.push_back(std::move(object));
}
