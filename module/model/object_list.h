#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/foundation/archive.h"
#include "platform/host/drawing/object_ref.h"

/// Drawing objects that a model object refers to and the document owns. An object drops out of the list as soon as
/// it is marked deleted. In a file the list is a count, or -1 when it is missing, and then the identifiers.
template <class T>
class ObjectList {
public:
    /// A list that is empty, and that a file tells from one that was emptied.
    static ObjectList Missing() {
        ObjectList list;
        list.m_missing = true;
        return list;
    }

    std::vector<T*> GetObjects() const {
        std::vector<T*> objects;
        for (const CKWObjectRef<T>& ref : m_refs) {
            if (ref) objects.push_back(ref.Get());
        }
        return objects;
    }

    bool IsEmpty() const { return std::ranges::none_of(m_refs, &CKWObjectRef<T>::Get); }

    void Assign(std::span<T* const> objects) {
        m_refs.assign(objects.begin(), objects.end());
        m_missing = false;
    }

    void Append(T* object) {
        m_refs.emplace_back(object);
        m_missing = false;
    }

    /// Names each object `name` and a number, which goes on from `nextNumber`.
    void Name(const CString& name, int& nextNumber) {
        for (T* object : GetObjects()) object->SetName(name + std::to_string(nextNumber++));
    }

    /// Marks the objects deleted in their document, and empties the list.
    void DeleteObjects() {
        for (T* object : GetObjects()) object->Delete();
        m_refs.clear();
    }

    /// What is read stays out of the list until `Resolve`.
    void Serialize(CArchive& ar) {
        auto count = m_missing ? kMissing : static_cast<std::int32_t>(m_refs.size());
        ar.Exchange(count);
        if (ar.IsLoading()) {
            m_missing = count == kMissing;
            m_refs.assign(m_missing ? 0 : ar.CheckCount(count, sizeof(std::int32_t)), {});
        }
        for (CKWObjectRef<T>& ref : m_refs) ref.Serialize(ar);
    }

    /// Throws an archive error when an identifier names no object of `list`, or one that is not a `T`.
    void Resolve(const CKWDrawList& list) {
        for (CKWObjectRef<T>& ref : m_refs) ref.Resolve(list);
    }

private:
    static constexpr std::int32_t kMissing = -1;

    std::vector<CKWObjectRef<T>> m_refs;
    bool m_missing = false;
};
