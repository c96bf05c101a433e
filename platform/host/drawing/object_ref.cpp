/*
 * Links references to an object through one shared anchor that holds its address. References keep
 * it weakly, so they do not prolong the object's life. After loading, a reference has just an
 * identifier until `Resolve` looks it up in the list.
 */
#include "platform/host/drawing/object_ref.h"

#include <utility>

#include "platform/foundation/archive.h"
#include "platform/host/drawing/draw_list.h"

CKWObjectRefBase::CKWObjectRefBase(CKWDrwGeneral* object) {
    if (!object) return;
    auto& anchor = object->m_presence.anchor;
    if (!anchor) anchor = std::make_shared<CKWDrwGeneral*>(object);
    m_anchor = anchor;
}

CKWDrwGeneral* CKWObjectRefBase::GetLive() const {
    const auto anchor = m_anchor.lock();
    return anchor && !(*anchor)->IsDeleted() ? *anchor : nullptr;
}

void CKWObjectRefBase::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_anchor.reset();
        ar.Exchange(m_unresolvedId);
        return;
    }
    const CKWDrwGeneral* object = GetLive();
    // Without a live object this writes the identifier still waiting for `Resolve`, or `kNoId`.
    int id = object ? object->GetID() : m_unresolvedId;
    ar.Exchange(id);
}

void CKWObjectRefBase::Resolve(const CKWDrawList& list, bool (*isOfKind)(const CKWDrwGeneral*)) {
    // Cleared before the lookup, so a second call does nothing, even after a throw.
    const int id = std::exchange(m_unresolvedId, CKWDrwGeneral::kNoId);
    if (id == CKWDrwGeneral::kNoId) return;

    CKWDrwGeneral* object = list.Find(id);
    if (!object) throw CArchiveException(Format("文件内容有误：所引用的对象 %d 不存在", id));
    if (!isOfKind(object)) throw CArchiveException(Format("文件内容有误：所引用的对象 %d 类型不符", id));
    *this = CKWObjectRefBase(object);
}
