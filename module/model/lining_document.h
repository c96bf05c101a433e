#pragma once

#include "module/model/node_order.h"
#include "platform/host/document/fem_document.h"

/// The module's document, as far as the model needs it.
class LiningDocument : public CQZNMDoc {
public:
    /// Shows or hides every drawing object by the display mask, and updates the views.
    virtual void UpdateDisplay(UpdateHint hint = UpdateHint::kRedraw) = 0;
    /// The nodes of the mesh, in drawing-list order.
    virtual NodeList CollectNodes() const = 0;
};
