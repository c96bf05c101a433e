#pragma once

#include <concepts>

#include "platform/host/document/document.h"
#include "platform/host/drawing/draw_list.h"
#include "platform/host/drawing/layers.h"

class CKWCmdView;
class CKWMainFrame;
class CKWView;
class CWorkspaceBar;

/// A document that holds a drawing: its objects, layers, selection and settings.
class CKWDoc : public CDocument {
public:
    DECLARE_RUNTIME_CLASS

    ~CKWDoc() override;

    const CKWDrawList& GetDrawList() const { return m_drawList; }

    /// The objects that are a `T` and not marked deleted, in the order they were added.
    template <class T = CKWDrwGeneral>
    std::vector<T*> GetObjects() const {
        return m_drawList.GetObjects<T>();
    }

    /// Null when no object has this identifier, or it is marked deleted.
    CKWDrwGeneral* GetObjectByID(int id) const { return m_drawList.Find(id); }

    /// Takes an object in: gives it the next identifier and `AssignProperty`, appends it to the drawing list, marks the
    /// document modified and tells the trees. To keep the object beyond the current command, use a `CKWObjectRef`.
    template <std::derived_from<CKWDrwGeneral> T>
    T& Add(std::unique_ptr<T> object) {
        T& added = *object;
        Append(std::move(object));
        return added;
    }

    /// Fills in what the object has not been given: the default layer, and its layer's colour unless it has its own.
    void AssignProperty(CKWDrwGeneral& object) const;

    /// Destroys the objects marked deleted.
    void CleanDeletedObjects();

    /// The objects were edited: marks the document modified and shows the change.
    void OnPropertyChanged(std::span<CKWDrwGeneral* const> objects);

    void UpdateAllViews(UpdateHint hint = UpdateHint::kRedraw) override;

    // Selection and picking. Only objects that show can be picked.

    /// In drawing-list order.
    std::vector<CKWDrwGeneral*> GetSelected() const;
    /// Selects or deselects all of `objects`; the others stay as they are.
    void SelectAll(bool select, std::span<CKWDrwGeneral* const> objects);
    void DeselectAll() { SelectAll(false, GetSelected()); }
    void HighlightObject(CKWDrwGeneral& object, bool highlight);

    /// The objects within `reach` (drawing units) of `point`, the nearest first.
    std::vector<CKWDrwGeneral*> PickAt(KWPoint point, double reach, const tagKWDRAWSETTING& setting) const;
    /// The objects wholly inside `window`.
    std::vector<CKWDrwGeneral*> PickInside(const KWRect& window, const tagKWDRAWSETTING& setting) const;

    // Drawing.

    /// The document's settings, for drawing into `viewport`. Make one for each picture.
    virtual tagKWDRAWSETTING GetDrawSetting(const KWViewport& viewport = {}) const;
    /// The objects that show, in the order they are drawn: the selected and highlighted ones last, on top.
    std::vector<CKWDrwGeneral*> GetShownObjects() const;
    /// Draws the objects that show with OpenGL, after `KWGL_BeginFrame`.
    void Draw(const tagKWDRAWSETTING& setting);
    /// Draws them on the setting's painter.
    void GDI_Draw(const tagKWDRAWSETTING& setting);
    /// Describes their shapes, to measure them.
    void Describe(CKWCanvas& canvas) const;

    // Settings. They are saved with the document, but changing one does not mark it modified.

    CKWLayerManager& GetLayerManager() { return m_layers; }
    const CKWLayerManager& GetLayerManager() const { return m_layers; }
    const tagKWUNITINFO& GetUnitInfo() const { return m_unit; }
    void SetUnitInfo(const tagKWUNITINFO& unit) { m_unit = unit; }
    const tagKWSIZEINFO& GetSizeInfo() const { return m_size; }
    void SetSizeInfo(const tagKWSIZEINFO& size) { m_size = size; }
    const tagKWCOLORINFO& GetColorInfo() const { return m_color; }
    const tagKWWINDOWRECT& GetUserDefinedWindowRect() const { return m_limits; }
    void SetUserDefinedWindowRect(const tagKWWINDOWRECT& limits) { m_limits = limits; }

    /// The main window's command line; null for a document without a window.
    CKWCmdView* GetCommandView() const { return m_commandView; }
    void SetCommandView(CKWCmdView* commandView) { m_commandView = commandView; }

    // What the main window asks of a module's document.

    /// A view of this document has become the active one.
    virtual void OnActivate(CWorkspaceBar*, CKWView*) {}
    virtual void OnDeactivate(CWorkspaceBar*) {}
    /// Puts up or takes down the module's own tool bars.
    virtual void ShowModuleControlBars(bool /*show*/, CKWMainFrame*) {}
    /// The menu of a right click in a view; 0 for none.
    virtual int GetContextMenuId() const { return 0; }

    /// The start of every document file: a signature, a version, the settings, the layers and the drawing list.
    void Serialize(CArchive& ar) override;

private:
    void Append(std::unique_ptr<CKWDrwGeneral> object);
    void SerializeSettings(CArchive& ar);

    CKWDrawList m_drawList;
    CKWLayerManager m_layers;
    tagKWUNITINFO m_unit;
    tagKWSIZEINFO m_size;
    tagKWCOLORINFO m_color;
    tagKWWINDOWRECT m_limits{-10, -10, 10, 10};
    CKWCmdView* m_commandView = nullptr;
};

/// The document of the active window, or null.
CKWDoc* g_GetActiveDocument();
/// Called by the main window. A document that is destroyed stops being active by itself.
void g_SetActiveDocument(CKWDoc* document);
