/*
 * Edits the common look of the selected objects through two snapshots: the values last read, and a
 * copy bound to the controls. Applying compares them, checks for locks, writes the differing
 * fields to the whole selection and reads the first object again as the new baseline. The page
 * works on a selection fixed when the sheet opens.
 */
#include "platform/host/document/object_properties.h"

#include <algorithm>
#include <typeinfo>

#include "platform/foundation/message.h"
#include "platform/host/document/drawing_document.h"
#include "platform/widgets/common_dialogs.h"
#include "platform/widgets/property_sheet.h"

namespace {

// Limits both the input field and the value read, so that a thicker line still shows a value the
// field accepts.
constexpr double kMaxThickness = 20;

/// What the general page shows of an object.
struct Appearance {
    CString name;
    int layer = -1;  ///< index among the document's layers
    bool colorByLayer = false;
    COLORREF color = kBlack;
    double thickness = 1;
    KWLineType lineType = KWLineType::kSolid;
    bool locked = false;

    bool operator==(const Appearance&) const = default;
};

/// Shows the first object, and writes to all of them only what the user has changed.
class GeneralPage final : public CPropertyPage {
public:
    GeneralPage(CKWDoc& document, std::span<CKWDrwGeneral* const> objects)
        : CPropertyPage("常规"), m_document(document), m_objects(objects) {
        // The names must be in place before Read, which looks the object's layer up among them.
        // The selection must not be empty.
        for (const CKWLayer& layer : document.GetLayerManager().GetLayers()) m_layerNames.push_back(layer.name);
        m_edited = m_applied = Read(*objects.front());
    }

private:
    Fields DeclareFields() override {
        return {
            Text(IDC_OBJECT_NAME, "名称:", m_edited.name).ReadOnly(m_objects.size() > 1),
            Combo(IDC_OBJECT_LAYER, "图层:", m_edited.layer, m_layerNames),
            Combo(IDC_OBJECT_LINE_TYPE, "线型:", m_edited.lineType, {"实线", "虚线"}),
            Number(IDC_OBJECT_THICKNESS, "线宽:", "像素", m_edited.thickness).Range(1, kMaxThickness),
            Row({
                Swatch(IDC_OBJECT_COLOR, "颜色:", m_edited.color),
                Button(IDC_OBJECT_CHOOSE_COLOR, "选择...", [this] { OnChooseColor(); }),
                Check(IDC_OBJECT_COLOR_BY_LAYER, "随层", m_edited.colorByLayer),
            }),
            Check(IDC_OBJECT_LOCKED, "锁定", m_edited.locked),
        };
    }

    void OnChooseColor() {
        // Takes in what the user has typed so far; otherwise the refresh below would overwrite it
        // with older values.
        if (!UpdateData(true)) return;
        const auto color = ChooseColor(m_edited.color, GetWindow());
        if (!color) return;
        m_edited.color = *color;
        // A colour picked by hand ends the tie to the layer, or Write would still pass the layer
        // as its source.
        m_edited.colorByLayer = false;
        UpdateData(false);
    }

    bool OnApply() override {
        if (m_edited == m_applied) return true;
        if (ChangesLockedObject()) {
            AfxMessageBox(IDS_OBJECT_LOCKED, Severity::kInformation);
            return false;
        }
        for (CKWDrwGeneral* object : m_objects) Write(*object);
        m_document.OnPropertyChanged(m_objects);
        // Setting one property can alter another, such as the colour when it follows the layer, so
        // the baseline comes from the object.
        m_edited = m_applied = Read(*m_objects.front());
        UpdateData(false);
        return true;
    }

    // Changing the lock alone is always allowed, and so is any edit made together with unlocking.
    // With a locked object, thickness 1 to 3 is refused while the lock stays ticked, but accepted
    // if it is cleared in the same step.
    bool ChangesLockedObject() const {
        Appearance lockAlone = m_applied;
        lockAlone.locked = m_edited.locked;
        const bool unlocks = m_applied.locked && !m_edited.locked;
        return m_edited != lockAlone && !unlocks && std::ranges::any_of(m_objects, &CKWDrwGeneral::GetLock);
    }

    // Values outside the page's range are shown clamped: a thickness of 0.5 appears as 1 in both
    // snapshots, so it counts as unchanged and the object keeps 0.5.
    Appearance Read(const CKWDrwGeneral& object) const {
        const auto layer = std::ranges::find(m_layerNames, object.GetLayerName());
        return {.name = m_objects.size() > 1 ? Format("%d 个对象", m_objects.size()) : object.GetName(),
                .layer = layer == m_layerNames.end() ? -1 : static_cast<int>(layer - m_layerNames.begin()),
                .colorByLayer = object.IsColorByLayer(),
                .color = object.GetColor(),
                .thickness = std::clamp(object.GetThickness(), 1.0, kMaxThickness),
                .lineType = object.GetType(),
                .locked = object.GetLock()};
    }

    void Write(CKWDrwGeneral& object) const {
        const auto changed = [this](auto field) { return m_edited.*field != m_applied.*field; };
        if (changed(&Appearance::name)) object.SetName(m_edited.name);
        // An unknown layer, -1, that the user leaves alone counts as unchanged and never serves as
        // an index.
        if (changed(&Appearance::layer)) object.SetLayerName(m_layerNames.at(m_edited.layer));
        // Colour and source go in one call, so a change to either writes both to each object.
        if (changed(&Appearance::color) || changed(&Appearance::colorByLayer)) {
            object.SetColor(m_edited.color, m_edited.colorByLayer ? KWColorSource::kLayer : KWColorSource::kOwn);
        }
        if (changed(&Appearance::thickness)) object.SetThickness(m_edited.thickness);
        if (changed(&Appearance::lineType)) object.SetType(m_edited.lineType);
        if (changed(&Appearance::locked)) object.SetLock(m_edited.locked);
    }

    CKWDoc& m_document;
    // Views the vector held by ShowObjectProperties, which has to outlive the page.
    std::span<CKWDrwGeneral* const> m_objects;
    std::vector<CString> m_layerNames;
    Appearance m_applied;
    Appearance m_edited;
};

}  // namespace

void ShowObjectProperties(CKWDoc& document, QWidget* parent) {
    const std::vector<CKWDrwGeneral*> selection = document.GetSelected();
    if (selection.empty()) {
        AfxMessageBox("请先选择要查看属性的对象。", Severity::kInformation);
        return;
    }

    GeneralPage general(document, selection);
    CPropertySheet sheet("属性", parent);
    sheet.AddPage(&general);
    sheet.AddApplyButton();

    CKWDrwGeneral& first = *selection.front();
    // Compares exact dynamic types: a derived class beside its base does not count as one class.
    const bool oneClass =
        std::ranges::all_of(selection, [&](auto* object) { return typeid(*object) == typeid(first); });
    const tagKWDRAWSETTING setting = document.GetDrawSetting();
    const auto several = selection.size() > 1 ? selection : std::vector<CKWDrwGeneral*>();
    if (oneClass) first.PreparePropertyDlg(setting, sheet, several);
    const bool ok = sheet.DoModal() == IDOK;
    // Runs after cancelling too, with false, so each preparation is paired with an end.
    if (oneClass) first.EndPropertyDlg(setting, ok);
}
