/*
 * Builds a lining design document, reads and writes its file, and gives it a tree and two tool
 * bars in the main window. The constructor links both models to the document, sets the default
 * materials and units, and maps the commands that the document answers. Serialize serves loading
 * and saving alike. The tree is made at the first activation and then kept, while its tab comes
 * and goes with the document.
 */
#include "module/shell/document.h"

#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "module/shell/module_entry.h"
#include "module/shell/workspace_tree.h"
#include "platform/foundation/archive.h"
#include "platform/host/frame/commands.h"
#include "platform/host/frame/tool_bar.h"
#include "platform/host/frame/workspace_bar.h"

const CRuntimeClass CQZInterPellunSTDoc::kClass =
    CRuntimeClass::Of<CQZInterPellunSTDoc, CQZNMDoc>("CQZInterPellunSTDoc");

namespace {

constexpr int kWorkspaceTreeId = 2;
// Tool bar states are saved and loaded under this one key, so both sides must use it.
constexpr const char* kControlBarSection = "PellunST\\ControlBar";

std::unique_ptr<CKWToolBar> CreateToolBar(CKWMainFrame& frame, int resourceId, int captionId) {
    // The scope lasts until the function returns, so that both the tool bar resource and its
    // caption are looked up within it.
    const CModuleResourceScope scope;
    auto bar = std::make_unique<CKWToolBar>();
    bar->Create(frame, resourceId, LoadString(captionId));
    return bar;
}

void DestroyToolBar(std::unique_ptr<CKWToolBar>& bar) {
    // The exchange empties the member first; the bar itself lives until the end of this statement,
    // just long enough to save its state.
    if (bar) std::exchange(bar, nullptr)->SaveState(kControlBarSection);
}

template <class Material>
std::unique_ptr<Material> MakeMaterial(const char* name) {
    auto material = std::make_unique<Material>();
    material->SetName(name);
    return material;
}

}  // namespace

CQZInterPellunSTDoc::CQZInterPellunSTDoc() {
    ANALYSIS_METHOD = ANALYSIS_FUNCTION = ANALYSIS_TYPE = 1;
    SetObjNM(std::make_unique<CVelborObjNM>());
    m_pModel->SetDocument(this);
    m_pPostModel->SetDocument(this);
    InitMaterials();
    InitDisplayUnits();

    MapDisplayCommands();
    MapModellingCommands();
    MapAnalysisCommands();
    MapCheckCommands();
    MapLoadCommands();
    MapCommand(ID_GENERATE_REPORT, &CQZInterPellunSTDoc::OnGenerateReport);
}

CQZInterPellunSTDoc::~CQZInterPellunSTDoc() = default;

void CQZInterPellunSTDoc::InitMaterials() {
    GetMaterialList().clear();
    GetMaterialList().push_back(MakeMaterial<CKWMtrSBeam>("衬砌材料"));
    GetMaterialList().push_back(MakeMaterial<CKWMtrIso>("平面材料"));
    m_pModel->m_segmentJoint.materials.emplace_back();
}

void CQZInterPellunSTDoc::InitDisplayUnits() {
    SetUnitInfo({.digits = 1});
    tagKWSIZEINFO size = GetSizeInfo();
    size.constraint = 0.1;
    SetSizeInfo(size);
}

bool CQZInterPellunSTDoc::OnOpenDocument(const std::filesystem::path& path) {
    if (!AnalysisDocument::OnOpenDocument(path)) return false;
    // The command is posted, so that it runs after opening has finished. EnsurePathName sends its
    // command instead, because it tests the outcome on the next line.
    PostCommand(ID_READ_RESULTS);
    return true;
}

bool CQZInterPellunSTDoc::EnsurePathName() {
    if (GetPathName().empty()) SendCommand(ID_FILE_SAVE);
    return !GetPathName().empty();
}

// Writes 1 and the two output settings, or -1 and nothing more. On loading, Exchange overwrites
// the flag with the one from the file: -1 clears the setting, and a value other than 1 or -1
// leaves it as it was and reads no further.
void CQZInterPellunSTDoc::SerializeReportSetting(CArchive& ar) {
    constexpr int kPresent = 1;
    constexpr int kAbsent = -1;
    int flag = m_pReportSetting ? kPresent : kAbsent;
    ar.Exchange(flag);
    if (flag == kAbsent) m_pReportSetting.reset();
    if (flag != kPresent) return;

    ReportSetting setting = m_pReportSetting.value_or(ReportSetting{});
    ar.Exchange(setting.forceOutput, setting.reinforcementOutput);
    m_pReportSetting = setting;
}

// The order of these calls is the layout of the file, so moving one would make existing files
// unreadable.
void CQZInterPellunSTDoc::Serialize(CArchive& ar) {
    AnalysisDocument::Serialize(ar);
    m_pModel->Serialize(ar);
    m_pPostModel->Serialize(ar);
    ar.ExchangeObject(m_pFemPost);
    ar.Exchange(m_nDisplayMask);
    SerializeReportSetting(ar);
    if (ar.IsLoading()) m_pModel->ResolveObjectIDs(*this);
    m_pConsandRest->Serialize(ar);

    // A file that ends here holds no mesh for the results, so the results object is dropped
    // instead of reading past the end.
    if (ar.IsLoading() && ar.GetBytesLeft() == 0) m_pFemPost.reset();
    if (m_pFemPost) m_pFemPost->SerializeMesh(ar);
}

bool CQZInterPellunSTDoc::CreateWorkspaceTree(CWorkspaceBar& bar) {
    auto tree = std::make_unique<CVelborWorkSpaceTree>(kWorkspaceTreeId);
    if (!tree->Create(bar.GetTabWindow())) return false;
    tree->SetDocument(this);
    tree->InsertTopItem(*m_pConsandRest);
    tree->InsertWizardModel(*m_pModel);
    // The member is set only once the tree is complete, so after a failed Create the next
    // activation tries again.
    m_pWorkspaceTree = std::move(tree);
    return true;
}

void CQZInterPellunSTDoc::OnActivate(CWorkspaceBar* bar, CKWView* view) {
    AnalysisDocument::OnActivate(bar, view);
    if (!m_pWorkspaceTree && !CreateWorkspaceTree(*bar)) return;
    m_pWorkspaceTree->SetActiveView(view);
    bar->AddTab(*m_pWorkspaceTree, "TBM施工水工隧洞", CWorkspaceBar::TabImage::kModule);
}

void CQZInterPellunSTDoc::OnDeactivate(CWorkspaceBar* bar) {
    AnalysisDocument::OnDeactivate(bar);
    if (m_pWorkspaceTree) bar->RemoveTab(*m_pWorkspaceTree);
}

void CQZInterPellunSTDoc::ShowModuleControlBars(bool show, CKWMainFrame* frame) {
    if (!show) {
        DestroyToolBar(m_pDisplayToolBar);
        DestroyToolBar(m_pResultToolBar);
        return;
    }
    // The two bars are created and destroyed together, so testing one is enough. The result bar
    // comes first because the display bar docks against it.
    if (!m_pResultToolBar) {
        m_pResultToolBar = CreateToolBar(*frame, IDR_RESULT_TOOLBAR, IDS_RESULT_TOOLBAR);
        m_pDisplayToolBar = CreateToolBar(*frame, IDR_DISPLAY_TOOLBAR, IDS_DISPLAY_TOOLBAR);
        m_pDisplayToolBar->DockLeftOf(*m_pResultToolBar);
    }
    // The saved states are loaded after docking, so that they take precedence over the default
    // placement.
    m_pDisplayToolBar->LoadState(kControlBarSection);
    m_pResultToolBar->LoadState(kControlBarSection);
}

int CQZInterPellunSTDoc::GetContextMenuId() const { return IDR_MODEL_MENU; }
