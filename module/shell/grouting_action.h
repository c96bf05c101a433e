#pragma once

#include "module/shell/document.h"
#include "platform/host/frame/action.h"

/// Lets the user pick the nodes between which the grout presses, and then asks for the pressure. Meanwhile the document
/// shows its nodes alone; a pick that comes to nothing gives the earlier display back.
class CKWSelectGroutingAreaAction : public CKWAction {
public:
    DECLARE_RUNTIME_CLASS

    /// The view must show a lining document that has a section.
    bool Init(CKWView& view, CKWAction* previous) override;
    void OnLButtonDown(const KWClick& click) override;
    void OnSelectionDone() override;
    void Finish() override;

    /// Asks for the pressure, and adds or changes the model's grouting load on `nodes`.
    static void ApplyGroutingLoad(CKWProfOrnModel& model, NodeSpan nodes);
    /// The same on the nodes that the load already has; false when there are none, so that a pick is needed.
    static bool EditGroutingLoad(CKWProfOrnModel& model);

private:
    CQZInterPellunSTDoc& GetLiningDocument() const;

    DisplayMask m_maskAfterwards = kShowEverything;
};

/// Keeps the nodes among `objects`. When there are none it says so on the command line, and refuses the pick.
bool GroutingNodeFilter(std::vector<CKWDrwGeneral*>& objects, CKWDoc& document);
