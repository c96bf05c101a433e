#include "module/model/material.h"

#include "module/model/persistence.h"

const CRuntimeClass CSTMaterial::kClass = ModelClass<CSTMaterial>("CSTMaterial");

void CSTMaterial::Serialize(CArchive& ar) {
    ar.Exchange(m_grade, m_name);
    ExchangeInRange(ar, m_modulus, {}, "衬砌材料的弹性模量");
    // Computed from the typed width b and thickness h: b·h and b·h³/12.
    const double largestArea = RectangleArea(kLargestTyped, kLargestTyped);
    const double largestInertia = RectangleInertia(kLargestTyped, kLargestTyped);
    ExchangeInRange(ar, m_area, {-largestArea, largestArea}, "衬砌材料的截面面积");
    ExchangeInRange(ar, m_inertia, {-largestInertia, largestInertia}, "衬砌材料的截面惯性矩");
}
