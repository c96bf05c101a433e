/*
 * Defined here, apart from the calculations, so that those need no page headers.
 */
#include "module/design/pages/code_sheets.h"

#include "module/resources/strings.h"

void CDesignCodeSL2002::EditParameters() { CPosSectionPeijinPSheet(IDS_SL_SHEET_TITLE).Edit(*this); }

void CDesignCodeDL2004::EditParameters() { CPosSectionPeijinPSheetDL04(IDS_DL_SHEET_TITLE).Edit(*this); }
