// The smallest design module: a ring of nodes, a diagram, a pick and a background job.
#pragma once

#include "platform/host/document/fem_document.h"
#include "platform/host/frame/fem_view.h"
#include "platform/host/frame/tool_bar.h"
#include "platform/host/frame/workspace_tree.h"

enum : int {
    ID_SAMPLE_RING = 1,     ///< a circle of radius 2 about the origin, and a node at each of its four quarters
    ID_SAMPLE_DIAGRAM = 2,  ///< shows a blue line from the origin to (5, 0), with a long label at its end
    ID_SAMPLE_PICK = 3,     ///< picks nodes
    ID_SAMPLE_WORK = 4,     ///< shows a message from the background, then writes the document's path + ".txt"
    ID_SAMPLE_THROW = 5,
    ID_SAMPLE_OPENED = 6,   ///< posted after a file was opened; shows a message
    ID_SAMPLE_SCRATCH = 7,  ///< writes a file into the working directory, and shows where that is
};

class CSampleDoc : public CQZNMDoc {
public:
    DECLARE_RUNTIME_CLASS

    CSampleDoc();
    ~CSampleDoc() override;

    /// What a test sees of the host through its plug-in: the frame that last showed a sample document, and how many
    /// sample documents there are.
    static CKWMainFrame* frame;
    static int count;

    bool OnOpenDocument(const std::filesystem::path& path) override;
    void OnActivate(CWorkspaceBar* bar, CKWView* view) override;
    void OnDeactivate(CWorkspaceBar* bar) override;
    void ShowModuleControlBars(bool show, CKWMainFrame* frame) override;

    bool showsDiagram = false;
    std::vector<int> pickedNodes;

private:
    void OnRing();
    void OnWork();

    CKWWorkspaceTree m_tree{2};
    std::unique_ptr<CKWToolBar> m_toolBar;
};

class CSampleView : public CQZFem2dView {
public:
    DECLARE_RUNTIME_CLASS

    CSampleView();

private:
    void DrawPostResult(CKWCanvas& canvas) override;
};
