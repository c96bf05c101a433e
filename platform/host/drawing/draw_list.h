#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/host/drawing/drawing_object.h"

/// Owns a document's drawing objects in the order they were added, and gives each its identifier.
class CKWDrawList {
public:
    /// Every object, those marked deleted included.
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }
    std::size_t size() const { return m_objects.size(); }

    /// The objects that are a `T` and not marked deleted, in list order.
    template <class T = CKWDrwGeneral>
    std::vector<T*> GetObjects() const {
        std::vector<T*> found;
        for (const auto& object : m_objects) {
            if (auto* typed = dynamic_cast<T*>(object.get()); typed && !object->IsDeleted()) found.push_back(typed);
        }
        return found;
    }

    /// The object with this identifier; null when there is none or it is marked deleted.
    CKWDrwGeneral* Find(int id) const;

    /// Gives the object the next identifier. Identifiers are never used twice.
    void Append(std::unique_ptr<CKWDrwGeneral> object);

    /// Takes the objects marked deleted out of the list.
    std::vector<std::unique_ptr<CKWDrwGeneral>> ExtractDeleted();

    /// Objects marked deleted are not written. Reading needs an empty list.
    void Serialize(CArchive& ar);

private:
    void ReadObject(CArchive& ar);

    std::vector<std::unique_ptr<CKWDrwGeneral>> m_objects;
    std::unordered_map<int, CKWDrwGeneral*> m_byId;
    int m_nextId = 1;
};
