#pragma once

#include "module/design/pages/crack_pages.h"
#include "module/design/pages/material_pages.h"
#include "module/design/pages/parameter_pages.h"
#include "platform/foundation/string_table.h"

/// The three pages of a design code's parameters, which work on a copy of the code.
template <class Code, class MaterialPage, class ParameterPage, class CrackPage>
class CodeSheet : public CPropertySheet {
public:
    explicit CodeSheet(int captionId) : CPropertySheet(LoadString(captionId)) {
        AddPage(&m_materialPage);
        AddPage(&m_parameterPage);
        AddPage(&m_crackPage);
    }

    /// Runs the sheet. Only OK changes `code`.
    void Edit(Code& code) {
        m_code = code;
        if (DoModal() == IDOK) code = m_code;
    }

private:
    Code m_code;
    MaterialPage m_materialPage{m_code};
    ParameterPage m_parameterPage{m_code};
    CrackPage m_crackPage{m_code};
};

using CPosSectionPeijinPSheet =
    CodeSheet<CDesignCodeSL2002, CDialogMaterialSet, CDialogParameterSet, CDialogAntiCrackParameter>;
using CPosSectionPeijinPSheetDL04 =
    CodeSheet<CDesignCodeDL2004, CDlgDL04MaterialSet, CDlgDL04ParameterSet, CDlgDL04AntiCrackParament>;
