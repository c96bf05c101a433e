#include "module/model/material.h"

#include "module/model/persistence.h"

const CRuntimeClass CSTMaterial::kClass = ModelClass<CSTMaterial>("CSTMaterial");

void CSTMaterial::Serialize(CArchive& ar) { ar.Exchange(m_grade, m_name, m_modulus, m_area, m_inertia); }
