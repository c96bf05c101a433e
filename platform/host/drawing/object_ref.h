#pragma once

#include <memory>

#include "platform/host/drawing/drawing_object.h"

/// The part of `CKWObjectRef` that is the same for every kind of object.
class CKWObjectRefBase {
public:
    /// One int: the object's identifier, or -1 when there is none. What was read stays null until `Resolve`.
    void Serialize(CArchive& ar);

protected:
    CKWObjectRefBase() = default;
    explicit CKWObjectRefBase(CKWDrwGeneral* object);

    CKWDrwGeneral* GetLive() const;
    void Resolve(const CKWDrawList& list, bool (*isOfKind)(const CKWDrwGeneral*));

private:
    std::weak_ptr<CKWDrwGeneral*> m_anchor;
    int m_unresolvedId = CKWDrwGeneral::kNoId;
};

/// A reference to a drawing object that cannot dangle: it is null from the moment the object is marked deleted
/// or destroyed. Whatever keeps a drawing object beyond one command keeps it in one of these.
template <class T>
class CKWObjectRef : public CKWObjectRefBase {
public:
    CKWObjectRef() = default;
    CKWObjectRef(T* object) : CKWObjectRefBase(object) {}

    T* Get() const { return static_cast<T*>(GetLive()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return GetLive() != nullptr; }

    /// Finds the object whose identifier `Serialize` read; does nothing when none was read. Throws an archive
    /// error when the identifier names no object of the list, or one that is not a `T`.
    void Resolve(const CKWDrawList& list) {
        CKWObjectRefBase::Resolve(
            list, [](const CKWDrwGeneral* object) { return dynamic_cast<const T*>(object) != nullptr; });
    }
};
