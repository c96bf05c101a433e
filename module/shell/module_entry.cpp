// What the host learns of the module. Its classes, texts and resources join the host's as the library is loaded.

#include "module/shell/module_entry.h"

#include <QIcon>

#include "module/resources/commands.h"
#include "module/resources/images.h"
#include "module/resources/resources.h"
#include "module/resources/strings.h"
#include "module/shell/document.h"
#include "module/shell/view.h"
#include "platform/foundation/message.h"
#include "platform/host/frame/plug_in_exports.h"

// Any of the pointers may be null, and only the texts asked for are loaded.
void GetModuleInfo(CString* docString, CString* description, CString* title, QIcon* icon) {
    if (docString) *docString = LoadString(IDS_DOC_TEMPLATE);
    if (description) *description = LoadString(IDS_MODULE_DESCRIPTION);
    if (title) *title = LoadString(IDS_MODULE_TITLE);
    if (icon) *icon = LoadIcon(IDI_DOCUMENT);
}

// Fills in all four outputs without a test, so none of the pointers may be null. A null frame
// class means that the module names none of its own.
bool RegisterDocAndView(const CRuntimeClass** docClass, const CRuntimeClass** frameClass,
                        const CRuntimeClass** viewClass, int* menuId) {
    *docClass = &CQZInterPellunSTDoc::kClass;
    *frameClass = nullptr;
    *viewClass = &CQZInterPellunSTView::kClass;
    *menuId = IDR_MAIN_MENU;
    return true;
}

// The former handle is saved before the body replaces it. Nested scopes end in reverse order, so
// each gives back what it found.
CModuleResourceScope::CModuleResourceScope() : m_previous(AfxGetResourceHandle()) {
    AfxSetResourceHandle(&GetModuleResources());
}

CModuleResourceScope::~CModuleResourceScope() { AfxSetResourceHandle(m_previous); }

BTextFileBuilder* CVelborObjNM::AssurFileBuilder(const CString& name) {
    BTextFileBuilder* builder = CObjNM::AssurFileBuilder(name);
    // The message does not replace the result: the caller still receives null and has to handle
    // it.
    if (!builder) AfxMessageBox("Do not define this analysis method!", Severity::kError);
    return builder;
}
