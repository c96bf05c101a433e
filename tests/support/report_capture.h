// Reads back what a report writer wrote. Link ReportTestSupport.
#pragma once

#include <vector>

#include "module/report/report_pen.h"
#include "platform/word/document.h"
#include "reportwriter/word_interface.h"
#include "tests/support/sandbox.h"

/// One line for each paragraph and each table row, without the empty paragraph at the end. A row reads "a|b|c", with
/// "\n" between the paragraphs of a cell; a picture reads "[picture]" and a field "[code]".
std::vector<CString> PlainLines(const word::Story& story);

/// The first run with exactly this text, in a paragraph or a cell, and the paragraph that holds it. Throws if there is
/// none.
const word::Run& RunOf(const word::Story& story, std::string_view text);
const word::Paragraph& ParagraphOf(const word::Story& story, std::string_view text);

/// A pen on a new document in a directory of its own.
class ReportCapture {
public:
    ReportCapture();

    ReportPen& Pen() { return m_pen; }
    WordInterface& Word() { return m_word; }
    std::filesystem::path Path() const { return m_directory / "report.doc"; }

    /// The document as it is read back from its file. The reference holds until the next call of any of these three.
    const word::Document& Document();
    /// See `PlainLines`.
    std::vector<CString> Lines();
    /// The lines, each followed by "\n".
    CString Text();

private:
    TempDirectory m_directory;
    WordInterface m_word;
    ReportPen m_pen{m_word};
    word::Document m_document;
};
