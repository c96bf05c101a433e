#include "module/shell/view.h"

#include <QImage>

#include "module/resources/commands.h"
#include "module/shell/dialogs/post_display_dialog.h"
#include "module/shell/dib_bitmap.h"
#include "module/shell/grouting_action.h"

const CRuntimeClass CQZInterPellunSTView::kClass =
    CRuntimeClass::Of<CQZInterPellunSTView, CQZFem2dView>("CQZInterPellunSTView");

namespace {

ResultDiagrams DiagramsOf(const CQZInterPellunSTDoc& doc, float scale, bool typed, COLORREF color, CKWCanvas& canvas) {
    return {*doc.GetResults(), {doc.m_nPostPosition, scale, color, doc.GetUnitInfo().digits, !typed}, canvas};
}

ResultDiagrams ForceDiagramsOf(const CQZInterPellunSTDoc& doc, CKWCanvas& canvas) {
    return DiagramsOf(doc, doc.m_fForceScale, doc.m_bForceScaleTyped, doc.m_crForceColor, canvas);
}

void DrawForceResult(const CQZInterPellunSTDoc& doc, CKWCanvas& canvas) {
    ForceDiagramsOf(doc, canvas)
        .DrawForceDiagram(doc.m_nPostMemberType, ForceComponent{doc.m_nPostItem}, doc.m_nPostNodeOption);
}

void DrawDisplacementResult(const CQZInterPellunSTDoc& doc, CKWCanvas& canvas) {
    ResultDiagrams diagrams =
        DiagramsOf(doc, doc.m_fDisplacementScale, doc.m_bDisplacementScaleTyped, doc.m_crDisplacementColor, canvas);
    if (doc.m_nPostItem == PostDisplay::kDisplacementVectors) {
        diagrams.DrawDisplacementVectors();
    } else {
        diagrams.DrawDisplacementComponent(DisplacementComponent{doc.m_nPostItem});
    }
}

void DrawGroundReactionResult(const CQZInterPellunSTDoc& doc, CKWCanvas& canvas) {
    ForceDiagramsOf(doc, canvas).DrawGroundReaction(ReactionComponent{doc.m_nPostItem});
}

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

CQZInterPellunSTDoc& CQZInterPellunSTView::GetLiningDocument() const {
    return dynamic_cast<CQZInterPellunSTDoc&>(*GetDocument());
}

void CQZInterPellunSTView::MapResultCommand(int id, ResultFamily family, int item) {
    MapCommand(id, [=, this] { ChooseResult(family, item); });
    MapUpdate(id, [=, this](CCmdUI& ui) {
        const CQZInterPellunSTDoc& doc = GetLiningDocument();
        ui.Enable(doc.GetResults());
        ui.SetRadio(doc.GetResults() && doc.m_nPostFamily == family && doc.m_nPostItem == item);
    });
}

void CQZInterPellunSTView::ChooseResult(ResultFamily family, int item) {
    GetLiningDocument().m_nPostFamily = family;
    GetLiningDocument().m_nPostItem = item;
    PostItemChanged();
}

void CQZInterPellunSTView::DrawPostResult(CKWCanvas& canvas) {
    const CQZInterPellunSTDoc& doc = GetLiningDocument();
    if (!doc.GetResults()) return;
    switch (doc.m_nPostFamily) {
    case ResultFamily::kForce: return DrawForceResult(doc, canvas);
    case ResultFamily::kDisplacement: return DrawDisplacementResult(doc, canvas);
    case ResultFamily::kGroundReaction: return DrawGroundReactionResult(doc, canvas);
    case ResultFamily::kNone: return;
    }
}

CString CQZInterPellunSTView::GetPostNotice() const {
    const CQZInterPellunSTDoc& doc = GetLiningDocument();
    if (doc.m_nPostFamily == ResultFamily::kNone || !doc.HasOutdatedResults()) return {};
    return "计算结果已过期：模型已修改，请重新分析求解";
}

void CQZInterPellunSTView::SaveResultBitmap(const std::filesystem::path& file, ForceComponent component) {
    const PostDisplay shown = GetLiningDocument();
    ChooseResult(ResultFamily::kForce, static_cast<int>(component));
    const QImage picture = Snapshot();
    ChooseResult(shown.m_nPostFamily, shown.m_nPostItem);

    CDibBitmap bitmap;
    if (!bitmap.Capture(picture, picture.rect())) throw std::runtime_error("无法绘制内力图：OpenGL 不可用。");
    bitmap.WriteBmpFile(file);
}

void CQZInterPellunSTView::OnPostDisplaySettings() {
    CDialog::ShowModeless(std::make_unique<CDlgPostDisplaySetting>(GetLiningDocument(), GetWindow()));
}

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
