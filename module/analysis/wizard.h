#pragma once

#include <list>

#include "module/model/workspace_item.h"

/// One step of the wizard. A double click runs its command.
class CKWStepItem : public CKWWorkspaceItem {
public:
    CKWStepItem(int commandId, CString label) : m_commandId(commandId), m_label(std::move(label)) {}

    int GetImageIndex() const override;
    CString GetItemText() const override { return m_label; }
    int GetDefaultCommandId() const override { return m_commandId; }

private:
    int m_commandId;
    CString m_label;
};

/// The branch of the workspace tree that lists the steps of modelling in their usual order.
class Wizard {
public:
    /// The image of the wizard's root, its folders and its steps.
    static int GetImageIndex();

    void BuildStepTree(CTreeCtrl& tree, HTREEITEM root);

private:
    std::list<CKWStepItem> m_steps;
};
