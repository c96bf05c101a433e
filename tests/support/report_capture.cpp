/*
 * Turns a report into plain lines, or finds single runs in it, so that tests can check text and
 * formatting. `ReportCapture` saves its document and opens the file again on each query, so the
 * tests see what was written and not what the writer holds in memory. `PlainLines` and the search
 * both walk the blocks of a story in order and go into the cells of its tables.
 */
#include "tests/support/report_capture.h"

#include <stdexcept>

namespace {

CString PlainText(const word::Paragraph& paragraph) {
    CString line;
    for (const word::Run& run : paragraph.runs) {
        if (const auto* text = std::get_if<std::string>(&run.content)) line += *text;
        if (const auto* field = std::get_if<word::Field>(&run.content)) line += "[" + field->code + "]";
        if (std::holds_alternative<word::Picture>(run.content)) line += "[picture]";
    }
    return line;
}

void AddRows(const word::Table& table, std::vector<CString>& lines) {
    for (int i = 0; const word::Story& cell : table.cells) {
        // The cells lie in one flat list, row by row. With three columns, cells 0, 3 and 6 start a
        // new line, and the others add "|" to the last one, so six cells give "a|b|c" and "d|e|f".
        CString& row = i++ % table.columnCount == 0 ? lines.emplace_back() : lines.back() += '|';
        for (const word::Block& block : cell) {
            // A cell may hold only paragraphs here: `std::get` throws on a table inside a cell.
            row += (&block == &cell.front() ? "" : "\n") + PlainText(std::get<word::Paragraph>(block));
        }
    }
}

struct Found {
    const word::Paragraph* paragraph = nullptr;
    const word::Run* run = nullptr;
};

// Returns pointers into `story`, which must outlive them; both are null when nothing matches.
Found Search(const word::Story& story, std::string_view text) {
    for (const word::Block& block : story) {
        if (const auto* table = std::get_if<word::Table>(&block)) {
            for (const word::Story& cell : table->cells) {
                if (const Found found = Search(cell, text); found.run) return found;
            }
            continue;
        }
        const auto& paragraph = std::get<word::Paragraph>(block);
        for (const word::Run& run : paragraph.runs) {
            // The whole run has to match: a text that is split over two runs is not found.
            if (const auto* own = std::get_if<std::string>(&run.content); own && *own == text) {
                return {&paragraph, &run};
            }
        }
    }
    return {};
}

Found Find(const word::Story& story, std::string_view text) {
    const Found found = Search(story, text);
    if (!found.run) throw std::runtime_error(Format("no run reads \"%s\"", text));
    return found;
}

}  // namespace

std::vector<CString> PlainLines(const word::Story& story) {
    std::vector<CString> lines;
    for (const word::Block& block : story) {
        if (const auto* table = std::get_if<word::Table>(&block)) {
            AddRows(*table, lines);
        } else {
            lines.push_back(PlainText(std::get<word::Paragraph>(block)));
        }
    }
    // Removes one empty line at most, so further empty paragraphs before the end stay visible to
    // the test.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

const word::Run& RunOf(const word::Story& story, std::string_view text) { return *Find(story, text).run; }

const word::Paragraph& ParagraphOf(const word::Story& story, std::string_view text) {
    return *Find(story, text).paragraph;
}

ReportCapture::ReportCapture() { m_word.CreatDoc(Path(), false); }

const word::Document& ReportCapture::Document() {
    // Saving comes first, as `Open` reads only what is in the file.
    m_word.SaveDoc();
    // Overwrites the previous document, so runs and paragraphs found in that one are no longer
    // valid.
    return m_document = word::Open(Path());
}

std::vector<CString> ReportCapture::Lines() { return PlainLines(Document().body); }

CString ReportCapture::Text() {
    CString text;
    for (const CString& line : Lines()) text += line + '\n';
    return text;
}
