#include "platform/foundation/file.h"
#include "tests/support/damage.h"
#include "tests/support/lining_host.h"

namespace {

using DamagedDocument = LiningHost;

/// For a longer run, set PELLUN_DAMAGED_COPIES.
int CountCopies() { return std::max(40, qEnvironmentVariableIntValue("PELLUN_DAMAGED_COPIES")); }

TEST_F(DamagedDocument, IsRefusedOrCanBeDrawnAndAnalysed) {
    SolveExample();
    CQZInterPellunSTDoc& original = Document();
    const std::string bytes = BytesOf(original);

    // The drawing is most of the file, so the model's few records get a share of their own.
    std::vector<std::string> copies = DamagedCopies(bytes, CountCopies());
    const std::size_t model = bytes.find("CKWSTGeneralSect");
    const std::size_t results = bytes.find("CBeamFEMPost");
    for (const std::string& records : DamagedCopies(bytes.substr(model, results - model), CountCopies())) {
        copies.push_back(bytes.substr(0, model) + records + bytes.substr(results));
    }

    int opened = 0;
    for (const std::string& copy : copies) {
        WriteFileAtomically(m_folder / "damaged.vqs", copy);
        m_messages.Take();
        if (!m_app.Start(m_folder / "damaged.vqs")) {
            EXPECT_THAT(m_messages.TakeTexts(), testing::ElementsAre(testing::StartsWith("无法打开文档")));
            EXPECT_EQ(&Document(), &original);
            continue;
        }
        ++opened;
        View().GetWindow()->repaint();
        Run(ID_SHOW_MODEL);
        View().GetWindow()->repaint();
        Run(ID_ANALYSE);
        Run(ID_FILE_SAVE);
        Run(ID_FILE_CLOSE);
    }
    EXPECT_GT(opened, 0);
    EXPECT_TRUE(Agrees(RangeOf(original, ForceComponent::kMoment), kExampleMoment));
}

}  // namespace
