/*
 * Keeps a drawing's objects, layers and settings together, and serves drawing, picking and storing
 * from them. Objects take their layer's colour on the way in and again when their properties
 * change. Drawing and picking both start from GetShownObjects, so what is hidden cannot be picked.
 * Removal takes two steps: objects are first marked as deleted, then CleanDeletedObjects takes
 * them out and tells the observers before they are destroyed.
 */
#include "platform/host/document/drawing_document.h"

#include <algorithm>

#include "platform/host/drawing/exchange.h"
#include "platform/host/drawing/measure.h"

namespace {

/// The line end and the control character betray a file that was passed through a text conversion.
constexpr std::string_view kSignature = "PELLUN\x1A\n";
constexpr int kFileVersion = 1;

CKWDoc* g_activeDocument = nullptr;

void SerializeHeader(CArchive& ar) {
    std::string signature(kSignature);
    // A file shorter than the signature gets the same message as one with other bytes, instead of
    // an error about reading past the end.
    const bool longEnough = ar.IsStoring() || ar.GetBytesLeft() >= signature.size();
    if (longEnough) ar.ExchangeBytes(signature.data(), signature.size());
    if (!longEnough || signature != kSignature) throw CArchiveException("该文件不是本程序的文档。");

    int version = kFileVersion;
    ar.Exchange(version);
    // Can only differ when loading, since storing leaves the variable as it was.
    if (version != kFileVersion) {
        throw CArchiveException(Format("该文档的格式版本为 %d，本程序只能读取版本 %d。", version, kFileVersion));
    }
}

}  // namespace

const CRuntimeClass CKWDoc::kClass = CRuntimeClass::Of<CKWDoc, CDocument>("CKWDoc");

CKWDoc* g_GetActiveDocument() { return g_activeDocument; }

void g_SetActiveDocument(CKWDoc* document) { g_activeDocument = document; }

CKWDoc::~CKWDoc() {
    // Keeps g_GetActiveDocument from returning a document that is gone.
    if (g_activeDocument == this) g_activeDocument = nullptr;
}

void CKWDoc::Append(std::unique_ptr<CKWDrwGeneral> object) {
    // The reference is taken before the move empties the pointer, which must not be null. The
    // colour is assigned before observers see the object.
    CKWDrwGeneral& added = *object;
    AssignProperty(added);
    m_drawList.Append(std::move(object));
    SetModifiedFlag();
    Notify(&CDocumentObserver::OnObjectAdded, added);
}

void CKWDoc::AssignProperty(CKWDrwGeneral& object) const {
    if (object.GetLayerName().empty()) object.SetLayerName(CKWLayerManager::kDefaultLayer);
    const CKWLayer* layer = m_layers.FindLayer(object.GetLayerName());
    // An object whose layer is not found, or that has a colour of its own, keeps its colour.
    if (layer && object.IsColorByLayer()) object.SetColor(layer->color, KWColorSource::kLayer);
}

void CKWDoc::CleanDeletedObjects() {
    // Owns the objects until this method returns, so the pointers given to observers are still
    // valid although the list no longer holds them.
    const auto deleted = m_drawList.ExtractDeleted();
    if (deleted.empty()) return;

    std::vector<CKWDrwGeneral*> objects;
    for (const auto& object : deleted) objects.push_back(object.get());
    SetModifiedFlag();
    Notify(&CDocumentObserver::OnObjectsRemoved, objects);
}

void CKWDoc::OnPropertyChanged(std::span<CKWDrwGeneral* const> objects) {
    for (CKWDrwGeneral* object : objects) {
        // Comes before Update, as the change may have put the object on another layer with another
        // colour.
        AssignProperty(*object);
        object->Update();
    }
    SetModifiedFlag();
    UpdateAllViews();
}

void CKWDoc::UpdateAllViews(UpdateHint hint) {
    if (hint == UpdateHint::kRegenerate) {
        // Objects are updated before the observers hear of it, so that views do not draw from what
        // was kept under the old settings.
        for (const auto& object : m_drawList) object->Update();
    }
    CDocument::UpdateAllViews(hint);
}

std::vector<CKWDrwGeneral*> CKWDoc::GetSelected() const {
    std::vector<CKWDrwGeneral*> objects = GetObjects();
    std::erase_if(objects, std::not_fn(&CKWDrwGeneral::IsSelected));
    return objects;
}

void CKWDoc::SelectAll(bool select, std::span<CKWDrwGeneral* const> objects) {
    if (objects.empty()) return;
    for (CKWDrwGeneral* object : objects) object->SetSelected(select);
    Notify(&CDocumentObserver::OnSelectionChanged);
}

void CKWDoc::HighlightObject(CKWDrwGeneral& object, bool highlight) {
    if (object.IsHighlighted() == highlight) return;
    object.SetHighlighted(highlight);
    Notify(&CDocumentObserver::OnSelectionChanged);
}

std::vector<CKWDrwGeneral*> CKWDoc::PickAt(KWPoint point, double reach, const tagKWDRAWSETTING& setting) const {
    // Of objects equally near, as a node is with all that meets in it, the smallest is the one meant.
    struct Hit {
        std::pair<double, double> distanceAndSize;
        CKWDrwGeneral* object;
    };
    // Widened by the radius of a dot, given in pixels and turned into drawing units, so that the
    // quick test on bounds does not drop an object whose dot reaches further than they do.
    const double margin = reach + CKWCanvas::kDotRadius * setting.viewport.pixelSize;
    const KWRect near = KWRect::Spanning(point - KWPoint{margin, margin}, point + KWPoint{margin, margin});

    std::vector<Hit> hits;
    for (CKWDrwGeneral* object : GetShownObjects()) {
        const KWRect bounds = object->GetBounding(setting);
        if (!bounds.Intersects(near)) continue;
        // The object describes itself to a canvas that measures its distance from the point
        // instead of drawing. A distance of exactly `reach` still counts.
        CKWPickCanvas canvas(setting, point);
        object->Describe(canvas);
        if (canvas.GetDistance() > reach) continue;
        hits.push_back({{canvas.GetDistance(), bounds.Width() + bounds.Height()}, object});
    }
    // Pairs compare by distance, then by size: (0, 8), (0, 2) and (1, 1) come out as (0, 2), (0,
    // 8), (1, 1). Full ties keep the order of GetShownObjects.
    std::ranges::stable_sort(hits, {}, &Hit::distanceAndSize);

    std::vector<CKWDrwGeneral*> objects;
    for (const Hit& hit : hits) objects.push_back(hit.object);
    return objects;
}

std::vector<CKWDrwGeneral*> CKWDoc::PickInside(const KWRect& window, const tagKWDRAWSETTING& setting) const {
    std::vector<CKWDrwGeneral*> objects = GetShownObjects();
    std::erase_if(objects, [&](const CKWDrwGeneral* object) {
        const KWRect bounds = object->GetBounding(setting);
        // Only objects wholly inside the window count, and one with empty bounds is never picked.
        return bounds.IsEmpty() || !window.Contains(bounds);
    });
    return objects;
}

tagKWDRAWSETTING CKWDoc::GetDrawSetting(const KWViewport& viewport) const {
    return {.unit = m_unit, .size = m_size, .color = m_color, .viewport = viewport};
}

std::vector<CKWDrwGeneral*> CKWDoc::GetShownObjects() const {
    std::vector<CKWDrwGeneral*> objects = GetObjects();
    std::erase_if(objects, [this](const CKWDrwGeneral* object) {
        const CKWLayer* layer = m_layers.FindLayer(object->GetLayerName());
        // An object whose layer is not found counts as being on a layer that is on.
        return !object->IsVisible() || (layer && !layer->on);
    });
    // Selected and highlighted objects go last, so that they are drawn over the others; the order
    // is otherwise kept. With B selected, A, B, C becomes A, C, B.
    std::ranges::stable_partition(objects,
                                  [](auto* object) { return !object->IsSelected() && !object->IsHighlighted(); });
    return objects;
}

void CKWDoc::Draw(const tagKWDRAWSETTING& setting) {
    for (CKWDrwGeneral* object : GetShownObjects()) object->Draw(setting);
}

void CKWDoc::GDI_Draw(const tagKWDRAWSETTING& setting) {
    for (CKWDrwGeneral* object : GetShownObjects()) object->GDI_Draw(setting);
}

void CKWDoc::Describe(CKWCanvas& canvas) const {
    for (const CKWDrwGeneral* object : GetShownObjects()) object->Describe(canvas);
}

// The order of the parts is the file format, and the same calls run for storing and loading.
void CKWDoc::Serialize(CArchive& ar) {
    SerializeHeader(ar);
    SerializeSettings(ar);
    m_layers.Serialize(ar);
    if (ar.IsLoading()) {
        // Objects already present leave by the usual way, so observers let go of them before the
        // list is read.
        for (const auto& object : m_drawList) object->Delete();
        CleanDeletedObjects();
    }
    m_drawList.Serialize(ar);
}

void CKWDoc::SerializeSettings(CArchive& ar) {
    ar.Exchange(m_unit.digits);
    // Runs in both directions, so a precision out of range is refused on saving as well as on
    // loading.
    ar.Require(m_unit.digits >= 0 && m_unit.digits <= tagKWUNITINFO::kMaxDigits, "数字精度超出范围");
    ExchangeFinite(ar, m_size.unitLoad, m_size.arrowHead, m_size.spring, m_size.spacing, m_size.constraint, m_limits);
}
