/*
 * Names the sections, stores each name together with the shared counter, and supplies their menu
 * and default command.
 */
#include "module/model/section.h"

#include "module/model/persistence.h"
#include "module/resources/commands.h"

namespace {

NameCounter g_sectionCounter;

}  // namespace

const CRuntimeClass CKWSection::kClass = ModelClass<CKWSection>("CKWSection");

CKWSection::CKWSection(CString name) : m_name(std::move(name)) {
    // Drawn even when a name is given, so an unnamed section created third is 断面3.
    const int number = g_sectionCounter.Next();
    if (m_name.empty()) m_name = Format("断面%d", number);
}

void CKWSection::Serialize(CArchive& ar) {
    ar.Exchange(m_name);
    g_sectionCounter.Serialize(ar);
}

int CKWSection::GetContextMenuId() const { return IDR_SECTION_MENU; }

int CKWSection::GetDefaultCommandId() const { return ID_VIEW_SECTION; }
