#pragma once

#include "module/design/section.h"
#include "module/model/lining_document.h"

class CBeamFEMPost;

/// The module's document, as far as the design of its results needs it.
class AnalysisDocument : public LiningDocument {
public:
    /// Null while there are none.
    virtual const CBeamFEMPost* GetResults() const = 0;
    /// The width of a segment and its thickness. One section serves every element.
    virtual SectionSize GetSectionBH() const = 0;
};
