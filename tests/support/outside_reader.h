// A document as another program shows it: laid out by LibreOffice and read with Poppler. Link ReportTestSupport.
#pragma once

#include <vector>

#include "platform/foundation/text.h"
#include "tests/support/sandbox.h"

/// Throws when one of the programs fails.
class RenderedDocument {
public:
    struct Picture {
        int page = 0;   ///< from 1
        int width = 0;  ///< pixels
        int height = 0;
        double widthCm = 0;  ///< on the page, to about a percent
    };

    explicit RenderedDocument(const std::filesystem::path& document);

    /// The text of each page, line by line as it is laid out, with one blank for every gap.
    std::vector<CString> Pages() const;
    std::vector<Picture> Pictures() const;
    const std::filesystem::path& Pdf() const { return m_pdf; }

private:
    TempDirectory m_directory;
    std::filesystem::path m_pdf;
};
