// The report command: the pictures are taken here, where OpenGL is, and the text is written beside the window.

#include "module/analysis/file_names.h"
#include "module/shell/dialogs/report_setting_dialog.h"
#include "module/shell/document.h"
#include "module/shell/report_writer.h"
#include "module/shell/scratch_files.h"
#include "module/shell/view.h"
#include "platform/foundation/message.h"
#include "platform/host/frame/background_work.h"

namespace {

void ShowFailure(const std::exception& error) {
    AfxMessageBox(Format("未能生成计算书。\n\n%s", error.what()), Severity::kError);
}

void SaveDiagrams(const CQZInterPellunSTDoc& doc, ScratchFiles& pictures) {
    const std::vector<CKWView*> views = CKWView::GetViews(doc);
    auto& view = dynamic_cast<CQZInterPellunSTView&>(*views.at(0));
    const DiagramFiles files(doc.GetPathName());
    view.SaveResultBitmap(pictures.Add(files.moment), ForceComponent::kMoment);
    view.SaveResultBitmap(pictures.Add(files.shear), ForceComponent::kShear);
    view.SaveResultBitmap(pictures.Add(files.axial), ForceComponent::kAxial);
}

void ReportThreadProc(const CQZInterPellunSTDoc& doc, const ReportSetting& setting) try {
    CReportWriter::Write(doc, setting);
} catch (const std::exception& error) {
    ShowFailure(error);
}

}  // namespace

void CQZInterPellunSTDoc::OnGenerateReport() {
    WaitForBackgroundWork();
    if (!ConfirmResults()) return;
    CDlgReportSetting dialog(m_pReportSetting.value_or(ReportSetting{}));
    if (dialog.DoModal() != IDOK) return;
    const ReportSetting setting = dialog.m_setting;
    if (std::exchange(m_pReportSetting, setting) != setting) SetModifiedFlag();
    if (!EnsurePathName()) return;

    // The design code or its parameters may have changed since the analysis.
    m_pPostModel->ComputeExtremes();

    auto pictures = std::make_shared<ScratchFiles>();
    try {
        if (m_pFemPost) SaveDiagrams(*this, *pictures);
    } catch (const std::exception& error) {
        return ShowFailure(error);
    }
    // The host keeps the document and the design code as they are until the work has ended.
    StartBackgroundWork("正在生成计算书…",
                        [this, setting, keptUntilDone = std::move(pictures)] { ReportThreadProc(*this, setting); });
}
