#pragma once

#include <optional>
#include <vector>

#include "module/design/section_check.h"
#include "module/shell/document.h"
#include "platform/widgets/dialog.h"

/// Designs and checks a section by the current code, for the forces of an element or for typed ones. It is modeless,
/// and follows its document and the code. Results that no longer belong to the inputs are greyed.
class CDlgPosSectionPeijin : public CDialog, private CDocumentObserver {
public:
    enum : int {
        IDC_WIDTH_VERDICT = 1042,
        IDC_COMPRESSION_VERDICT = 1055,
        IDC_RESISTANCE_VERDICT = 13365,
        IDC_SECTION_WIDTH = 13422,
        IDC_SECTION_HEIGHT = 13424,
        IDC_AXIAL_FORCE = 13442,
        IDC_MOMENT = 13443,
        IDC_TENSION_STEEL = 13444,
        IDC_COMPRESSION_STEEL = 13445,
        IDC_EDIT_PARAMETERS = 13446,
        IDC_TENSION_VERDICT = 13553,
        IDC_UPDATE_ELEMENTS = 13556,
        IDC_ELEMENTS = 13568,
        IDC_PEIJIN_DETAIL = 13587,
        IDC_CHECK_DETAIL = 13588,
        IDC_EXTREME = 13633,
    };

    /// The dialog goes with `view`, the window of one of the document's views.
    CDlgPosSectionPeijin(CQZInterPellunSTDoc& doc, QWidget* view);
    ~CDlgPosSectionPeijin() override;

    /// Has the open dialogs of all documents design afresh, since they all share the code.
    static void OnCodeChanged();

private:
    /// What the dialog takes from its document.
    struct Ring {
        static Ring Of(const CQZInterPellunSTDoc& doc);
        friend bool operator==(const Ring&, const Ring&) = default;

        std::vector<int> elementIds;
        std::vector<CString> elementNames;
        std::vector<SectionForces> forces;  ///< at the first node of each element; empty without results
        SectionSize size;
    };

    /// Why there is no design: the message, and the field at fault if there is one.
    struct Obstacle {
        int messageId;
        int controlId = 0;
    };

    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnUpdate(UpdateHint hint) override;

    void OnUpdateElementList();
    void OnSelectElement();
    void OnSelectExtreme();
    void OnKillFocusInput();
    void OnEditCodeParameters();
    void OnPeijinDetail();
    void OnCheckDetail();

    void FillElementList();
    /// Highlights the selected element and takes its forces and section. False when it has no forces.
    bool TakeSelectedElement();
    void Highlight(int selection);

    void WarnOfBucklingAndCompute();
    void Compute();
    /// Like `Compute`, without a word to the user.
    std::optional<Obstacle> TryCompute();
    std::optional<Obstacle> CheckSection();
    void ShowResults(bool areCurrent);

    CQZInterPellunSTDoc& m_doc;
    Ring m_ring;
    std::vector<int> m_extremes;  ///< list indices, in the order of the combo's items after the first
    int m_selection = -1;
    int m_extremeChoice = 0;
    SectionForces m_forces;
    SectionSize m_size;
    SectionCheck m_check;
};
