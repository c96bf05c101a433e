/*
 * Takes a document with a sample of each kind of object through adding, deleting, picking, saving
 * and opening. The fixture gives each test a new document, a folder and a recorder for the
 * messages. Store turns a document into bytes without a file; tests alter these and either load
 * them directly or pass them through ErrorOnOpening. Expected identifiers follow the order of
 * AddOneOfEachKind: 1 to 5 are the drawing, 6 to 12 the mesh.
 */
#include <gmock/gmock.h>

#include "platform/foundation/archive.h"
#include "platform/foundation/file.h"
#include "platform/host/drawing/measure.h"
#include "tests/platform/host/sample_drawing.h"
#include "tests/support/damage.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Like a module's drawing object whose class record names only CObject as its base.
class ForeignArc : public CKWArc {
public:
    DECLARE_RUNTIME_CLASS
};
// The round trip below includes one, so saving and opening must not depend on class records that
// lead back to CKWArc.
const CRuntimeClass ForeignArc::kClass = CRuntimeClass::Of<ForeignArc, CObject>("ForeignArc");

std::string Store(CObject& object) {
    CArchive ar;
    object.Serialize(ar);
    return ar.GetBytes();
}

// The texts make a short digest by which two documents are compared, and reading them puts the
// objects of a damaged document to use.
std::vector<CString> TipTexts(const CKWDoc& document) {
    std::vector<CString> texts;
    for (const CKWDrwGeneral* object : document.GetObjects()) texts.push_back(object->GetTipText({}));
    return texts;
}

class Document : public testing::Test {
protected:
    Document() { AddOneOfEachKind(document); }

    /// Opens these bytes as a file, and returns the one error that this must show.
    CString ErrorOnOpening(const std::string& bytes) {
        WriteFileAtomically(folder / "bad", bytes);
        EXPECT_FALSE(CQZNMDoc().OnOpenDocument(folder / "bad"));
        const auto shown = messages.Take();
        // Any other number or kind of message gives an empty text, in which the caller's search
        // for a reason then fails.
        return shown.size() == 1 && shown[0].severity == Severity::kError ? shown[0].text : "";
    }

    TempDirectory folder;
    MessageRecorder messages;
    CQZNMDoc document;
};

TEST_F(Document, AddGivesIdentifiersThatAreNeverUsedAgain) {
    document.SetModifiedFlag(false);
    auto& line = AddNew<CKWLine>(document);
    // Copied now, because the line must not be used once CleanDeletedObjects has run.
    const int id = line.GetID();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetObjectByID(id), &line);
    EXPECT_EQ(line.GetLayerName(), "0");

    line.Delete();
    // A deleted object can no longer be found even before the clean-up, and its number stays used
    // after it.
    EXPECT_EQ(document.GetObjectByID(id), nullptr);
    document.CleanDeletedObjects();
    EXPECT_EQ(AddNew<CKWLine>(document).GetID(), id + 1);
}

TEST_F(Document, ObjectsHaveTheClassIdsThatModulesTellThemApartBy) {
    std::vector<int> ids;
    for (const CKWDrwGeneral* object : document.GetObjects()) ids.push_back(static_cast<int>(object->GetClassID()));
    // The last object need only differ from 103, the class of the ninth.
    EXPECT_THAT(ids, ElementsAre(2, 5, 4, 3, 6, 101, 100, 102, 103, 104, 2, testing::Ne(103)));
}

TEST_F(Document, DeleteAllMeshLeavesOnlyTheDrawingAndNoDanglingReference) {
    struct Tree : CDocumentObserver {
        void OnObjectsRemoved(std::span<CKWDrwGeneral* const> objects) override {
            // The identifiers are noted during the call, while the objects can still be read;
            // afterwards the pointers may lead nowhere.
            for (const CKWDrwGeneral* object : objects) removed.push_back(object->GetID());
        }
        std::vector<int> removed;
    } tree;
    document.AddObserver(tree);
    const CKWObjectRef node = document.GetObjects<CKWNode>().front();
    const CKWObjectRef arc = document.GetObjects<CKWArc>().front();

    document.DeleteAllMesh();
    EXPECT_THAT(tree.removed, ElementsAre(6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(document.GetDrawList().size(), 5U);
    // A reference to a removed object turns empty instead of dangling, while that to the arc,
    // which is no mesh, still holds.
    EXPECT_FALSE(node);
    EXPECT_EQ(arc->GetID(), 2);
}

TEST_F(Document, AStoredReferenceMustNameAnObjectOfItsKind) {
    // A reference is stored as a plain number, so an integer written to one archive can be read as
    // a reference from another. Serialize takes only the number; Resolve then looks for the
    // object, which allows references to objects that are loaded later.
    const auto resolve = [this](int id) {
        CArchive stored;
        stored.Exchange(id);
        CArchive ar(stored.GetBytes());
        CKWObjectRef<CKWNode> reference;
        reference.Serialize(ar);
        reference.Resolve(document.GetDrawList());
        return reference.Get();
    };
    // Object 6 is a node and -1 stands for no object. Object 1 exists but is a line, and there is
    // no 99.
    EXPECT_EQ(resolve(6), document.GetObjects<CKWNode>().front());
    EXPECT_EQ(resolve(-1), nullptr);
    EXPECT_THROW(resolve(1), CArchiveException);
    EXPECT_THROW(resolve(99), CArchiveException);
}

TEST_F(Document, TheGreatestLoadSetsTheScaleOfAllArrows) { EXPECT_EQ(document.GetDrawSetting().greatestLoad, 80); }

TEST_F(Document, PicksWhatShowsNearestAndSmallestFirst) {
    auto& edge = AddNew<CKWLine>(document, KWPoint{2.5, 2.5}, KWPoint{3.5, 2.5});
    auto& node = AddNew<CKWNode>(document, 2, KWPoint{3.5, 2.5});
    const tagKWDRAWSETTING setting = document.GetDrawSetting();
    // The point lies on the edge and 0.01 from the node, both within reach of 0.05, and still the
    // node must come first.
    EXPECT_THAT(document.PickAt({3.49, 2.5}, 0.05, setting), ElementsAre(&node, &edge));
    EXPECT_THAT(document.PickAt({3, 2.54}, 0.05, setting), ElementsAre(&edge));
    EXPECT_THAT(document.PickAt({4.5, 0.5}, 0.05, setting), IsEmpty()) << "the inside of a circle";
    EXPECT_THAT(document.PickAt({0.7, 2.4}, 0.01, setting), ElementsAre(document.GetObjectByID(5))) << "a text";
    // The edge begins at x = 2.5, left of the rectangle, so being partly inside is not enough.
    EXPECT_THAT(document.PickInside({3, 2, 3.9, 3}, setting), ElementsAre(&node));

    node.SetVisible(false);
    EXPECT_THAT(document.PickAt({3.49, 2.5}, 0.05, setting), ElementsAre(&edge));
}

TEST_F(Document, OpensAsItWasSavedAndGivesTheSameBytesAgain) {
    AddNew<ForeignArc>(document);
    AddNew<CKWCircle>(document).Delete();
    document.SetUnitInfo({3});
    const auto path = folder / "隧洞 v1.2.doc";
    ASSERT_TRUE(document.OnSaveDocument(path));
    EXPECT_FALSE(document.IsModified());

    CQZNMDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.GetTitle(), "隧洞 v1.2.doc");
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(Store(opened), ReadFile(path));
    EXPECT_EQ(TipTexts(opened), TipTexts(document));
    EXPECT_EQ(opened.GetUnitInfo().digits, 3);
    EXPECT_EQ(opened.GetMaterialList().at(0)->GetName(), "材料");
    // The reference must lead to the object in the opened document, found anew by its identifier.
    EXPECT_EQ(opened.GetObjects<CKWDrwBndFrcFS>().at(0)->GetObject(), opened.GetObjectByID(11));
    // The samples took 1 to 12, the arc 13 and the deleted circle 14, whose number is not given
    // out again even after opening.
    EXPECT_EQ(AddNew<CKWLine>(opened).GetID(), 15);
}

TEST_F(Document, AFailedSaveSaysSoAndLeavesItModified) {
    EXPECT_FALSE(document.OnSaveDocument(folder / "missing" / "file"));
    EXPECT_THAT(messages.Take(), ElementsAre(testing::Field(&Message::severity, Severity::kError)));
    EXPECT_TRUE(document.IsModified());
    // The path of a failed save must not become that of the document.
    EXPECT_TRUE(document.GetPathName().empty());
}

TEST_F(Document, AFileThatItsUserMayNotWriteIsNotReplacedBySaving) {
    EXPECT_TRUE(RunAsOrdinaryUser(folder.Path(), [&] {
        const std::filesystem::path path = folder / "ring.vqs";
        ASSERT_TRUE(document.OnSaveDocument(path));
        const std::string saved = ReadFile(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        // The save cleared the modified flag and this sets it again, so the check below shows that
        // the refused save left it alone.
        AddNew<CKWLine>(document);

        EXPECT_FALSE(document.OnSaveDocument(path));
        EXPECT_THAT(messages.Take(), ElementsAre(testing::Field(
                                         &Message::text, AllOf(HasSubstr("文档未能保存"), HasSubstr(path.string()),
                                                               HasSubstr("没有访问权限")))));
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.GetPathName(), path);
        EXPECT_TRUE(ReadFile(path) == saved);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }));
}

TEST_F(Document, RefusesForeignNewerAndCutFilesWithTheReason) {
    const std::string bytes = Store(document);
    std::string newer = bytes;
    // The version number begins at byte 8, low byte first.
    newer[8] = 2;
    EXPECT_THAT(ErrorOnOpening(""), HasSubstr("不是本程序的文档"));
    EXPECT_THAT(ErrorOnOpening("a shopping list, and a long one"), HasSubstr("不是本程序的文档"));
    EXPECT_THAT(ErrorOnOpening(newer), HasSubstr("版本为 2"));
    EXPECT_THAT(ErrorOnOpening(bytes.substr(0, bytes.size() - 1)), HasSubstr("提前结束"));
    EXPECT_THAT(ErrorOnOpening(bytes + "x"), HasSubstr("多余"));

    // Two objects now share number 1, which would make a reference to it ambiguous.
    document.GetObjectByID(2)->SetID(1);
    EXPECT_THAT(ErrorOnOpening(Store(document)), HasSubstr("重复"));
}

TEST_F(Document, ADamagedFileIsRefusedOrGivesADrawingThatCanBeUsed) {
    for (const std::string& bytes : DamagedCopies(Store(document), 3000)) {
        CQZNMDoc damaged;
        CArchive ar(bytes);
        try {
            damaged.Serialize(ar);
        } catch (const CArchiveException&) {
            // A refusal is a good end. A document that loads must also bear being measured, picked
            // from, described and stripped of its mesh.
            continue;
        }
        CKWBoundsCanvas bounds(damaged.GetDrawSetting());
        damaged.Describe(bounds);
        damaged.PickAt({2.5, 2.5}, 10, damaged.GetDrawSetting(bounds.Fit()));
        TipTexts(damaged);
        damaged.DeleteAllMesh();
    }
}

}  // namespace
