/*
 * Fixture that builds the example ring in a document, saves it in a temporary folder and lets
 * tests run the analysis on it, judging success by the last message recorded.
 */
#pragma once

#include <gmock/gmock.h>

#include "module/resources/commands.h"
#include "tests/support/example_ring.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

/// The example, saved and without a window.
class ExampleDocument : public testing::Test {
protected:
    ExampleDocument() {
        BuildExampleRing(m_doc);
        m_doc.OnSaveDocument(m_folder / "ring.vqs");
    }

    /// The last message of the analysis.
    CString Analyse() {
        m_doc.OnCommand(ID_ANALYSE);
        return m_messages.TakeTexts().back();
    }

    void Solve() { ASSERT_EQ(Analyse(), "计算完成！"); }

    ForceRange Axial() const { return RangeOf(m_doc, ForceComponent::kAxial); }
    ForceRange Moment() const { return RangeOf(m_doc, ForceComponent::kMoment); }

    BeamAnalysisInput Input() {
        BeamAnalysisInput input;
        m_model.PrepareAnalysisInput(input);
        return input;
    }

    // Members are destroyed in reverse order, so the folder and the recorder outlive the document.
    // m_model refers into m_doc and has to follow it.
    TempDirectory m_folder;
    MessageRecorder m_messages;
    CQZInterPellunSTDoc m_doc;
    CKWProfOrnModel& m_model = m_doc.GetModel();
};
