// The documents of the finite-element modules, each adding one thing to the one before.
#pragma once

#include "platform/host/document/drawing_document.h"
#include "platform/host/mesh/material.h"

/// A document whose drawing holds a mesh: nodes, elements and the boundary objects on them.
class CQZMeshDoc : public CKWDoc {
public:
    DECLARE_RUNTIME_CLASS

    /// Destroys the nodes, the elements and all boundary objects, with the drawing objects that serve them.
    /// None may stay behind, since a new mesh gives its node numbers to other places.
    virtual void DeleteAllMesh();

    tagKWDRAWSETTING GetDrawSetting(const KWViewport& viewport = {}) const override;
};

/// A plane finite-element model, with materials and a display of results.
class CQZFem2dDoc : public CQZMeshDoc {
public:
    DECLARE_RUNTIME_CLASS

    std::vector<std::unique_ptr<CKWMaterial>>& GetMaterialList() { return m_materials; }

    /// Tells the views that the results are to be drawn afresh.
    void PostSettingChanged() { Notify(&CDocumentObserver::OnPostSettingChanged); }

    void Serialize(CArchive& ar) override;

private:
    std::vector<std::unique_ptr<CKWMaterial>> m_materials;
};

/// The process's choice of analysis; 0 is none. A module's document sets them.
extern int ANALYSIS_METHOD;
extern int ANALYSIS_FUNCTION;
extern int ANALYSIS_TYPE;

class BTextFileBuilder;

/// Supplies the writers of analysis files.
class CObjNM {
public:
    virtual ~CObjNM() = default;

    /// The writer for the file `name` under the current analysis method, or null when the method has none. The host
    /// brings no method of its own.
    virtual BTextFileBuilder* AssurFileBuilder(const CString& /*name*/) { return nullptr; }
};

/// A model that can be handed to a numerical method. The documents of design modules derive from it.
class CQZNMDoc : public CQZFem2dDoc {
public:
    DECLARE_RUNTIME_CLASS

    void SetObjNM(std::unique_ptr<CObjNM> builder) { m_objNM = std::move(builder); }

private:
    std::unique_ptr<CObjNM> m_objNM = std::make_unique<CObjNM>();
};
