/*
 * Exports small documents and compares the file with the expected text, or imports it into a
 * second document and compares the objects. Expected and Count serve the first way. In the second
 * way escaping and its reversal are tested together, so a text must survive both. Failures to
 * write are checked by their message and by what is left on disk.
 */
#include "platform/foundation/angle.h"
#include "tests/dxf/dxf_fixture.h"

namespace {

using DxfExport = DxfTest;

/// Like Lines, with "#" for the sixteen zero decimals of a whole number.
std::string Expected(const std::string& text) {
    std::string expanded;
    for (const char c : Lines(text)) expanded += c == '#' ? ".0000000000000000" : std::string(1, c);
    return expanded;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after each hit, not after the whole part, so overlapping
    // occurrences count too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Objects are added in another order than the file lists them: lines, polylines, arcs, circles,
// texts, points, elements. The expected text also fixes the uneven padding of the group codes.
TEST_F(DxfExport, WritesEveryLineExactlyAndTheKindsInTheirOrder) {
    document.SetUserDefinedWindowRect({-2, -3, 1.5, 5});
    document.GetLayerManager().AddLayer("A", true, RGB(255, 0, 255));
    AddNew<CKWElement>(document).SetPoints({{1, 2}, {3, 4}});
    // One step off pure blue, this colour has no number of its own and is written as 7. Objects
    // without a colour set get no group 62.
    AddNew<CKWNode>(document, 1, KWPoint{7, 8}).SetColor(RGB(0, 0, 254));
    auto& text = AddNew<CKWSimpleText>(document);
    // 洞 exists in GBK and is written as its two bytes; the others become codes. 😀 is U+1F600 and
    // needs two, D83D and DE00.
    text.SetText("洞Ø€😀");
    text.SetFontName("F");
    // Invisible objects are still written, with 1 in group 60.
    AddNew<CKWCircle>(document, KWPoint{1, 2}, 3.0).SetVisible(false);
    AddNew<CKWArc>(document, KWPoint{1, 2}, 3.0, 0.0, kPi / 2).SetLayerName("A");
    AddNew<CKWPolyLine>(document).SetPoints({{0, 0}, {5, 6}});
    AddNew<CKWLine>(document, KWPoint{1, 2}, KWPoint{3, 4}).SetColor(kRed);
    // Neither the deleted line nor the CKWBndFrc leaves a trace in the file.
    AddNew<CKWLine>(document).Delete();
    AddNew<CKWBndFrc>(document);

    EXPECT_EQ(Exported(), Expected("  0|SECTION|  2|HEADER|  9|$DWGCODEPAGE|  3|ANSI_936|"
                                   "  9|$LIMMIN| 10|-2#| 20|-3#|  9|$LIMMAX| 10|1.5000000000000000| 20|5#|"
                                   "  9|$PDMODE| 70|96|  9|$PDSIZE| 40|2|  0|ENDSEC|"
                                   " 0|SECTION|  2|TABLES| 0|TABLE|  2|LAYER| 70| 2|"
                                   "  0|LAYER|2|0| 70|  0| 62|  7|  6|CONTINUOUS|"
                                   "  0|LAYER|2|A| 70|  0| 62| 6|  6|CONTINUOUS|"
                                   "  0|ENDTAB|  0|ENDSEC|  0|SECTION|  2|ENTITIES|"
                                   "  0|LINE|  8|0| 62|  1| 60| 0| 10|1#| 20|2#| 30|0.0| 11|3#| 21|4#| 31|0.0|"
                                   "  0|LINE|  8|0| 60| 0| 10|0#| 20|0#| 30|0.0| 11|5#| 21|6#| 31| 0.0|"
                                   "  0|ARC|  8|A| 60| 0| 10|1#| 20|2#| 30|0.0| 40|3#| 50|0#| 51|90#|"
                                   "  0|CIRCLE|  8|0| 60| 1| 10|1#| 20|2#| 30|0.0| 40|3#|"
                                   "  0|TEXT|  8|0| 60| 0| 10|0#| 20|0#| 30|0.0| 40|1#|"
                                   " 1|\xB6\xB4\\U+00D8\\U+20AC\\U+D83D\\U+DE00|  7|F|"
                                   "  0|POINT|  8|0| 62|  7| 60| 0| 10|7#| 20|8#| 30|0.0|"
                                   "  0|LINE|  8|0| 60| 0| 10|1#| 20|2#| 30|0.0| 11|3#| 21|4#| 31| 0.0|"
                                   "  0|LINE|  8|0| 60| 0| 10|3#| 20|4#| 30|0.0| 11|1#| 21|2#| 31| 0.0|"
                                   "  0|ENDSEC|  0|EOF"));
}

// With n points an open polyline gives n - 1 lines and a closed one n. A single closed point thus
// gives one line from the point to itself, and no points give none either way.
TEST_F(DxfExport, OnlyAClosedPolyLineGetsAClosingSegment) {
    auto& polyLine = AddNew<CKWPolyLine>(document);
    const struct {
        int points;
        bool closed;
        int lines;
    } cases[] = {{4, false, 3}, {4, true, 4}, {1, false, 0}, {1, true, 1}, {0, false, 0}, {0, true, 0}};
    for (const auto& c : cases) {
        // All the points are at the origin; only the number of lines matters here.
        polyLine.SetPoints(std::vector<KWPoint>(c.points));
        polyLine.SetClosed(c.closed);
        EXPECT_EQ(Count(Exported(), "\nLINE\n"), c.lines) << c.points << " points, closed " << c.closed;
    }
}

// A line break inside a value would shift all following pairs of code and value, and here would
// even forge an end of file. Each break character is therefore written as a space.
TEST_F(DxfExport, ReadsItsOwnTextsAndLayersBackEvenWithLineBreaksInThem) {
    document.GetLayerManager().AddLayer("衬\n砌", true, kGreen);
    auto& text = AddNew<CKWSimpleText>(document);
    text.SetLayerName("衬\n砌");
    text.SetText("拱顶 Ø 20 €\r\n  0\nEOF");
    dxf::Export(document, path);

    CKWDoc again;
    dxf::Import(again, path);
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    const CKWSimpleText* read = again.GetObjects<CKWSimpleText>().at(0);
    // Four spaces before the 0: one for \r, one for \n and the two that were there.
    EXPECT_EQ(read->GetText(), "拱顶 Ø 20 €    0 EOF");
    EXPECT_EQ(read->GetLayerName(), "衬 砌");
    // The colour is found through the layer's name, so the name must be changed alike in the layer
    // table and in the text.
    EXPECT_EQ(read->GetColor(), kGreen);
}

// A text that happens to look like a code must not be read as the character it names. The same
// words are used as text and as font name, since both pass through the escaping.
TEST_F(DxfExport, ItsOwnImportGivesBackEveryTextAsItWas) {
    const std::vector<CString> texts = {
        "\\U+4E2D",          // what an escaped backslash in a multi-line text leaves
        "\\\\U+4e2d",        // two backslashes, the second starting a code
        "\\U+D83D\\U+DE00",  // the codes of the two halves of one character
        "\\U+12 \\U+",       // no codes
        "\\P and \\",        // ends with a backslash
        "\\",
        "乗U+0041 抃\\",  // GBK writes these characters with a backslash as their second byte
        "乗\\U+0041",
        "Ø\\U+00D8 😀\\U+0041",
        "%%c20 %%d %%p",
    };
    document.GetLayerManager().AddLayer("\\U+5C42", true, kGreen);
    for (const CString& words : texts) {
        auto& text = AddNew<CKWSimpleText>(document);
        text.SetText(words);
        text.SetFontName(words);
        text.SetLayerName("\\U+5C42");
    }
    dxf::Export(document, path);

    CKWDoc again;
    dxf::Import(again, path);
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    std::vector<CString> read;
    std::vector<CString> fonts;
    for (const CKWSimpleText* text : again.GetObjects<CKWSimpleText>()) {
        read.push_back(text->GetText());
        fonts.push_back(text->GetFontName());
    }
    // Compares the whole lists, so the order of the texts must survive as well.
    EXPECT_EQ(read, texts);
    EXPECT_EQ(fonts, texts);
    const CKWSimpleText* first = again.GetObjects<CKWSimpleText>().at(0);
    EXPECT_EQ(first->GetLayerName(), "\\U+5C42");
    EXPECT_EQ(first->GetColor(), kGreen) << "from the layer of that name";
}

TEST_F(DxfExport, AFileThatCannotBeWrittenIsAnError) {
    dxf::Export(document, folder / "missing" / "a.dxf");
    ExpectOneMessage(Severity::kError, "打开DXF输出文件错误!");
}

TEST_F(DxfExport, AFileThatItsUserMayNotWriteIsKept) {
    // Run as an ordinary user, because permission bits do not stop the superuser from writing.
    EXPECT_TRUE(RunAsOrdinaryUser(folder.Path(), [&] {
        const std::string exported = Exported();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        // Makes the document differ from the file, so that a write that went through would show in
        // the comparison below.
        AddNew<CKWLine>(document);
        dxf::Export(document, path);
        ExpectOneMessage(Severity::kError, "打开DXF输出文件错误!\n无法写入文件“" + path.string() + "”：没有访问权限");
        EXPECT_TRUE(ReadFile(path) == exported);
        // Counts the directory's entries: only the old file may be there, with no temporary one
        // beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }));
}

}  // namespace
