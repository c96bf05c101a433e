#pragma once

#include "platform/host/document/fem_document.h"

struct ModuleResources;

/// Makes the module's resources the first to be searched for as long as it lives. Scopes may nest.
class CModuleResourceScope {
public:
    CModuleResourceScope();
    CModuleResourceScope(const CModuleResourceScope&) = delete;
    CModuleResourceScope& operator=(const CModuleResourceScope&) = delete;
    ~CModuleResourceScope();

private:
    const ModuleResources* m_previous;
};

/// The host's supplier of analysis-file writers, except that it says so when it has none.
class CVelborObjNM : public CObjNM {
public:
    BTextFileBuilder* AssurFileBuilder(const CString& name) override;
};
