// Loading plug-ins. They lie in ../lib beside the program and stay loaded to the end of the process.
#pragma once

#include <optional>

#include <QIcon>

#include "platform/foundation/object.h"
#include "platform/foundation/text.h"

class CDocument;

/// The kind of document that a design module registers.
struct DocumentType {
    CString description;  ///< of the module, with its version
    CString title;
    QIcon icon;
    CString newDocumentName;
    CString filterName;
    CString extension;  ///< with its dot
    const CRuntimeClass* docClass = nullptr;
    const CRuntimeClass* viewClass = nullptr;
    int menuId = 0;
};

/// Loads the design module `name`. When that fails it shows an error and gives nothing.
std::optional<DocumentType> LoadDesignModule(const CString& name);

/// Lets the plug-in `name` export or import a DXF file. Shows an error when it cannot be loaded.
void ExchangeDxf(const CString& name, CDocument& document, bool exporting);
