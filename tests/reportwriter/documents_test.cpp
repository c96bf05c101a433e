/*
 * Runs whole documents through their life: creating, saving, showing, filling from a template,
 * reopening and refusing. The fixture swaps the viewer for one that notes file names, so a test
 * sees what would have been shown, and reads results back as plain lines from the saved file.
 * Showing waits until the WordInterface object is destroyed, which is why many tests use inner
 * blocks or temporaries.
 */
#include <gmock/gmock.h>

#include "platform/foundation/file.h"
#include "platform/foundation/viewer.h"
#include "platform/word/rtf.h"
#include "tests/reportwriter/samples.h"
#include "tests/support/damage.h"
#include "tests/support/message_recorder.h"
#include "tests/support/report_capture.h"
#include "tests/support/sandbox.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Documents : public testing::Test {
protected:
    // Puts the earlier viewer back before m_shown is destroyed, since the installed one captures
    // this object.
    ~Documents() override { SetViewer(m_previous); }

    static std::vector<CString> LinesOf(const CString& file) { return PlainLines(word::Open(file).body); }
    static void Type(WordInterface& word, const char* text, int field = 0) {
        // Field 0 writes at the current place, which is the end after opening; another number
        // first moves behind that field.
        word.ExportTxt(text, field, false, nullptr, nullptr);
    }

    std::vector<CString> m_shown;
    // Declared after m_shown, which the viewer appends to.
    Viewer m_previous = SetViewer([this](const std::filesystem::path& path) { m_shown.push_back(path.filename()); });
};

TEST_F(Documents, EmptyNamesAreReportedAndOpenNothing) {
    MessageRecorder messages;
    WordInterface word;
    word.CreatDoc("", true);
    word.OpenDoc("", true);
    word.OpenCreatDoc("", "a.doc");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre("请指定文件名!!!", "指定的文件有误, 请检查!!!", "模板指定有误!!"));
    // None of the three calls opened a document, so there is nothing to write into.
    EXPECT_THROW(Type(word, "text"), std::runtime_error);
}

TEST_F(Documents, AVisibleDocumentIsShownOnceAndOnlyWhenFinished) {
    {
        WordInterface word;
        word.CreatDoc("draft.doc", true);
        word.SaveDoc("final.doc");
        EXPECT_THAT(m_shown, IsEmpty());
        word.SetWdVisible(true);
        // Asking twice must not show the file twice.
        word.SetWdVisible(true);
    }
    EXPECT_THAT(m_shown, ElementsAre("final.doc"));

    { const WordInterface word(true, "draft.doc"); }
    EXPECT_THAT(m_shown, ElementsAre("final.doc", "draft.doc"));
}

TEST_F(Documents, AHiddenClosedOrFailedDocumentIsNotShown) {
    WordInterface().CreatDoc("hidden.doc", false);
    WordInterface(true, "hidden.doc").CloseWd();
    // There is no table to fill, so this throws, and the object is destroyed while the exception
    // passes. It must not show the document then.
    EXPECT_ANY_THROW(WordInterface(true, "hidden.doc").FillTable(1, 1, "", nullptr));
    EXPECT_THAT(m_shown, IsEmpty());
}

TEST_F(Documents, HidingSavesAndClosingDoesNot) {
    WordInterface word;
    word.CreatDoc("a.doc", true);
    Type(word, "kept");
    word.SetWdVisible(false);
    // Hiding has saved the document and also closed it, so there is nothing left to save.
    EXPECT_THROW(word.SaveDoc(), std::runtime_error);

    word.OpenDoc("a.doc", false);
    Type(word, "dropped");
    word.CloseWd();
    EXPECT_THAT(LinesOf("a.doc"), ElementsAre("kept"));
}

TEST_F(Documents, AFailedSaveNamesTheFileAndKeepsTheOldName) {
    WordInterface word;
    word.CreatDoc("a.doc", false);
    Type(word, "text");
    EXPECT_THAT([&] { word.SaveDoc("missing/b.doc"); }, ThrowsMessage<std::runtime_error>(HasSubstr("missing/b.doc")));
    // Without a name the text goes to a.doc, which shows that the failed name was not adopted.
    word.SaveDoc();
    EXPECT_THAT(LinesOf("a.doc"), ElementsAre("text"));
}

TEST_F(Documents, AReportThatItsUserMayNotWriteIsKept) {
    const TempDirectory folder;
    // Run as an ordinary user because permissions do not stop root from writing.
    EXPECT_TRUE(RunAsOrdinaryUser(folder.Path(), [&] {
        const std::filesystem::path report = folder / "ring_计算书.doc";
        WordInterface word;
        word.CreatDoc(report.string(), false);
        Type(word, "first");
        word.SaveDoc();
        const std::string saved = ReadFile(report);
        std::filesystem::permissions(report, std::filesystem::perms::owner_read);
        Type(word, "second");
        EXPECT_THAT([&] { word.SaveDoc(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(report.string()), HasSubstr("没有访问权限"))));
        // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
        EXPECT_TRUE(ReadFile(report) == saved);
        // Just the report itself is in the folder, so the failed save left no temporary file
        // behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }));
}

TEST_F(Documents, ATemplateIsFilledAtItsFieldsAndStaysAsItWas) {
    WordInterface maker;
    maker.CreatDoc("template.doc", false);
    Type(maker, "before");
    maker.InsertField({.name = "A"}, {});
    Type(maker, "between");
    maker.CreatTable(1, 2, "caption", 0, nullptr, nullptr);
    maker.FillTable(1, 1, "cell", nullptr);
    maker.InsertField({.name = "B"}, {});
    maker.SaveDoc();
    const std::string original = ReadFile("template.doc");

    WordInterface word("template.doc", "");
    EXPECT_EQ(word.GetFieldCounts(), 2);
    Type(word, "end");
    Type(word, "second", 2);
    word.CreatTable(1, 1, "inserted", 1, nullptr, nullptr);
    word.FillTable(1, 1, "x", nullptr);
    // Filling field 1 left the place behind the new table, so this text joins the paragraph that
    // begins with "between" and does not follow "end".
    Type(word, "behind ");
    EXPECT_THROW(Type(word, "third", 3), std::runtime_error);
    word.SaveDoc();

    EXPECT_THAT(LinesOf("计算书.doc"), ElementsAre("before[0|A|1|@||@||as|0||]", "inserted", "x", "behind between",
                                                   "caption", "cell[0|B|1|@||@||as|0||]second|", "end"));
    // The report is saved under a name of its own, so the template keeps every byte.
    EXPECT_EQ(ReadFile("template.doc"), original);
}

TEST_F(Documents, OpeningAndSavingLosesNothing) {
    WordInterface word;
    word.CreatDoc("first.doc", false);
    WriteEveryFeature(word);
    word.SaveDoc();
    const WordInterface copy("first.doc", "second.doc");
    // Equal bytes are a strict test: whatever the reader dropped would be absent from the second
    // file.
    EXPECT_TRUE(ReadFile("second.doc") == ReadFile("first.doc"));
}

TEST_F(Documents, AnyOtherFileIsRefusedAndLeftUntouched) {
    // A complete file of our own; cut by two bytes below, it stands for one that was not fully
    // written.
    const std::string whole = word::WriteRtf({});
    for (const std::string& bytes : {std::string(R"({\rtf1\ansi foreign\par})"), std::string("\xD0\xCF\x11\xE0"),
                                     whole.substr(0, whole.size() - 2)}) {
        WriteFileAtomically("other.doc", bytes);
        // The same name serves as source and target, so a refusal that came after writing had
        // begun would show in the bytes.
        EXPECT_THAT([] { WordInterface("other.doc", "other.doc"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("other.doc")));
        EXPECT_EQ(ReadFile("other.doc"), bytes);
    }
}

TEST_F(Documents, ADamagedFileIsReadOrRefusedWithoutACrash) {
    ReportCapture report;
    report.Word().ExportHeaderFooterWarterMark(nullptr, nullptr);
    report.Pen().Table("表", {"a\nb", "c"}, {{{"1"}}});
    report.Pen().Picture(SamplePicture(41, 41), "图", 0.5F);
    for (const std::string& bytes : DamagedCopies(word::WriteRtf(report.Document()), 2000)) {
        try {
            // Writing again makes use of everything that was read, so damage that slipped past the
            // reader can surface here. word::Error is the accepted way to fail; another exception
            // fails the test.
            word::WriteRtf(word::ReadRtf(bytes));
        } catch (const word::Error&) {
        }
    }
}

}  // namespace
