/*
 * Resolves exported C functions in shared libraries and turns what a design module reports about
 * itself into a `DocumentType`. Both entry points go through one lookup, which shows the error
 * itself, so its callers only test for null. A design module is accepted only when both of its
 * exports resolve and its document and view classes derive from the host's.
 */
#include "platform/host/frame/plug_ins.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "platform/foundation/message.h"
#include "platform/host/frame/plug_in_exports.h"
#include "platform/host/frame/view.h"
#include "platform/widgets/qt_conversions.h"

namespace {

void ReportUnusable(const CString& name, const CString& reason) {
    AfxMessageBox(Format("无法加载插件 %s。\n%s", name, reason), Severity::kError);
}

/// Null, after an error message, when the plug-in or its export is not to be had.
template <class Function>
Function* FindExport(const CString& name, const char* symbol) {
    // With the program in /opt/app/bin, the name `Foo` gives /opt/app/lib/libFoo.so.
    QLibrary library(QDir::cleanPath(QCoreApplication::applicationDirPath() + ToQt("/../lib/lib" + name + ".so")));
    // Resolving all symbols at load makes a missing one fail here and not at a later call. The
    // library must outlive this local object, since function pointers and class records point into
    // it.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    auto* function = reinterpret_cast<Function*>(library.resolve(symbol));
    if (!function) ReportUnusable(name, library.errorString().toStdString());
    return function;
}

// `index` counts from 0; a line that is not there comes back empty.
CString Line(const CString& text, int index) { return ToQt(text).section('\n', index, index).toStdString(); }

bool IsClassOf(const CRuntimeClass* record, const CRuntimeClass& base) { return record && record->IsDerivedFrom(base); }

}  // namespace

std::optional<DocumentType> LoadDesignModule(const CString& name) {
    const auto getModuleInfo = FindExport<decltype(GetModuleInfo)>(name, "GetModuleInfo");
    if (!getModuleInfo) return std::nullopt;
    const auto registerDocAndView = FindExport<decltype(RegisterDocAndView)>(name, "RegisterDocAndView");
    if (!registerDocAndView) return std::nullopt;

    DocumentType type;
    CString docString;
    getModuleInfo(&docString, &type.description, &type.title, &type.icon);
    type.title = Line(type.title, 0);
    type.newDocumentName = Line(docString, 1);
    type.filterName = Line(docString, 3);
    type.extension = Line(docString, 4);

    const CRuntimeClass* frameClass = nullptr;
    // `frameClass` is passed only because the export's signature has it; its value is not used.
    if (!registerDocAndView(&type.docClass, &frameClass, &type.viewClass, &type.menuId) ||
        !IsClassOf(type.docClass, CKWDoc::kClass) || !IsClassOf(type.viewClass, CKWView::kClass)) {
        ReportUnusable(name, "它没有登记可用的文档类和视图类。");
        return std::nullopt;
    }
    return type;
}

void ExchangeDxf(const CString& name, CDocument& document, bool exporting) {
    if (const auto serialize = FindExport<decltype(SerializeDXF)>(name, "SerializeDXF")) {
        serialize(&document, exporting);
    }
}
