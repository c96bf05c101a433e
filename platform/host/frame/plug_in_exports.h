// What the host calls in its plug-ins.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/text.h"

class CDocument;
class QIcon;

extern "C" {

/// A design module describes itself; any pointer may be null. The lines of `docString` are: window title, name of a
/// new document, name of the type, file filter, extension with its dot, type id, type name.
void GetModuleInfo(CString* docString, CString* description, CString* title, QIcon* icon);

/// A design module names its document (a `CKWDoc`), its view (a `CKWView`) and its main menu. The host brings the
/// frame itself, so `frameClass` is set to null.
bool RegisterDocAndView(const CRuntimeClass** docClass, const CRuntimeClass** frameClass,
                        const CRuntimeClass** viewClass, int* menuId);

/// The drawing exchange asks for a file and exports `doc` to it or, with `exportFlag` 0, imports it. 0 when cancelled.
int SerializeDXF(CDocument* doc, int exportFlag);
}
