/*
 * Holds the layers twice over, in a vector that gives their order and a map from name to position,
 * which change together.
 */
#include "platform/host/drawing/layers.h"

#include "platform/foundation/archive.h"

void CKWLayerManager::AddLayer(const CString& name, bool on, COLORREF color) {
    // The position is taken before the push, so it is where the new layer lands. A name already in
    // the map leaves both containers untouched.
    if (m_indexByName.emplace(name, m_layers.size()).second) m_layers.push_back({name, on, color});
}

const CKWLayer* CKWLayerManager::FindLayer(const CString& name) const {
    const auto found = m_indexByName.find(name);
    return found == m_indexByName.end() ? nullptr : &m_layers[found->second];
}

void CKWLayerManager::Serialize(CArchive& ar) {
    constexpr std::size_t kMinRecordSize = 9;
    m_layers.resize(ar.ExchangeCount(m_layers.size(), kMinRecordSize));
    m_indexByName.clear();
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        CKWLayer& layer = m_layers[i];
        ar.Exchange(layer.name, layer.on, layer.color);
        m_indexByName.emplace(layer.name, i);
    }
    ar.Require(!m_layers.empty() && m_layers.front().name == kDefaultLayer, "缺少默认图层");
}
