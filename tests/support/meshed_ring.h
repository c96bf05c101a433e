// A lining document that needs neither a window nor the solver. Link ModelTestSupport.
#pragma once

#include "module/model/lining_document.h"
#include "module/model/loads/load.h"
#include "module/model/ring_section.h"
#include "module/model/surrounding_rock.h"

class TestDocument : public LiningDocument {
public:
    void UpdateDisplay(UpdateHint = UpdateHint::kRedraw) override { ++displayUpdates; }
    NodeList CollectNodes() const override { return GetObjects<CKWNode>(); }

    int displayUpdates = 0;
};

/// Adds a closed, anticlockwise chain of equal line elements to each segment. As in the solver's mesh, the radius is
/// rounded to the millimetre.
void MeshRing(CKWDoc& doc, const CKWSTGeneralSect& section, int elementsPerSegment);

/// A meshed section in its document. The default one has 48 elements of 7.5° on a radius of 2.65 m, from the crown.
struct MeshedRing {
    explicit MeshedRing(const SegmentLayoutParam& layout = {}, int elementsPerSegment = 6);

    /// Links the load to the section and the rock, and applies it to all nodes.
    void Apply(CKWLoad& load, double factor = 1);

    TestDocument doc;
    CKWSTGeneralSect section;
    CKWSurroundingRock rock;
};

/// The sum of a load's edge forces, in kN on a metre of tunnel.
KWPoint ResultantOf(const CKWLoad& load);
