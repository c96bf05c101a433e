/*
 * Turns documents and parameter blocks into bytes and back, and checks the layout of the bytes and
 * which results a reopened document has. Stored and At look into a single block, while BytesOf and
 * Load take a whole document there and back. The tests change m_model between storing and loading
 * to show that the bytes, not the live document, decide the outcome.
 */
#include "platform/foundation/archive.h"
#include "tests/module/analysis/example_document.h"

namespace {

using DocumentFile = ExampleDocument;

// Serialize comes first, as the command that reads the results works on the loaded document.
// Without stored results GetResults stays null, and an archive that breaks off inside a record
// throws out of Load.
std::unique_ptr<CQZInterPellunSTDoc> Load(const std::string& bytes) {
    auto doc = std::make_unique<CQZInterPellunSTDoc>();
    CArchive ar(bytes);
    doc->Serialize(ar);
    doc->OnCommand(ID_READ_RESULTS);
    return doc;
}

// Takes a copy, so temporaries can be passed although Serialize needs an object it may modify.
std::string Stored(auto record) {
    CArchive ar;
    record.Serialize(ar);
    return ar.GetBytes();
}

template <class Number>
Number At(const std::string& bytes, std::size_t offset) {
    Number number{};
    CArchive(bytes.substr(offset)).Exchange(number);
    return number;
}

TEST(ParameterBlocks, HaveTheirSizesAndOffsets) {
    const std::string control = Stored(ControlParams{.NSTE = 7, .DALF = 2});
    EXPECT_EQ(std::tuple(control.size(), At<int>(control, 16), At<double>(control, 40)), std::tuple(56, 7, 2));

    // Only Ecc0 is set here. The 1 at offset 24 and the 10000 at offset 40 are defaults, so
    // changing a default fails this test just as moving a field does.
    const std::string joint = Stored(SegmentJointParams{.Ecc0 = 0.5});
    EXPECT_EQ(std::tuple(joint.size(), At<int>(joint, 24), At<double>(joint, 40), At<double>(joint, 128)),
              std::tuple(156 + 2, 1, 10000, 0.5));

    const std::string ground = Stored(GroundSpringParams{});
    EXPECT_EQ(std::tuple(ground.size(), At<double>(ground, 32)), std::tuple(44, 2500));
    EXPECT_EQ(Stored(CKWPostModel()).size(), 128);
}

TEST_F(DocumentFile, ReadAndWrittenAgainHasTheSameBytes) {
    m_doc.SetUnitInfo({.digits = 3});
    for (const bool solved : {false, true}) {
        if (solved) Solve();
        const std::string bytes = BytesOf(m_doc);
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message, which shows
        // the solved flag instead.
        EXPECT_TRUE(BytesOf(*Load(bytes)) == bytes) << solved;
    }
}

TEST_F(DocumentFile, ResultsBelongToTheirDocument) {
    const std::string unsolved = BytesOf(m_doc);
    Solve();
    const std::string solved = BytesOf(m_doc);
    // Solving another arrangement replaces the results of m_doc. The bytes taken before must still
    // yield the axial forces of the first solution.
    m_model.m_controlParams = {.IRIN = RingAssembly::kStaggeredABA, .DALF = 1};
    Solve();

    EXPECT_FALSE(Load(unsolved)->GetResults());
    const auto reopened = Load(solved);
    EXPECT_TRUE(Agrees(RangeOf(*reopened, ForceComponent::kAxial), kExampleAxial));
    EXPECT_EQ(reopened->GetResults()->GetNodes().size(), 112);
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(DocumentFile, KnowsWhetherItsResultsAreThoseOfItsModel) {
    const std::function<void()> changes[] = {
        [&] { m_model.m_segmentJoint.THICK = 1.5; },
        [&] { m_model.m_controlParams.IMODL = CalculationModel::kStraightHomogeneous; },
        [&] { m_model.ReplaceCurrentWorkCondition(*m_model.GetWorkCondition(1)); },
        [&] { m_model.ReplaceCurrentWorkCondition(*m_model.GetWorkCondition(2)); },  // Its grouting is not defined.
    };
    // The changes add up, since nothing resets m_model. Solve at the start of each pass makes the
    // results current again before the next change.
    for (const auto& change : changes) {
        Solve();
        EXPECT_FALSE(Load(BytesOf(m_doc))->HasOutdatedResults());
        change();
        EXPECT_TRUE(Load(BytesOf(m_doc))->HasOutdatedResults());
    }
}

TEST_F(DocumentFile, WithoutTheMeshOfItsResultsLoadsWithoutThem) {
    Solve();
    const std::string bytes = BytesOf(m_doc);
    // For 112 elements this is 2 * (2 + 1792) = 3588 bytes, and with the 41 below 3629 are cut
    // from the end. A tail missing as a whole is accepted and the results are dropped, but a tail
    // short of one byte throws.
    constexpr std::size_t kMeshBytes = 2 * (2 + 112 * 16);
    constexpr std::size_t kDigestBytes = 1 + 40;
    const auto reopened = Load(bytes.substr(0, bytes.size() - kMeshBytes - kDigestBytes));
    EXPECT_FALSE(reopened->GetResults());
    EXPECT_EQ(reopened->GetPostModel().GetExtreme(Extreme::kLargestM).element, 0);
    EXPECT_THROW(Load(bytes.substr(0, bytes.size() - 1)), CArchiveException);
}

}  // namespace
