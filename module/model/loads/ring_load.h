#pragma once

#include "module/model/loads/load.h"

/// What the eight loads do alike. Each adds which objects it needs, and its rule for their values.
class RingLoad : public CKWLoad {
public:
    void SetFactor(double factor) final { CKWLoad::SetFactor(AcceptFactor(factor)); }

    /// Does nothing without a section or without nodes.
    void ApplyToModel(CKWDoc& doc, NodeSpan nodes) final {
        if (!GetSection() || nodes.empty()) return;
        CreateModelObjects(doc, nodes);
        ComputeValues();
    }

    void UpdateModel(CKWDoc&) override { ComputeValues(); }

    /// Gives the boundary objects their design values.
    virtual void ComputeValues() = 0;

    int GetContextMenuId() const final { return m_menuId; }
    int GetDefaultCommandId() const final { return m_viewCommandId; }

protected:
    RingLoad(CString name, int menuId, int viewCommandId)
        : CKWLoad(std::move(name)), m_menuId(menuId), m_viewCommandId(viewCommandId) {}

    /// Creates the objects that are still missing. There is a section, and there are nodes.
    virtual void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) = 0;

private:
    int m_menuId;
    int m_viewCommandId;
};
