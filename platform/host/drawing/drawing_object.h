#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/foundation/object.h"
#include "platform/host/drawing/canvas.h"

class CKWDrawList;
class CKWDrwGeneral;
class CPropertyPage;
class CPropertySheet;

/// The host's message for an attempt to change a locked object.
inline constexpr int IDS_OBJECT_LOCKED = 40005;

enum class KWClassId {
    kLine = 2,
    kPolyLine = 3,
    kCircle = 4,
    kArc = 5,
    kText = 6,
    kElement = 100,
    kNode = 101,
    kConstraint = 102,
    kForce = 103,
    kSpring = 104,
    kSideForce = 105,
};

/// Whether an object's colour is its own or that of its layer.
enum class KWColorSource { kLayer = 0, kOwn = 1 };

/// One fact about an object, as its tool tip and its property sheet show it.
struct KWProperty {
    CString label;
    CString value;
};

/// The base of everything in a document's drawing list.
class CKWDrwGeneral : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    /// The identifier of an object that is in no document, and of a missing one in a file.
    static constexpr int kNoId = -1;

    /// An object like this one that is in no document yet.
    virtual std::unique_ptr<CKWDrwGeneral> Copy() const = 0;
    virtual KWClassId GetClassID() const = 0;
    /// What the user calls this kind of object, e.g. "直线".
    virtual CString GetKindName() const = 0;

    int GetID() const { return m_presence.id; }
    /// Called by the drawing list as it takes the object in.
    void SetID(int id) { m_presence.id = id; }

    /// Only marks the object. It is no longer drawn, listed or saved, and the document's next
    /// `CleanDeletedObjects` destroys it.
    void Delete() { m_presence.deleted = true; }
    bool IsDeleted() const { return m_presence.deleted; }

    bool IsSelected() const { return m_presence.selected; }
    void SetSelected(bool selected) { m_presence.selected = selected; }
    bool IsHighlighted() const { return m_presence.highlighted; }
    void SetHighlighted(bool highlighted) { m_presence.highlighted = highlighted; }

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }
    /// The name, or the kind and the identifier of an object that has none.
    CString GetDisplayName() const;

    const CString& GetLayerName() const { return m_layerName; }
    void SetLayerName(CString name) { m_layerName = std::move(name); }

    COLORREF GetColor() const { return m_pen.color; }
    bool IsColorByLayer() const { return m_colorSource == KWColorSource::kLayer; }
    void SetColor(COLORREF color, KWColorSource source = KWColorSource::kOwn);

    /// The width of the object's lines, in pixels.
    double GetThickness() const { return m_pen.width; }
    void SetThickness(double thickness) { m_pen.width = thickness; }
    KWLineType GetType() const { return m_pen.type; }
    void SetType(KWLineType type) { m_pen.type = type; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// A locked object refuses changes from its property sheet.
    bool GetLock() const { return m_locked; }
    void SetLock(bool locked) { m_locked = locked; }
    /// False for an aid to the eye that is no part of the structure.
    void SetJoinMesh(bool join) { m_joinMesh = join; }

    /// Whether forces, springs and constraints can be put on the object.
    virtual bool CanHasBoundary() const { return false; }

    /// Draws the object's shape with the canvas's current pen. Drawing, printing, bounds and picking
    /// all follow from it.
    virtual void Describe(CKWCanvas& canvas) const = 0;
    /// Draws with OpenGL in the current context.
    virtual void Draw(const tagKWDRAWSETTING& setting);
    /// Draws on the setting's painter.
    virtual void GDI_Draw(const tagKWDRAWSETTING& setting);
    /// Drops whatever the object keeps from one drawing to the next.
    virtual void Update() {}

    /// The object's pen, in the colour of the selection or the highlight while it has either.
    KWPen GetPen(const tagKWDRAWSETTING& setting) const;
    KWRect GetBounding(const tagKWDRAWSETTING& setting) const;
    /// Whether the object shows at all: it is visible, not deleted, and has a shape.
    bool HasBounding(const tagKWDRAWSETTING& setting) const;

    /// The object's geometry and values in words.
    virtual std::vector<KWProperty> GetProperties() const = 0;
    virtual CString GetTipText(const tagKWDRAWSETTING& setting) const;

    /// Adds the object's pages to the property sheet. `selection` is empty when the sheet is for this object
    /// alone; otherwise it holds all the objects that it is for, this one first, all of this object's class.
    /// `EndPropertyDlg` follows once the sheet has closed, while it still exists.
    virtual void PreparePropertyDlg(const tagKWDRAWSETTING& setting, CPropertySheet& sheet,
                                    std::span<CKWDrwGeneral* const> selection);
    virtual void EndPropertyDlg(const tagKWDRAWSETTING& setting, bool ok);

    void Serialize(CArchive& ar) override;
    /// Finds the objects that this one refers to, once the whole drawing list has been read.
    virtual void ResolveObjectIDs(const CKWDrawList&) {}

protected:
    CKWDrwGeneral() = default;
    CKWDrwGeneral(const CKWDrwGeneral&) = default;
    CKWDrwGeneral& operator=(const CKWDrwGeneral&) = delete;

private:
    friend class CKWObjectRefBase;

    /// What belongs to the object's place in a document, and so is not handed to a copy.
    struct Presence {
        Presence() = default;
        Presence(const Presence&) {}

        int id = kNoId;
        bool deleted = false;
        bool selected = false;
        bool highlighted = false;
        std::shared_ptr<CKWDrwGeneral*> anchor;  ///< what references watch; it dies with the object
        std::shared_ptr<CPropertyPage> page;     ///< while a property sheet shows the object
    };

    Presence m_presence;
    CString m_name;
    CString m_layerName;
    KWPen m_pen;
    KWColorSource m_colorSource = KWColorSource::kLayer;
    bool m_visible = true;
    bool m_locked = false;
    bool m_joinMesh = true;
};
