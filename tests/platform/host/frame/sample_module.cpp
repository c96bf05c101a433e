/*
 * Implements a small plug-in for the host's tests. A static link object carries its menus and tool
 * bar, and the two functions at the end give the host its names and runtime classes. The
 * constructors of the document and the view map commands to handlers: these fill the document, run
 * a background job, or start an action that picks nodes. Results land in public or static members,
 * where the tests read them.
 */
#include "tests/platform/host/frame/sample_module.h"

#include <thread>

#include "platform/foundation/angle.h"
#include "platform/foundation/file.h"
#include "platform/foundation/message.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/frame/background_work.h"
#include "platform/host/frame/commands.h"
#include "platform/host/frame/plug_in_exports.h"
#include "platform/host/frame/workspace_bar.h"
#include "platform/host/mesh/mesh_objects.h"
#include "platform/widgets/resources.h"

namespace {

constexpr int IDR_SAMPLE = 1;

const ModuleResources kResources = {
    .menus = {{IDR_SAMPLE,
               {{"文件(&F)", {{ID_FILE_SAVE, "保存\tCtrl+S"}, {ID_FILE_MRU_FIRST, "最近文件"}, {ID_EDIT_UNDO, "撤消"}}},
                {"示例(&S)",
                 {{ID_SAMPLE_RING, "圆环\tF2"}, {ID_SAMPLE_DIAGRAM, "结果\tF3"}, {ID_SAMPLE_PICK, "选择\tF4"}}}}}},
    .toolBars = {{IDR_SAMPLE, {ID_OBJECT_PROPERTIES, ID_SEPARATOR, ID_POST_LEGEND}}},
};
// Must stay below kResources: objects of one source file are initialised in the order of their
// definitions.
const CDynLinkLibrary kLink(kResources);

class PickNodes : public CKWAction {
    bool Init(CKWView& view, CKWAction* previous) override {
        CKWAction::Init(view, previous);
        SetInputState(KWInputState::kSelectObjects);
        view.ChangeCursor(KWCursor::kPick);
        Prompt("请选择节点");
        return true;
    }

    // Lends the click to a fresh select action on the same view. The filter is set before the
    // click is passed on, so that it applies to what this click hits.
    void OnLButtonDown(const KWClick& click) override {
        CKWSelectAction select;
        select.SetFilterObjectsProc([](std::vector<CKWDrwGeneral*>& objects, CKWDoc&) {
            // Removes all but nodes from the hits; a click that meets only the circle therefore
            // selects nothing.
            std::erase_if(objects, [](const CKWDrwGeneral* object) { return !object->IsKindOf(CKWNode::kClass); });
            return true;
        });
        select.Init(*GetView(), nullptr);
        select.OnLButtonDown(click);
    }

    // Numbers are appended, so those of successive picks add up in pickedNodes. The cast to a
    // reference throws std::bad_cast for a selected object that is not a node.
    void OnSelectionDone() override {
        auto& document = static_cast<CSampleDoc&>(*GetDocument());
        for (CKWDrwGeneral* node : document.GetSelected()) {
            document.pickedNodes.push_back(dynamic_cast<CKWNode&>(*node).GetNodeNum());
        }
        Finish();
    }
};

// One object serves all sample views; it has no fields of its own and leaves its result in the
// document.
PickNodes pickNodes;

}  // namespace

const CRuntimeClass CSampleDoc::kClass = CRuntimeClass::Of<CSampleDoc, CQZNMDoc>("CSampleDoc");
const CRuntimeClass CSampleView::kClass = CRuntimeClass::Of<CSampleView, CQZFem2dView>("CSampleView");

CKWMainFrame* CSampleDoc::frame = nullptr;
int CSampleDoc::count = 0;

CSampleDoc::CSampleDoc() {
    ++count;
    MapCommand(ID_SAMPLE_RING, &CSampleDoc::OnRing);
    MapCommand(ID_SAMPLE_WORK, &CSampleDoc::OnWork);
    MapCommand(ID_SAMPLE_THROW, [] { throw std::runtime_error("失败"); });
    MapCommand(ID_SAMPLE_OPENED, [] { AfxMessageBox("已打开", Severity::kInformation); });
    MapCommand(ID_SAMPLE_SCRATCH, [] {
        // The relative name puts the file into the working directory, which the message then
        // shows.
        WriteFileAtomically("scratch", "");
        AfxMessageBox(std::filesystem::current_path().string(), Severity::kInformation);
    });
}

CSampleDoc::~CSampleDoc() { --count; }

bool CSampleDoc::OnOpenDocument(const std::filesystem::path& path) {
    if (!CQZNMDoc::OnOpenDocument(path)) return false;
    // Reached only after the base class has read the file, so a failed opening never brings this
    // message.
    PostCommand(ID_SAMPLE_OPENED);
    return true;
}

void CSampleDoc::OnActivate(CWorkspaceBar* bar, CKWView*) {
    // The root item is inserted only when Create reports success, while the tab is added at each
    // activation and removed by OnDeactivate.
    if (m_tree.Create(bar->GetTabWindow())) m_tree.InsertItem("模型", 0);
    bar->AddTab(m_tree, "示例", CWorkspaceBar::TabImage::kModule);
}

void CSampleDoc::OnDeactivate(CWorkspaceBar* bar) { bar->RemoveTab(m_tree); }

// Showing builds a new tool bar and hiding destroys it. Hiding returns early, so frame keeps the
// last frame that showed a sample document.
void CSampleDoc::ShowModuleControlBars(bool show, CKWMainFrame* shownOn) {
    m_toolBar = show ? std::make_unique<CKWToolBar>() : nullptr;
    if (!show) return;
    frame = shownOn;
    m_toolBar->Create(*frame, IDR_SAMPLE, "示例");
}

void CSampleDoc::OnRing() {
    Add(std::make_unique<CKWCircle>(KWPoint{}, 2));
    // Quarter turns put node 1 at (2, 0), 2 at (0, 2), 3 at (-2, 0) and 4 at (0, -2). Running the
    // command again adds a second ring with the same numbers.
    for (int i = 0; i < 4; ++i) Add(std::make_unique<CKWNode>(i + 1, Polar({}, 2, i * kPi / 2)));
    UpdateAllViews();
}

void CSampleDoc::OnWork() {
    // The job holds this, so the document must outlive it. The pause keeps the work going for at
    // least 50 ms.
    StartBackgroundWork("正在工作...", [this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        AfxMessageBox("来自后台", Severity::kInformation);
        WriteFileAtomically(GetPathName().string() + ".txt", GetTitle());
    });
}

CSampleView::CSampleView() {
    MapCommand(ID_SAMPLE_PICK, [this] { StartAction(pickNodes); });
    // The flag belongs to the document, so its other views draw the diagram as well.
    MapCommand(ID_SAMPLE_DIAGRAM, [this] {
        PostItemChanged();
        static_cast<CSampleDoc*>(GetDocument())->showsDiagram = true;
    });
}

void CSampleView::DrawPostResult(CKWCanvas& canvas) {
    if (!static_cast<CSampleDoc*>(GetDocument())->showsDiagram) return;
    canvas.SetPen({kBlue});
    canvas.Line({}, {5, 0});
    canvas.Label({5, 0}, "最大弯矩 1234567.8");
}

void GetModuleInfo(CString* docString, CString* description, CString* title, QIcon*) {
    *docString = "\n示例\n示例\n示例文档(*.smp)\n.smp\nSample.Document\nSample Document";
    *description = "示例模块 版本1.0";
    *title = "示例模块\n示例模块";
}

// The unnamed second class is left unset; the two others point to static objects, which the caller
// must not delete.
bool RegisterDocAndView(const CRuntimeClass** docClass, const CRuntimeClass**, const CRuntimeClass** viewClass,
                        int* menuId) {
    *docClass = &CSampleDoc::kClass;
    *viewClass = &CSampleView::kClass;
    *menuId = IDR_SAMPLE;
    return true;
}
