/*
 * Damages saved documents and checks that each is either refused with a message or still usable.
 * The first test works inside one application: it spoils copies of the solved example at many
 * places and takes those that open through drawing, analysis, saving and closing. The second
 * writes chosen wrong values at fixed places of the example file and starts the program on each,
 * which must refuse the file before it solves or reports anything.
 */
#include <cstring>

#include "platform/foundation/file.h"
#include "tests/support/damage.h"
#include "tests/support/example_ring.h"
#include "tests/support/lining_host.h"
#include "tests/support/program_run.h"
#include "tests/support/sandbox.h"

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
    // The bytes between the two class names are damaged on their own and put back between the
    // untouched head and tail.
    const std::size_t model = bytes.find("CKWSTGeneralSect");
    const std::size_t results = bytes.find("CBeamFEMPost");
    for (const std::string& records : DamagedCopies(bytes.substr(model, results - model), CountCopies())) {
        copies.push_back(bytes.substr(0, model) + records + bytes.substr(results));
    }

    int opened = 0;
    for (const std::string& copy : copies) {
        WriteFileAtomically(m_folder / "damaged.vqs", copy);
        // Empties the list, so that the texts taken below belong to this copy alone.
        m_messages.Take();
        if (!m_app.Start(m_folder / "damaged.vqs")) {
            EXPECT_THAT(m_messages.TakeTexts(), testing::ElementsAre(testing::StartsWith("无法打开文档")));
            // A refused copy must leave the original as the current document, also after earlier
            // copies were opened and closed.
            EXPECT_EQ(&Document(), &original);
            continue;
        }
        ++opened;
        // What these commands produce from a damaged copy is not compared; the program only has to
        // get through them.
        View().GetWindow()->repaint();
        Run(ID_SHOW_MODEL);
        View().GetWindow()->repaint();
        Run(ID_ANALYSE);
        Run(ID_FILE_SAVE);
        Run(ID_FILE_CLOSE);
    }
    // Were every copy refused, the steps above would never have run.
    EXPECT_GT(opened, 0);
    EXPECT_TRUE(Agrees(RangeOf(original, ForceComponent::kMoment), kExampleMoment));
}

// The type sets the width: 61 gives the bytes of an int, 2.0 those of a double.
template <class Number>
std::string BytesOf(Number number) {
    std::string bytes(sizeof number, '\0');
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
}

// The flipped bit lies in the exponent and multiplies the coordinate by 2^256. The plausible place
// moves it from about -2.60 to -2.9, an ordinary number that is wrong only because the force no
// longer ends at its node.
TEST(DamagedExample, WithANumberNoDialogStoresOrALoadOffItsNodeIsRefusedAsDamaged) {
    const struct {
        const char* damage;
        std::size_t at;
        std::string was, becomes;
    } cases[] = {
        {"in-water head NaN", 100864, BytesOf(2.0), BytesOf(std::nan(""))},
        {"ex-water head NaN", 101444, BytesOf(3.5), BytesOf(std::nan(""))},
        {"inner radius 1e308", 100294, BytesOf(2.5), BytesOf(1e308)},
        {"a force's end moved by a flipped bit", 86499, BytesOf(-0x1.4cf7caf4f2c47p+1),
         BytesOf(-0x1.4cf7caf4f2c47p+257)},
        {"a force's end moved to a plausible place", 86499, BytesOf(-0x1.4cf7caf4f2c47p+1), BytesOf(-2.9)},
        {"a force at node 0", 62355, BytesOf(61), BytesOf(0)},
    };
    const std::string example = ReadFile(kExampleFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // The offsets hold for this very example file, so the old value is checked before it is
        // replaced.
        ASSERT_EQ(example.substr(c.at, c.was.size()), c.was) << "the example has changed";
        TempDirectory folder;
        std::string copy = example;
        // Both values have the same type and length, so nothing behind them shifts.
        copy.replace(c.at, c.was.size(), c.becomes);
        WriteFileAtomically(folder / "ring.vqs", copy);

        ProgramRun run(
            {.folder = folder.Path(), .arguments = {"ring.vqs"}, .commands = {ID_ANALYSE, ID_GENERATE_REPORT}});
        EXPECT_NE(run.Wait(), 0);
        EXPECT_THAT(run.Output(), testing::HasSubstr("无法打开文档 " + (folder / "ring.vqs").string()));
        EXPECT_THAT(run.Output(), testing::HasSubstr("文件内容有误"));
        EXPECT_THAT(NamesIn(folder.Path()), testing::ElementsAre("ring.vqs")) << "neither solved nor reported";
    }
}

}  // namespace
