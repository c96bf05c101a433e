/*
 * Registers the run-time classes of the materials and stores the name they share; the two derived
 * kinds inherit that serialization unchanged.
 */
#include "platform/host/mesh/material.h"

#include "platform/foundation/archive.h"

const CRuntimeClass CKWMaterial::kClass = CRuntimeClass::Of<CKWMaterial, CObject>("CKWMaterial");
const CRuntimeClass CKWMtrSBeam::kClass = CRuntimeClass::Of<CKWMtrSBeam, CKWMaterial>("CKWMtrSBeam");
const CRuntimeClass CKWMtrIso::kClass = CRuntimeClass::Of<CKWMtrIso, CKWMaterial>("CKWMtrIso");

void CKWMaterial::Serialize(CArchive& ar) { ar.Exchange(m_name); }
