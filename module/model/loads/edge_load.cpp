/*
 * Carries removal and identifier resolution on to the edge forces, after the base has handled its
 * arrow lines.
 */
#include "module/model/loads/edge_load.h"

#include "platform/host/document/drawing_document.h"

void EdgeLoad::RemoveFromModel() {
    RingLoad::RemoveFromModel();
    m_forces.Remove();
}

void EdgeLoad::ResolveObjectIDs(const CKWDoc& doc) {
    RingLoad::ResolveObjectIDs(doc);
    m_forces.Resolve(doc.GetDrawList());
}
