#include "module/model/material.h"

#include "module/model/persistence.h"

const CRuntimeClass CSTMaterial::kClass = ModelClass<CSTMaterial>("CSTMaterial");

void CSTMaterial::Serialize(CArchive& ar) {
    ar.Exchange(m_grade, m_name);
    ExchangeInRange(ar, m_modulus, {}, "衬砌材料的弹性模量");
    // Computed from the typed width and thickness.
    ExchangeFinite(ar, m_area, m_inertia);
}
