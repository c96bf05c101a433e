// From the section to the mesh, and from the model to its results.

#include <optional>

#include "module/analysis/ring_mesh.h"
#include "module/analysis/solver_calls.h"
#include "module/model/segment_arc.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/mesh_control_dialog.h"
#include "module/shell/document.h"
#include "platform/foundation/message.h"
#include "platform/widgets/common_dialogs.h"

namespace {

/// The mesh that the arcs give with `divisionCount`, which they keep once the solver has divided them with it. Arcs
/// that cannot be meshed are so found while the old mesh and counts are still there. Throws an AnalysisError, having
/// changed nothing.
RingMesh DivideArcs(const CQZInterPellunSTDoc& doc, int divisionCount) {
    const std::vector<CKWSegmentArc*> arcs = doc.GetObjects<CKWSegmentArc>();
    std::vector<int> before;
    for (CKWSegmentArc* arc : arcs) before.push_back(arc->GetDivisionCount());
    for (CKWSegmentArc* arc : arcs) arc->SetDivisionCount(divisionCount);
    try {
        return RingMesh(doc);
    } catch (const AnalysisError&) {
        for (std::size_t i = 0; i < arcs.size(); ++i) arcs[i]->SetDivisionCount(before[i]);
        throw;
    }
}

/// Why the arcs could not be divided, as both commands that divide them tell it.
void ShowMeshFailure(std::string_view headline, const AnalysisError& error) {
    AfxMessageBox(Format("%s\n\n%s", headline, error.what()), Severity::kError);
}

}  // namespace

void CQZInterPellunSTDoc::MapAnalysisCommands() {
    MapCommand(ID_GENERATE_MESH, &CQZInterPellunSTDoc::OnGenerateMesh);
    MapCommand(ID_ANALYSE, &CQZInterPellunSTDoc::OnAnalyse);
    MapCommand(ID_READ_RESULTS, &CQZInterPellunSTDoc::OnReadResults);
}

void CQZInterPellunSTDoc::OnGenerateMesh() {
    if (!CheckSection()) return;
    if (m_pModel->CountLoads() > 0 &&
        AfxMessageBox("所有荷载都将重新生成，是否继续?\n\n提示：注浆荷载需要重新选择节点才能生效", Severity::kWarning,
                      Buttons::kYesNo) != Answer::kYes) {
        return;
    }
    CDlgMeshControl dialog;
    if (dialog.DoModal() != IDOK) return;

    std::optional<RingMesh> mesh;
    try {
        mesh.emplace(DivideArcs(*this, dialog.m_divisionCount));
    } catch (const AnalysisError& error) {
        ShowMeshFailure("无法剖分网格。", error);
        return;
    }
    // The new mesh is whole: only now does the old one go, with the results and the loads that stand on it.
    DeleteAllMesh();
    std::move(*mesh).AddTo(*this);
    m_pModel->ReapplyLoads();
}

void CQZInterPellunSTDoc::DeleteAllMesh() {
    m_pModel->ResetLoads();
    AnalysisDocument::DeleteAllMesh();
    DropResults();
    SetModifiedFlag();
    SetDisplayMask(kShowEverything);
}

void CQZInterPellunSTDoc::OnAnalyse() {
    if (!CheckSection() || !CheckMesh()) return;
    try {
        if (!IsRingMeshCurrent(*this)) {
            AfxMessageBox(IDS_NO_MESH, Severity::kError);
            return;
        }
    } catch (const AnalysisError& error) {
        ShowMeshFailure("无法分析求解：核对网格时未能剖分管片弧段。", error);
        return;
    }
    if (!m_pModel->CheckBeforeAnalysis() || !EnsurePathName()) return;

    BeamAnalysisInput input;
    m_pModel->PrepareAnalysisInput(input);
    try {
        input.dataFile = DataFileOf(GetPathName());
        const CWaitCursor waitCursor;
        AnalysisState::Instance().RunSegmentAnalysis(input);
    } catch (const AnalysisRefused& error) {
        AfxMessageBox(error.what(), Severity::kError);
        return;
    } catch (const AnalysisError& error) {
        DropResults();
        // A file that the run could not make, write or read says nothing of the model.
        const bool ofFile = dynamic_cast<const AnalysisFileError*>(&error) != nullptr;
        AfxMessageBox(
            Format("%s\n\n%s", ofFile ? "无法分析求解：未能读写求解所需的文件。" : "计算出错，请检查模型和数据文件！",
                   error.what()),
            Severity::kError);
        return;
    }

    m_pFemPost = std::make_unique<CBeamFEMPost>();
    m_pFemPost->ReadSolverResults();
    m_pFemPost->SetInputDigest(m_pModel->DigestAnalysisInput());
    SetModifiedFlag();
    OnReadResults();
    AfxMessageBox("计算完成！", Severity::kInformation);
}

bool CQZInterPellunSTDoc::HasOutdatedResults() const {
    return m_pFemPost && m_pFemPost->GetInputDigest() != m_pModel->DigestAnalysisInput();
}

bool CQZInterPellunSTDoc::ConfirmResults() const {
    const char* question = "模型在上次分析求解之后已有修改，现有的内力结果与当前模型不符。\n是否仍然使用这些结果？";
    return !HasOutdatedResults() || AfxMessageBox(question, Severity::kWarning, Buttons::kYesNo) == Answer::kYes;
}

/// Shows what the document has. The solver's blocks may belong to another document, so only `OnAnalyse` reads them.
void CQZInterPellunSTDoc::OnReadResults() {
    if (m_pFemPost && m_nDisplayMask != kShowElements) m_maskBeforeResults = m_nDisplayMask;
    m_pPostModel->ComputeExtremes();
    SendCommand(m_pFemPost ? ID_SHOW_MOMENT : ID_CLOSE_RESULT);
    SetDisplayMask(m_pFemPost ? kShowElements : m_nDisplayMask);
}

void CQZInterPellunSTDoc::DropResults() {
    if (std::exchange(m_pFemPost, nullptr)) {
        SetModifiedFlag();
        // Only the elements were shown for the results' sake; without them that is a bare ring.
        if (m_nDisplayMask == kShowElements) m_nDisplayMask = m_maskBeforeResults;
    }
    OnReadResults();
}
