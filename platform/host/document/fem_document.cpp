/*
 * Clears the mesh out of a document, finds the greatest load for drawing, and saves the materials
 * after the base document's data. The analysis choices are globals, shared by all documents of the
 * process.
 */
#include "platform/host/document/fem_document.h"

#include "platform/foundation/archive.h"
#include "platform/host/mesh/boundary.h"
#include "platform/host/mesh/mesh_objects.h"

const CRuntimeClass CQZMeshDoc::kClass = CRuntimeClass::Of<CQZMeshDoc, CKWDoc>("CQZMeshDoc");
const CRuntimeClass CQZFem2dDoc::kClass = CRuntimeClass::Of<CQZFem2dDoc, CQZMeshDoc>("CQZFem2dDoc");
const CRuntimeClass CQZNMDoc::kClass = CRuntimeClass::Of<CQZNMDoc, CQZFem2dDoc>("CQZNMDoc");

int ANALYSIS_METHOD = 0;
int ANALYSIS_FUNCTION = 0;
int ANALYSIS_TYPE = 0;

void CQZMeshDoc::DeleteAllMesh() {
    for (CKWBnd* boundary : GetObjects<CKWBnd>()) {
        // The boundary leads to its servant, so both are marked together. Marked objects are
        // destroyed only by the clean-up at the end.
        if (CKWDrwGeneral* servant = boundary->GetObject()) servant->Delete();
        boundary->Delete();
    }
    for (CKWElement* element : GetObjects<CKWElement>()) element->Delete();
    for (CKWNode* node : GetObjects<CKWNode>()) node->Delete();
    CleanDeletedObjects();
}

tagKWDRAWSETTING CQZMeshDoc::GetDrawSetting(const KWViewport& viewport) const {
    tagKWDRAWSETTING setting = CKWDoc::GetDrawSetting(viewport);
    double greatest = 0;
    for (const CKWBndFrc* force : GetObjects<CKWBndFrc>()) greatest = std::max(greatest, force->GetIntensity());
    // Without a force above g_zero the base setting's value stands.
    if (greatest > g_zero) setting.greatestLoad = greatest;
    return setting;
}

void CQZFem2dDoc::Serialize(CArchive& ar) {
    CQZMeshDoc::Serialize(ar);
    // Loading makes empty slots here for the loop to fill; one that is still null is rejected.
    m_materials.resize(ar.ExchangeIntCount(m_materials.size(), 1));
    for (auto& material : m_materials) {
        ar.ExchangeObject(material);
        ar.Require(material != nullptr, "材料表中有空项");
    }
}
