/*
 * Gives drawing objects their shared drawing, tips, property page and storage. One `Describe` of
 * the concrete class feeds an OpenGL, a painter or a bounds canvas, so screen, paper and extent
 * follow the same shape. The property page lives from `PreparePropertyDlg` to `EndPropertyDlg`:
 * the object owns it, and the sheet is handed a plain pointer.
 */
#include "platform/host/drawing/drawing_object.h"

#include "platform/foundation/string_table.h"
#include "platform/host/drawing/exchange.h"
#include "platform/host/drawing/gl_canvas.h"
#include "platform/host/drawing/measure.h"
#include "platform/host/drawing/painter_canvas.h"
#include "platform/widgets/property_sheet.h"

namespace {

const StringTable kStrings{{IDS_OBJECT_LOCKED, "对象已锁定，不能修改。"}};

/// Shows an object's geometry and values. They belong to whatever made the object, and cannot be edited here.
class FactsPage final : public CPropertyPage {
public:
    // The facts are fetched once, so the page keeps showing the values from the moment it was
    // made.
    explicit FactsPage(const CKWDrwGeneral& object)
        : CPropertyPage(object.GetKindName()), m_facts(object.GetProperties()) {}

private:
    static constexpr int IDC_FIRST_FACT = 40100;

    Fields DeclareFields() override {
        Fields fields;
        int id = IDC_FIRST_FACT;
        for (auto& [label, value] : m_facts) fields.push_back(Text(id++, label + ":", value).ReadOnly());
        return fields;
    }

    std::vector<KWProperty> m_facts;
};

}  // namespace

const CRuntimeClass CKWDrwGeneral::kClass = CRuntimeClass::Of<CKWDrwGeneral, CObject>("CKWDrwGeneral");

CString CKWDrwGeneral::GetDisplayName() const {
    return m_name.empty() ? Format("%s %d", GetKindName(), GetID()) : m_name;
}

void CKWDrwGeneral::SetColor(COLORREF color, KWColorSource source) {
    m_pen.color = color;
    m_colorSource = source;
    Update();
}

// The highlight wins over the selection. Both keep the line type: a pen 2 pixels wide becomes 5
// when highlighted and 3 when selected.
KWPen CKWDrwGeneral::GetPen(const tagKWDRAWSETTING& setting) const {
    if (!setting.showSelection) return m_pen;
    if (IsHighlighted()) return {setting.color.highlighted, m_pen.width + 3, m_pen.type};
    if (IsSelected()) return {setting.color.selected, m_pen.width + 1, m_pen.type};
    return m_pen;
}

void CKWDrwGeneral::Draw(const tagKWDRAWSETTING& setting) {
    CKWGLCanvas canvas(setting);
    canvas.SetPen(GetPen(setting));
    Describe(canvas);
}

void CKWDrwGeneral::GDI_Draw(const tagKWDRAWSETTING& setting) {
    CKWPainterCanvas canvas(setting);
    canvas.SetPen(m_pen);  // Paper does not show the selection.
    Describe(canvas);
}

KWRect CKWDrwGeneral::GetBounding(const tagKWDRAWSETTING& setting) const {
    CKWBoundsCanvas canvas(setting);
    Describe(canvas);
    return canvas.GetBounds();
}

// The flags are tested first, so a hidden or deleted object is not described just to be measured.
bool CKWDrwGeneral::HasBounding(const tagKWDRAWSETTING& setting) const {
    return IsVisible() && !IsDeleted() && !GetBounding(setting).IsEmpty();
}

CString CKWDrwGeneral::GetTipText(const tagKWDRAWSETTING&) const {
    CString text = GetDisplayName();
    for (const auto& [label, value] : GetProperties()) text += Format("\n%s: %s", label, value);
    return text;
}

void CKWDrwGeneral::PreparePropertyDlg(const tagKWDRAWSETTING&, CPropertySheet& sheet,
                                       std::span<CKWDrwGeneral* const> selection) {
    // A sheet for several objects gets no page here, since the facts are those of one object.
    if (!selection.empty()) return;
    m_presence.page = std::make_shared<FactsPage>(*this);
    sheet.AddPage(m_presence.page.get());
}

void CKWDrwGeneral::EndPropertyDlg(const tagKWDRAWSETTING&, bool) { m_presence.page.reset(); }

// Loading and saving share this sequence, so its order is the file's layout. The identifier is
// stored; the deleted, selected and highlighted marks are not.
void CKWDrwGeneral::Serialize(CArchive& ar) {
    ar.Exchange(m_presence.id, m_name, m_layerName, m_visible, m_locked, m_joinMesh, m_pen.color);
    ExchangeEnum(ar, m_colorSource, KWColorSource::kLayer, KWColorSource::kOwn);
    ExchangeEnum(ar, m_pen.type, KWLineType::kSolid, KWLineType::kDashed);
    ExchangeFinite(ar, m_pen.width);
}
