/*
 * Gives the DXF tests one document, one file path and a recorder for messages. Exported and Import
 * both go through that path on disk, so each call replaces the file, while the document keeps what
 * earlier imports added.
 */
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "dxf/exchange.h"
#include "platform/foundation/file.h"
#include "tests/platform/host/sample_drawing.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

/// The lines of a file, given with "|" between them.
inline std::string Lines(std::string text) {
    std::ranges::replace(text, '|', '\n');
    return text;
}

class DxfTest : public testing::Test {
protected:
    std::string Exported() {
        dxf::Export(document, path);
        return ReadFile(path);
    }

    void Import(const std::string& bytes) {
        WriteFileAtomically(path, bytes);
        dxf::Import(document, path);
    }

    /// The document's objects in words, one to a line.
    std::vector<CString> Contents() const {
        std::vector<CString> contents;
        for (const CKWDrwGeneral* object : document.GetObjects()) {
            contents.push_back(object->GetKindName());
            for (const KWProperty& property : object->GetProperties()) contents.back() += " " + property.value;
        }
        return contents;
    }

    void ExpectOneMessage(Severity severity, const CString& words) {
        // Take also empties the recorder, so each call judges only the messages since the last
        // one.
        const auto shown = messages.Take();
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].severity, severity);
        EXPECT_THAT(shown[0].text, testing::HasSubstr(words));
    }

    // Declared before path, which is initialised from it; members are constructed in the order of
    // their declaration.
    TempDirectory folder;
    const std::filesystem::path path = folder / "图 1.dxf";
    MessageRecorder messages;
    CQZNMDoc document;
};
