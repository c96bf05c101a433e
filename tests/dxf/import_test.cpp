/*
 * Builds DXF files from short strings, imports them and checks the objects, layers and messages
 * that result. Section, Layers, Text and File put the pieces together, with a bar for each line
 * end. Most tests import several files into the same document, where objects add up, so they look
 * at the last one. Messages have to be taken between imports. Faults inside an entity cost only
 * that entity and give a warning, while a fault in the file's structure is an error that leaves
 * the document as it was.
 */
#include <chrono>

#include "dxf/reader.h"
#include "tests/dxf/dxf_fixture.h"
#include "tests/support/damage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DxfImport = DxfTest;

// Codes and values in turn, ending with a bar so that pieces can be joined. The line runs from (1,
// 2) to (4, 6), a length of 5, which is the last word of kLineRead.
const std::string kLine = "0|LINE|8|0|10|1|20|2|11|4|21|6|";
const char* const kLineRead = "直线 (1, 2) (4, 6) 5";

std::string Section(const std::string& name, const std::string& content) {
    return "0|SECTION|2|" + name + "|" + content + "0|ENDSEC|";
}
std::string Layers(const std::string& entries) { return Section("TABLES", "0|TABLE|2|LAYER|" + entries + "0|ENDTAB|"); }
std::string Text(const std::string& words) { return "0|TEXT|8|0|10|0|20|0|40|1|1|" + words + "|"; }

// What goes before the entities, such as a header or layers, must consist of whole sections. No
// line end follows EOF.
std::string File(const std::string& entities, const std::string& before = {}) {
    return Lines(before + Section("ENTITIES", entities) + "0|EOF");
}

// The kinds stand in the reverse of the order in which the import inserts them, so that a reader
// that kept the file's order would be noticed.
const std::string kEveryKind =
    "0|LWPOLYLINE|8|0|90|2|70|0|10|0|20|0|10|1|20|1|"
    "0|MTEXT|8|0|10|1|20|2|1|多行|"
    "0|TEXT|8|0|10|3|20|4|40|2.5|1|T|7|F|50|30|"
    "0|CIRCLE|8|0|10|1|20|2|40|3|"
    "0|ARC|8|0|10|1|20|2|30|9|40|3|50|90|51|180|" +
    kLine;

TEST_F(DxfImport, InsertsTheKindsInTheirOrderWithConsecutiveIdentifiers) {
    // The deleted line has used up identifier 1, so the six imported objects get 2 to 7. The flag
    // is cleared next, so that only the import can set it again.
    AddNew<CKWLine>(document).Delete();
    document.SetModifiedFlag(false);
    Import(ToGbk(File(kEveryKind + "0|POINT|8|0|10|0|20|0|")));
    EXPECT_THAT(Contents(), ElementsAre(kLineRead, "圆弧 (1, 2) 3 90° 180°", "圆 (1, 2) 3", "文字 T (3, 4) 2.5 30° F",
                                        "文字 多行 (1, 2) 12 0° 宋体", "多段线 2 否"));
    std::vector<int> ids;
    for (const CKWDrwGeneral* object : document.GetObjects()) ids.push_back(object->GetID());
    EXPECT_THAT(ids, ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(document.IsModified());
    ExpectOneMessage(Severity::kWarning, "1 个 POINT");
    // The skipped POINT has not used up an identifier: after 7 comes 8.
    EXPECT_EQ(AddNew<CKWLine>(document).GetID(), 8);
}

TEST_F(DxfImport, TakesAnyPaddingLineEndAndLineLengthAndNoValueForAName) {
    // Far longer than usual line buffers. The texts named LINE, ENDSEC and "  0" check that a
    // value is never taken for the start of an entity or the end of a section.
    const std::string longText(5000, 'x');
    std::string padded = "999|a comment|  0|SECTION|2  |ENTITIES|" + Text("  0") + Text("LINE") + Text("ENDSEC") +
                         Text(longText) + "\t0|LINE |  8|0| 10| 1.0 | 20|+2| 11|4e0| 21|6.|0|ENDSEC|0|EOF|";
    // Puts \r\n in place of each bar. The replacement contains no bar, so searching on from the
    // same position ends.
    for (auto at = padded.find('|'); at != std::string::npos; at = padded.find('|', at)) padded.replace(at, 1, "\r\n");
    Import(padded);

    // The numbers are written as 1.0 with spaces, +2, 4e0 and 6. and still give the same line. It
    // comes first because lines are inserted before texts.
    EXPECT_EQ(Contents().at(0), kLineRead);
    std::vector<CString> texts;
    for (const auto* text : document.GetObjects<CKWSimpleText>()) texts.push_back(text->GetText());
    EXPECT_THAT(texts, ElementsAre("  0", "LINE", "ENDSEC", longText));
}

TEST_F(DxfImport, TakesEntitiesAndLayersOnlyFromTheirOwnSections) {
    // Two stray layers in each place, because a single layer is not taken over anyway and would
    // prove nothing.
    const std::string strays = Text("in a block") + kLine + "0|LAYER|2|A|0|LAYER|2|B|";
    Import(File(kLine + "0|LAYER|2|C|0|LAYER|2|D|", Section("BLOCKS", strays)));
    EXPECT_THAT(Contents(), ElementsAre(kLineRead));
    EXPECT_EQ(document.GetLayerManager().GetNumLayers(), 1);
}

// Ten entities with one fault each: no second y, no layer, a decimal comma, a z that is no number,
// a radius of nan, a colour in words, no text, no vertex count, and a y missing from the first and
// from the last vertex. The good line after them must still come in.
TEST_F(DxfImport, SkipsEachFaultyEntityAloneAndSaysHowMany) {
    Import(
        File("0|LINE|8|0|10|1|20|2|11|4|"
             "0|LINE|10|1|20|2|11|4|21|6|"
             "0|LINE|8|0|10|1,5|20|2|11|4|21|6|"
             "0|LINE|8|0|10|1|20|2|30|z|11|4|21|6|"
             "0|CIRCLE|8|0|10|1|20|2|40|nan|"
             "0|CIRCLE|8|0|62|red|10|1|20|2|40|1|"
             "0|TEXT|8|0|10|0|20|0|40|1|"
             "0|LWPOLYLINE|8|0|70|0|10|0|20|0|"
             "0|LWPOLYLINE|8|0|90|2|70|0|10|0|10|1|20|1|"
             "0|LWPOLYLINE|8|0|90|2|70|0|10|0|20|0|10|1|" +
             kLine));
    EXPECT_THAT(Contents(), ElementsAre(kLineRead));
    ExpectOneMessage(Severity::kWarning, " 10 ");
}

// ATTRIB, VERTEX and SEQEND belong to the INSERT or POLYLINE before them and are not reported. Nor
// is the SPLINE, which is in a block. The LINE without an end counts as faulty, not as
// unsupported.
TEST_F(DxfImport, NamesTheKindsItLeavesOutInTheSameMessage) {
    Import(
        File("0|ELLIPSE|8|0|0|HATCH|8|0|0|ELLIPSE|8|0|"
             "0|INSERT|66|1|2|B|0|ATTRIB|8|0|0|SEQEND|"
             "0|POLYLINE|66|1|0|VERTEX|10|0|20|0|0|VERTEX|10|1|20|1|0|SEQEND|"
             "0|LINE|8|0|10|1|" +
                 kLine,
             Section("BLOCKS", "0|BLOCK|2|B|0|SPLINE|8|0|0|ENDBLK|")));
    EXPECT_THAT(Contents(), ElementsAre(kLineRead));
    ExpectOneMessage(Severity::kWarning,
                     "有 1 个图元因缺少数据或数值无效而未能导入。\n"
                     "不支持以下类型的图元，未导入：2 个 ELLIPSE、1 个 HATCH、1 个 INSERT、1 个 POLYLINE。");
}

TEST_F(DxfImport, NamesOnlyTheMostFrequentKindsLeftOutAndShowsTheirNamesAsText) {
    std::string entities;
    const auto add = [&](const std::string& kind, int times) {
        for (int i = 0; i < times; ++i) entities += "0|" + kind + "|8|0|";
    };
    // Twelve kinds in all. The message names the ten most frequent, from ELLIPSE to A7, and sums
    // up A8 and A9 as two further kinds with two entities.
    for (const char* kind : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}) add(kind, 1);
    // 36 characters, cut to 32 and an ellipsis in the message.
    add("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 2);
    // Bytes that are no printable ASCII are shown as hexadecimal codes. The backslash is as well,
    // so that a name cannot imitate such a code.
    add("\x81\x1B\\x", 3);
    add("ELLIPSE", 5);
    Import(File(entities));
    ExpectOneMessage(Severity::kWarning,
                     "不支持以下类型的图元，未导入：5 个 ELLIPSE、3 个 \\x81\\x1B\\x5Cx、"
                     "2 个 ABCDEFGHIJKLMNOPQRSTUVWXYZ012345…、1 个 A1、1 个 A2、1 个 A3、1 个 A4、1 个 A5、1 个 A6、"
                     "1 个 A7，以及其他 2 种类型的 2 个图元。");
}

TEST_F(DxfImport, PassesOverGroupsBetweenSections) {
    // Variables, a comment and surplus ENDSEC marks outside any section are passed over without a
    // message.
    const std::string strays = "9|$EXTMIN|10|0|20|0|0|ENDSEC|999|note|0|ENDSEC|";
    Import(File(kLine, Section("HEADER", "9|$LIMMIN|10|1|20|2|") + strays + Section("TABLES", "") + strays));
    EXPECT_THAT(Contents(), ElementsAre(kLineRead));
    EXPECT_THAT(messages.Take(), IsEmpty());

    // Entities without any SECTION are different: nothing would be imported, so this is an error.
    Import(Lines(kLine + "0|EOF"));
    ExpectOneMessage(Severity::kError, "SECTION");
}

// Only the lowest bit of group 70 closes the line: 128 leaves it open, 129 is 128 + 1 and closes
// it. The width from group 43 is held between 1 and 3, so 0 gives 1 and 5 gives 3.
TEST_F(DxfImport, PolyLinesAreClosedByBitZeroAndAtMostThreeWide) {
    const struct {
        const char* groups;
        bool closed;
        double width;
    } cases[] = {
        {"70|0|", false, 1}, {"70|128|43|0|", false, 1}, {"70|     1|43|5|", true, 3}, {"70|129|43|2|", true, 2}};
    for (const auto& c : cases) {
        // The vertex count of 9 is wrong on purpose of the case: the points actually present, two
        // here, are what counts. The bulge in group 42 is ignored.
        Import(File(Format("0|LWPOLYLINE|8|0|90|9|%s10|1|20|2|42|0.5|10|3|20|4|", c.groups)));
        const CKWPolyLine* read = document.GetObjects<CKWPolyLine>().back();
        EXPECT_EQ(read->IsClosed(), c.closed) << c.groups;
        EXPECT_EQ(read->GetThickness(), c.width) << c.groups;
        EXPECT_THAT(read->GetPoints(), ElementsAre(KWPoint{1, 2}, KWPoint{3, 4}));
    }
}

std::string Header(const std::string& version, const std::string& codePage) {
    return Section("HEADER", "9|$ACADVER|1|" + version + "|9|$DWGCODEPAGE|3|" + codePage + "|");
}

// From AC1021 on texts are UTF-8 whatever the code page says. Before that the code page decides,
// and a missing or unsupported one such as DOS437 means GBK. A byte that the code page does not
// define becomes a question mark.
TEST_F(DxfImport, DecodesTextsAndNamesByTheFilesVersionAndCodePage) {
    const std::string mtext = "0|MTEXT|8|0|10|0|20|0|";
    // Bytes must be decoded before codes are looked for. In Big5 the second byte of 洞 is a closing
    // brace, and in GBK 乗 ends with the byte of a backslash, which would otherwise seem to start
    // \U+0041.
    const struct {
        const char* version;
        const char* codePage;
        std::string entity;
        const char* text;
    } cases[] = {
        {"AC1018", "", Text("\xCB\xED\xB6\xB4"), "隧洞"},
        {"AC1015", "ANSI_1252", Text("Gr\xF6\xDF\x65 5 m\xB2; \xD8 20"), "Größe 5 m²; Ø 20"},
        {"AC1015", "ansi_1252", Text("h\xE9llo \x80uro \x81"), "héllo €uro ?"},
        {"AC1018", "ANSI_1251", Text("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет"},
        {"AC1015", "ANSI_949", Text("\xC5\xCD\xB3\xCE"), "터널"},
        {"AC1015", "ANSI_874", Text("\xCD\xD8\xE2\xC1\xA7\xA4\xEC"), "อุโมงค์"},
        {"AC1015", "ANSI_936", Text("\xCB\xED\xB6\xB4"), "隧洞"},
        {"AC1015", "DOS437", Text("\xCB\xED\xB6\xB4"), "隧洞"},
        {"AC1021", "ANSI_1252", Text("隧洞"), "隧洞"},
        {"AC1009", "", Text("a\\U+96A7\\U+6d1e5 \\U+D83D\\U+DE00"), "a隧洞5 😀"},
        {"AC1009", "", Text("\\U+12 \\U+"), "\\U+12 \\U+"},
        // In these the second byte of a character is a backslash or a brace.
        {"AC1015", "", Text("\x81\\U+0041"), "乗U+0041"},
        {"AC1015", "ANSI_932", Text("\x83\\U+0041"), "ソU+0041"},
        {"AC1015", "ANSI_932", mtext + "1|\x83\\P|", "ソP"},
        {"AC1015", "ANSI_950", mtext + "1|{\\fArial;\xC0G\xAC}}|", "隧洞"},
        {"AC1015", "ANSI_1252", mtext + "3|Gr\xF6|1|\xDF\x65|", "Größe"},
    };
    // A code takes exactly four hexadecimal digits, so \U+6d1e5 gives 洞 and a 5. With fewer digits
    // the text stays as written.
    for (const auto& c : cases) {
        Import(File(c.entity, Header(c.version, c.codePage)));
        EXPECT_EQ(document.GetObjects<CKWSimpleText>().back()->GetText(), c.text) << c.version << " " << c.codePage;
    }

    // The name is decoded both in the layer table and in the entity; if only one were, the circle
    // would not find its layer. Layer 0 is listed to make up the two that are needed.
    Import(File("0|CIRCLE|8|\xC4\xE9|10|0|20|0|40|1|",
                Header("AC1015", "ANSI_1252") + Layers("0|LAYER|2|0|0|LAYER|2|\xC4\xE9|")));
    EXPECT_EQ(document.GetObjects().back()->GetLayerName(), "Äé");
    EXPECT_EQ(document.GetLayerManager().GetLayers().back().name, "Äé");
}

// A code with a value ends at its semicolon and vanishes with it, while other semicolons are text.
// Stacked fractions keep their content. Unknown codes, a code without its semicolon and a lone
// backslash at the end stay as they are.
TEST_F(DxfImport, MultiLineTextsKeepTheirWordsAndLoseTheirFormatCodes) {
    const struct {
        std::string value;
        const char* text;
    } cases[] = {
        {"1|ECF80\\PTriode-Pentode;\\POscillator-Mixer;|", "ECF80\nTriode-Pentode;\nOscillator-Mixer;"},
        {"1|\\fArial;a;b|", "a;b"},
        {"1|;a;b|", ";a;b"},
        {"1|{\\fArial;\\H2.5x;\\W0.8;\\Q15;\\T1.1;\\A1;\\C1;\\c255;\\pxi-3,t4;x}y|", "xy"},
        {"1|a\\~b \\\\ \\{c\\} \\Lu\\l\\Oo\\o\\Kk\\k|", "a\u00A0b \\ {c} uok"},
        {"1|\\S1^2; \\S3/4; \\S5#6;|", "1^2 3/4 5#6"},
        {"1|\\U+00D8 \\\\U+0041 \\U+D83D\\U+DE00|", "Ø \\U+0041 😀"},
        {"1|a\\Xb \\H2 \\|", "a\\Xb \\H2 \\"},
        {"3|{\\fAr|1|ial;x}|", "x"},
        {"3|one |3|two |1|three|", "one two three"},
    };
    for (const auto& c : cases) {
        // The pieces in groups 3 and 1 are joined before codes are removed, since a code may begin
        // in one and end in the next, as \fArial; does in one case.
        Import(File("0|MTEXT|8|0|10|0|20|0|" + c.value));
        EXPECT_EQ(document.GetObjects<CKWSimpleText>().back()->GetText(), c.text) << c.value;
    }
}

TEST_F(DxfImport, AMultiLineTextIsReadInTimeInProportionToItsLengthWhateverCodesItHolds) {
    // 2^20 repeats of three bytes make 3 MiB for each text.
    constexpr std::size_t kRepeats = 1 << 20;
    const auto repeated = [](std::string_view piece) {
        std::string text;
        for (std::size_t i = 0; i < kRepeats; ++i) text += piece;
        return text;
    };
    const auto secondsToRead = [&](const std::string& value) {
        // The file is put together before the clock starts, so only writing and importing it is
        // timed.
        const std::string file = File("0|MTEXT|8|0|10|0|20|0|1|" + value + "|");
        const auto start = std::chrono::steady_clock::now();
        Import(file);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Letters alone set the pace of the machine, sanitizers and all. Searching the rest of the text at every code
    // takes half a minute for these three megabytes.
    const double letters = secondsToRead(repeated("AAA"));
    const struct {
        std::string value;
        // The second text has a million codes that want a semicolon and none to find. Looking for
        // one anew at each code would make the time grow with the square of the length.
        std::string text;
    } cases[] = {{repeated("A\\P"), repeated("A\n")}, {repeated("\\fA"), repeated("\\fA")}};
    for (const auto& c : cases) {
        // The added second keeps the limit from being too tight on a machine where the letters
        // take almost no time.
        EXPECT_LT(secondsToRead(c.value), 10 * letters + 1.0) << c.value.substr(0, 6);
        EXPECT_TRUE(document.GetObjects<CKWSimpleText>().back()->GetText() == c.text) << c.value.substr(0, 6);
    }
}

// Group 40 is preferred to group 43, whichever comes first. Without either the height is 12.
TEST_F(DxfImport, MultiLineTextsTakeTheHeightOfTheirCharacters) {
    const struct {
        const char* groups;
        double height;
    } cases[] = {{"40|1.5|43|20|", 1.5}, {"43|20|40|2.8|", 2.8}, {"43|20|", 20}, {"", 12}};
    for (const auto& c : cases) {
        Import(File(Format("0|MTEXT|8|0|10|0|20|0|%s1|a|", c.groups)));
        EXPECT_EQ(document.GetObjects<CKWSimpleText>().back()->GetHeight(), c.height) << c.groups;
    }
}

TEST_F(DxfImport, ObjectsTakeTheirLayersColourAndLayersComeOnlyInTwosOrMore) {
    const auto circleOn = [](const char* layer) { return Format("0|CIRCLE|8|%s|62|5|10|0|20|0|40|1|", layer); };
    // A file with a single layer adds none to the document, yet the circle still takes that
    // layer's colour, the red below.
    Import(File(circleOn("A"), Layers("0|LAYER|2|A|70|0|62|1|")));
    EXPECT_EQ(document.GetLayerManager().GetNumLayers(), 1);

    Import(File(circleOn("B") + circleOn("C") + circleOn("D") + circleOn("0") + circleOn("unknown"),
                Layers("0|LAYER|2|0|62|2|0|LAYER|2|B|70|  0|62|3|0|LAYER|2|C|0|LAYER|2|D|62|40|")));
    // Layer 0 was there already, so B, C and D make four.
    EXPECT_EQ(document.GetLayerManager().GetNumLayers(), 4);
    std::vector<COLORREF> colors;
    for (const CKWDrwGeneral* object : document.GetObjects()) colors.push_back(object->GetColor());
    // One circle from the first import and five from the second. Their own colour 5 is not used.
    // Layer B gives green and C, which has no colour, white. D with the number 40, layer 0 in
    // spite of its 2, and the unknown layer all give black.
    EXPECT_THAT(colors, ElementsAre(kRed, kGreen, kWhite, kBlack, kBlack, kBlack));

    dxf::CDxfReader onBlue;
    onBlue.SetDefaultColor(kBlue);
    // This reader has read no file, so the answer depends on its default colour alone.
    EXPECT_EQ(onBlue.GetLayerColor("0"), kWhite);
}

TEST_F(DxfImport, SetsTheWindowRectangleOnlyFromCompleteLimits) {
    // Only this file gives both corners in full. The second lacks the y of $LIMMIN, so its
    // complete $LIMMAX is not used either, and the third has no header.
    Import(File("", Section("HEADER", "9|$LIMMIN|10|1|20|2|9|$LIMMAX|10|3|20|4|")));
    Import(File("", Section("HEADER", "9|$LIMMIN|10|7|9|$LIMMAX|10|8|20|9|")));
    Import(File(""));
    EXPECT_EQ(document.GetUserDefinedWindowRect(), (KWRect{1, 2, 3, 4}));
}

TEST_F(DxfImport, ABadFileIsAnErrorAndChangesNothing) {
    const KWRect limits = document.GetUserDefinedWindowRect();
    // Holds a line, limits and two layers, so that whatever is applied before the end of the file
    // has been reached shows in the checks at the bottom.
    const std::string whole =
        File(kLine, Section("HEADER", "9|$LIMMIN|10|1|20|2|9|$LIMMAX|10|3|20|4|") + Layers("0|LAYER|2|A|0|LAYER|2|B|"));
    // Every proper beginning of the file, down to the one that lacks only the F of EOF, must be
    // refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Import(whole.substr(0, length));
        ExpectOneMessage(Severity::kError, length == 0 ? "不是文本格式" : "提前结束");
    }
    Import("Binary DXF\r\n\x1A");
    ExpectOneMessage(Severity::kError, "不是文本格式");
    Import(File(kLine + "a stray line|"));
    ExpectOneMessage(Severity::kError, "第 17 行");
    Import(Lines("0|SECTION|2|ENTITIES|" + kLine + "0|EOF"));
    ExpectOneMessage(Severity::kError, "ENDSEC");
    dxf::Import(document, folder / "missing.dxf");
    ExpectOneMessage(Severity::kError, "打开DXF输入文件错误!");

    // Checked once after all the failed imports, as a change made by any of them would still be
    // there.
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetLayerManager().GetNumLayers(), 1);
    EXPECT_EQ(document.GetUserDefinedWindowRect(), limits);
}

// Damage may or may not be noticed, and both are accepted. A refused file must leave the number of
// objects as it was.
TEST_F(DxfImport, ADamagedFileIsRefusedOrGivesADocumentThatCanBeSavedAndOpened) {
    const std::string bytes = ToGbk(File(kEveryKind + Text("\\U+96A7"), Layers("0|LAYER|2|层|62|1|0|LAYER|2|B|")));
    for (const std::string& damaged : DamagedCopies(bytes, 600)) {
        const std::size_t before = document.GetDrawList().size();
        Import(damaged);
        const auto shown = messages.Take();
        ASSERT_LE(shown.size(), 1U);
        // Imported, perhaps with a warning: the objects stay in the document and pile up for the
        // check at the end.
        if (shown.empty() || shown[0].severity != Severity::kError) continue;
        EXPECT_EQ(document.GetDrawList().size(), before);
    }
    // Saves and reopens everything the damaged files brought in, so a value that the document's
    // own format cannot take back would show here.
    ASSERT_TRUE(document.OnSaveDocument(folder / "document"));
    EXPECT_TRUE(CQZNMDoc().OnOpenDocument(folder / "document"));
}

}  // namespace
