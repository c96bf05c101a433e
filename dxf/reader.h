#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "dxf/code_page.h"
#include "dxf/colors.h"
#include "dxf/records.h"
#include "platform/host/drawing/drawing_object.h"
#include "platform/host/drawing/layers.h"

namespace dxf {

/// Reads the limits, the layers, and the lines, arcs, circles, texts and light-weight polylines of a text DXF file.
/// Other entities are only counted; blocks and bulges are not read.
class CDxfReader {
public:
    /// Where the file gives no colour, objects are black on a white background and white on any other.
    void SetDefaultColor(COLORREF background);

    /// Throws a FormatError for a file that is no text DXF or ends early. A faulty entity is only skipped.
    void Read(std::string_view bytes);

    /// Hands over the objects: the lines, then the arcs, circles, texts, multi-line texts and polylines,
    /// each kind in the order of the file.
    std::vector<std::unique_ptr<CKWDrwGeneral>> TakeObjects();

    /// The entities left out because they lack a group or hold a number that is none.
    int GetSkippedCount() const { return m_skipped; }
    /// How many entities of each other kind the drawing holds.
    const std::map<CString, int>& GetLeftOutKinds() const { return m_leftOut; }
    /// Nothing unless the file gives both corners.
    const std::optional<tagKWWINDOWRECT>& GetLimits() const { return m_limits; }
    const std::vector<CKWLayer>& GetLayers() const { return m_layers; }
    /// The colour of the first layer of that name; the default colour for layer "0" and for one that was not read.
    COLORREF GetLayerColor(const CString& name) const;

private:
    static constexpr std::size_t kEntityKinds = 6;

    void ReadSection(RecordScanner& scanner, const Record& opening);
    void ReadHeader(const Record& header);
    void ReadLayer(const Record& record);
    void ReadEntity(const Record& record);

    int m_defaultColorNumber = kBlackNumber;
    TextCoding m_coding;
    std::optional<tagKWWINDOWRECT> m_limits;
    std::vector<CKWLayer> m_layers;
    std::unordered_map<CString, COLORREF> m_layerColors;
    std::array<std::vector<std::unique_ptr<CKWDrwGeneral>>, kEntityKinds> m_objects;
    int m_skipped = 0;
    std::map<CString, int> m_leftOut;
};

}  // namespace dxf
