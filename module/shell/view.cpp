/*
 * Turns the choice of a result into a diagram over the model. The choice is kept in the document,
 * not in the view: the result commands write a family and an item there through ChooseResult, and
 * drawing, the scale query and the outdated notice read them back. Both the visible drawing and
 * the scale query go through DrawResult, so they cannot disagree about the scale. Saving a bitmap
 * borrows the same path by changing the choice for a moment. The grouting commands work on the
 * model's loads instead.
 */
#include "module/shell/view.h"

#include <QImage>

#include "module/resources/commands.h"
#include "module/shell/dialogs/post_display_dialog.h"
#include "module/shell/dib_bitmap.h"
#include "module/shell/grouting_action.h"

const CRuntimeClass CQZInterPellunSTView::kClass =
    CRuntimeClass::Of<CQZInterPellunSTView, CQZFem2dView>("CQZInterPellunSTView");

namespace {

/// The style of the diagrams of the family that the document shows.
DiagramStyle StyleOf(const CQZInterPellunSTDoc& doc) {
    // Ground reactions have no settings of their own here: whatever is not a displacement takes
    // the force scale and colour.
    const bool displacement = doc.m_nPostFamily == ResultFamily::kDisplacement;
    return {doc.m_nPostPosition, displacement ? doc.m_fDisplacementScale : doc.m_fForceScale,
            displacement ? doc.m_crDisplacementColor : doc.m_crForceColor, doc.GetUnitInfo().digits,
            !(displacement ? doc.m_bDisplacementScaleTyped : doc.m_bForceScaleTyped)};
}

/// Draws the document's diagram, and returns the scale that it was drawn at: the style's, or for a scale that was never
/// typed the one fitted to the ring.
double DrawResult(const CQZInterPellunSTDoc& doc, const DiagramStyle& style, CKWCanvas& canvas) {
    // The document must have results, as they are dereferenced unchecked; both callers test for
    // them first.
    ResultDiagrams diagrams(*doc.GetResults(), style, canvas);
    // The item is a bare number that has a meaning only together with its family, so it is
    // converted to a component inside the matching case.
    switch (doc.m_nPostFamily) {
    case ResultFamily::kForce:
        diagrams.DrawForceDiagram(doc.m_nPostMemberType, ForceComponent{doc.m_nPostItem}, doc.m_nPostNodeOption);
        break;
    case ResultFamily::kDisplacement:
        // The vectors are a special item and not a component, so they are sorted out before the
        // conversion below.
        if (doc.m_nPostItem == PostDisplay::kDisplacementVectors) {
            diagrams.DrawDisplacementVectors();
        } else {
            diagrams.DrawDisplacementComponent(DisplacementComponent{doc.m_nPostItem});
        }
        break;
    case ResultFamily::kGroundReaction: diagrams.DrawGroundReaction(ReactionComponent{doc.m_nPostItem}); break;
    case ResultFamily::kNone: break;
    }
    // Asked for after the drawing, since a fitted scale is the outcome of it.
    return diagrams.GetDrawnScale();
}

/// Takes what is drawn on it and shows nothing.
class UnseenCanvas final : public CKWCanvas {
public:
    // Lets the drawing code run in full when only the scale that it arrives at is wanted.
    UnseenCanvas() : CKWCanvas({}) {}

    void SetPen(const KWPen&) override {}
    void Polyline(std::span<const KWPoint>) override {}
    void Fill(std::span<const KWPoint>) override {}
    void Dot(KWPoint) override {}
    void Text(const KWText&) override {}
    void Label(KWPoint, const CString&) override {}
};

}  // namespace

CQZInterPellunSTView::CQZInterPellunSTView() {
    using enum ResultFamily;
    MapResultCommand(ID_CLOSE_RESULT, kNone, PostDisplay::kNoItem);
    MapResultCommand(ID_SHOW_AXIAL_FORCE, kForce, static_cast<int>(ForceComponent::kAxial));
    MapResultCommand(ID_SHOW_SHEAR_FORCE, kForce, static_cast<int>(ForceComponent::kShear));
    MapResultCommand(ID_SHOW_MOMENT, kForce, static_cast<int>(ForceComponent::kMoment));
    MapResultCommand(ID_SHOW_NORMAL_REACTION, kGroundReaction, static_cast<int>(ReactionComponent::kNormal));
    MapResultCommand(ID_SHOW_TANGENTIAL_REACTION, kGroundReaction, static_cast<int>(ReactionComponent::kTangential));
    MapResultCommand(ID_SHOW_DISPLACEMENT_VECTOR, kDisplacement, PostDisplay::kDisplacementVectors);
    MapCommand(ID_POST_DISPLAY_SETTINGS, &CQZInterPellunSTView::OnPostDisplaySettings);
    MapCommand({ID_GROUTING_PRESSURE, ID_VIEW_GROUTING_PRESSURE}, &CQZInterPellunSTView::OnGroutingPressure);
    MapCommand(ID_DELETE_GROUTING_PRESSURE, &CQZInterPellunSTView::OnDeleteGroutingPressure);
}

// A document of another class ends in std::bad_cast here. The view is const, but the document it
// returns can be changed.
CQZInterPellunSTDoc& CQZInterPellunSTView::GetLiningDocument() const {
    return dynamic_cast<CQZInterPellunSTDoc&>(*GetDocument());
}

void CQZInterPellunSTView::MapResultCommand(int id, ResultFamily family, int item) {
    // The family and the item are captured by value, because the handlers run long after this call
    // has returned.
    MapCommand(id, [=, this] { ChooseResult(family, item); });
    MapUpdate(id, [=, this](CCmdUI& ui) {
        const CQZInterPellunSTDoc& doc = GetLiningDocument();
        ui.Enable(doc.GetResults());
        // Both parts must match, since the same item number may occur in two families. After
        // ID_SHOW_MOMENT the document holds kForce with kMoment, so that command alone is marked;
        // after ID_CLOSE_RESULT the closing command itself is.
        ui.SetRadio(doc.GetResults() && doc.m_nPostFamily == family && doc.m_nPostItem == item);
    });
}

void CQZInterPellunSTView::ChooseResult(ResultFamily family, int item) {
    CQZInterPellunSTDoc& doc = GetLiningDocument();
    doc.m_nPostFamily = family;
    doc.m_nPostItem = item;
    // New results may lack the ring or the members that were chosen for the ones before.
    doc.FitToResults(doc.GetResults());
    // Comes after the fit, so that whatever reacts to the change finds a choice that suits the
    // results.
    PostItemChanged();
    for (CDialog* dialog : CDialog::GetModelessDialogs()) {
        // An open settings dialog shows the same choice and would go stale; other modeless dialogs
        // are passed over.
        if (auto* settings = dynamic_cast<CDlgPostDisplaySetting*>(dialog)) settings->ShowWhatIsDrawn();
    }
}

void CQZInterPellunSTView::DrawPostResult(CKWCanvas& canvas) {
    const CQZInterPellunSTDoc& doc = GetLiningDocument();
    if (doc.GetResults()) DrawResult(doc, StyleOf(doc), canvas);
}

std::optional<double> CQZInterPellunSTView::FindDrawnScale(const CQZInterPellunSTDoc& doc) {
    // Without a family DrawResult would still return a scale, though no diagram was drawn at it.
    if (!doc.GetResults() || doc.m_nPostFamily == ResultFamily::kNone) return std::nullopt;
    UnseenCanvas canvas;
    return DrawResult(doc, StyleOf(doc), canvas);
}

CString CQZInterPellunSTView::GetPostNotice() const {
    const CQZInterPellunSTDoc& doc = GetLiningDocument();
    if (doc.m_nPostFamily == ResultFamily::kNone || !doc.HasOutdatedResults()) return {};
    return "计算结果已过期：模型已修改，请重新分析求解";
}

void CQZInterPellunSTView::SaveResultBitmap(const std::filesystem::path& file, ForceComponent component) {
    // A copy and not a reference: ChooseResult is about to overwrite the document's choice, and
    // the old one is needed afterwards.
    const PostDisplay shown = GetLiningDocument();
    ChooseResult(ResultFamily::kForce, static_cast<int>(component));
    const QImage picture = Snapshot();
    // Put back before the picture is examined, so a failed capture still leaves the user's own
    // diagram chosen.
    ChooseResult(shown.m_nPostFamily, shown.m_nPostItem);

    CDibBitmap bitmap;
    if (!bitmap.Capture(picture, picture.rect())) throw std::runtime_error("无法绘制内力图：OpenGL 不可用。");
    bitmap.WriteBmpFile(file);
}

void CQZInterPellunSTView::OnPostDisplaySettings() {
    CDialog::ShowModeless(std::make_unique<CDlgPostDisplaySetting>(GetLiningDocument(), GetWindow()));
}

// Each step can end the command: first the document's checks, then EditGroutingLoad, and only when
// that returns false does the pick in the view begin.
void CQZInterPellunSTView::OnGroutingPressure() {
    const CQZInterPellunSTDoc& doc = GetLiningDocument();
    if (!doc.CheckSection() || !doc.CheckMesh() || !doc.CheckWorkCondition()) return;
    if (CKWSelectGroutingAreaAction::EditGroutingLoad(doc.GetModel())) return;

    // One serves all views, since a pick ends when its view is left.
    static CKWSelectGroutingAreaAction pick;
    SaveCurCmdMsg();
    StartAction(pick);
}

void CQZInterPellunSTView::OnDeleteGroutingPressure() {
    GetLiningDocument().GetModel().RemoveLoad(LoadType::kGrouting);
}
