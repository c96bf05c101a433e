#pragma once

#include "module/model/node_order.h"
#include "platform/host/document/fem_document.h"

/// The lining's cross-section for a design, in metres.
struct SectionSize {
    double b = 0;  ///< the width of a segment, along the tunnel
    double h = 0;  ///< its thickness
};

/// The module's document, as far as the model and the analysis need it.
class LiningDocument : public CQZNMDoc {
public:
    /// Shows or hides every drawing object by the display mask, and updates the views.
    virtual void UpdateDisplay(UpdateHint hint = UpdateHint::kRedraw) = 0;
    /// The nodes of the mesh, in drawing-list order.
    virtual NodeList CollectNodes() const = 0;
    virtual SectionSize GetSectionBH() const = 0;
};
