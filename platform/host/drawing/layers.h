#pragma once

#include <unordered_map>
#include <vector>

#include "platform/foundation/text.h"
#include "platform/host/drawing/color.h"

class CArchive;

struct CKWLayer {
    CString name;
    bool on = true;  ///< the objects of a layer that is off do not show
    COLORREF color = kBlack;
};

/// A document's layers, in the order they were added. The first is always the default layer.
class CKWLayerManager {
public:
    static constexpr const char* kDefaultLayer = "0";

    CKWLayerManager() { AddLayer(kDefaultLayer, true, kBlack); }

    /// Does nothing when there is a layer of this name already.
    void AddLayer(const CString& name, bool on, COLORREF color);

    int GetNumLayers() const { return static_cast<int>(m_layers.size()); }
    const std::vector<CKWLayer>& GetLayers() const { return m_layers; }
    /// Null when there is no such layer; valid until the next one is added.
    const CKWLayer* FindLayer(const CString& name) const;

    void Serialize(CArchive& ar);

private:
    std::vector<CKWLayer> m_layers;
    std::unordered_map<CString, std::size_t> m_indexByName;
};
