/*
 * Checks DXF export and import against programs from outside: a Python script run for ezdxf, and
 * LibreOffice followed by pdftotext. Each of them is run through RunProgram, whose return value,
 * the program's standard output, the tests match as text. Two tests export the fixture's document
 * and look at what the others read from it, and one imports what the script wrote. The last reads
 * a whole library with both readers; Describe and ReadAsPellunDoes put the objects into the
 * script's line format, so a change to that format has to be made on both sides.
 */
#include <map>
#include <sstream>

#include <QProcess>

#include "dxf/reader.h"
#include "platform/foundation/angle.h"
#include "platform/widgets/qt_conversions.h"
#include "tests/dxf/dxf_fixture.h"

namespace {

using testing::ElementsAre;
using DxfOutside = DxfTest;

/// What the program printed.
std::string RunProgram(const char* program, const std::vector<std::string>& arguments) {
    QProcess process;
    process.start(program, ToQt(arguments));
    // The wait ends after 240 s, and it also fails if the program cannot start. The check does not
    // stop the caller, which still gets whatever output there was.
    EXPECT_TRUE(process.waitForFinished(240'000) && process.exitCode() == 0)
        << program << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// Takes its arguments by value because the script's path is put before them; the caller's first
// argument is the script's command, such as "list".
std::string RunEzdxf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), PELLUN_SOURCE_DIR "/tests/dxf/outside_reader.py");
    return RunProgram("/usr/bin/python3", arguments);
}

TEST_F(DxfOutside, EzdxfReadsAnExportByItsCodePage) {
    AddOneOfEachKind(document);
    AddNew<CKWSimpleText>(document).SetText("Ø 20 €");
    // A text that merely looks like an escape: it must come back as the same characters, not as 中.
    AddNew<CKWSimpleText>(document).SetText("\\U+4E2D 乗\\");
    dxf::Export(document, path);
    EXPECT_EQ(RunEzdxf({"list", path}),
              "LINE 0:7 256 (0,0) (1,1)\n"
              "LINE 0:7 256 (4,4) (7,4)\n"
              "LINE 0:7 256 (6,0) (7,0)\n"
              "LINE 0:7 256 (7,0) (7,1)\n"
              "LINE 0:7 256 (7,1) (6,0)\n"
              "ARC 轮廓:5 256 (2.5,0.5) 0.5 286.479 114.592\n"
              "CIRCLE 0:7 1 (4.5,0.5) 0.5\n"
              "TEXT 0:7 256 (0.2,2) 0.25 隧洞 Dg\n"
              "TEXT 0:7 256 (0,0) 1 Ø 20 €\n"
              "TEXT 0:7 256 (0,0) 1 \\U+4E2D 乗\\\n"
              "POINT 0:7 256 (2.5,2.5)\n"
              "LINE 0:7 256 (4,2) (5,3)\n"
              "LINE 0:7 256 (5,3) (4,2)\n");
}

TEST_F(DxfOutside, LibreOfficeDrawShowsTheTextsOfAnExport) {
    AddOneOfEachKind(document);
    AddNew<CKWSimpleText>(document).SetText("Ø 20 €");
    dxf::Export(document, path);

    // With a profile of its own it does not hand the job to an instance that is already running.
    RunProgram("soffice",
               {"-env:UserInstallation=file://" + (folder / "profile").string(), "--headless",
                "--infilter=DXF - AutoCAD Interchange", "--convert-to", "pdf", "--outdir", folder.Path(), path});
    const std::string shown = RunProgram("pdftotext", {std::filesystem::path(path).replace_extension(".pdf"), "-"});
    EXPECT_THAT(shown, testing::HasSubstr("隧洞 Dg"));
    EXPECT_THAT(shown, testing::HasSubstr("Ø 20 €"));
}

TEST_F(DxfOutside, ImportsWhatEzdxfWrote) {
    for (const char* version : {"R2000", "R2018"}) {  // Chinese is escaped in the first, and UTF-8 in the second.
        SCOPED_TRACE(version);
        // Both rounds share one document, so the objects of the first must go before the second is
        // compared.
        for (CKWDrwGeneral* object : document.GetObjects()) object->Delete();
        RunEzdxf({"write", path, version});
        dxf::Import(document, path);

        EXPECT_THAT(messages.TakeTexts(), ElementsAre("不支持以下类型的图元，未导入：1 个 ELLIPSE。"));
        // Stops the test on a mismatch, as front() below needs an object to be there.
        ASSERT_THAT(Contents(), ElementsAre("直线 (1, 2) (4, 6) 5", "圆弧 (0, 0) 2.5 350° 10°", "圆 (1, 2) 2.8",
                                            testing::StartsWith("文字 隧洞 A (3, 4) 0.5 45°"),
                                            testing::StartsWith("文字 围岩 (5, 6)"), "多段线 3 是"));
        EXPECT_EQ(document.GetObjects().front()->GetLayerName(), "衬砌");
        EXPECT_EQ(document.GetObjects().front()->GetColor(), kRed);
    }
}

/// The drawings of a parts library, as Debian's librecad-data installs them.
const std::filesystem::path kPartsLibrary = "/usr/share/librecad/library";

// Ten significant digits without trailing zeros: 2.50 gives "2.5" and a third gives
// "0.3333333333".
CString Number(double value) { return Format("%.10g", value); }
CString Coordinates(KWPoint point) { return Number(point.x) + " " + Number(point.y); }

void ReplaceAll(CString& text, std::string_view part, std::string_view by) {
    // The search goes on behind the replacement, so inserted text is not replaced again. `part`
    // must not be empty, or the loop would not end.
    for (auto at = text.find(part); at != CString::npos; at = text.find(part, at + by.size())) {
        text.replace(at, part.size(), by);
    }
}

/// A text on one line, as the script writes it. To the script a hard space is a space, and the codes of the special
/// characters, which the reader leaves as written, are those characters.
CString OneLine(const CString& text) {
    CString line;
    // Doubling the backslash keeps a real line break, written as \n, apart from a backslash
    // followed by n, written as \\n.
    for (const char c : text) line += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : CString(1, c);
    for (const auto& [code, character] : {std::pair{"\u00A0", " "}, {"%%c", "Ø"}, {"%%d", "°"}, {"%%p", "±"}}) {
        ReplaceAll(line, code, character);
    }
    return line;
}

/// An object read, in the script's words. Both kinds of text come in as texts.
CString Describe(const CKWDrwGeneral& object) {
    const CString head = " " + object.GetLayerName() + " ";
    if (const auto* line = dynamic_cast<const CKWLine*>(&object)) {
        return "LINE" + head + Coordinates(line->FromPoint()) + " " + Coordinates(line->ToPoint());
    }
    if (const auto* arc = dynamic_cast<const CKWArc*>(&object)) {
        return "ARC" + head + Coordinates(arc->GetCenter()) + " " + Number(arc->GetRadius()) + " " +
               Number(Degrees(arc->GetStartAngle())) + " " + Number(Degrees(arc->GetEndAngle()));
    }
    if (const auto* circle = dynamic_cast<const CKWCircle*>(&object)) {
        return "CIRCLE" + head + Coordinates(circle->GetCenter()) + " " + Number(circle->GetRadius());
    }
    if (const auto* text = dynamic_cast<const CKWSimpleText*>(&object)) {
        return "TEXT" + head + Coordinates(text->GetPosition()) + " " + Number(text->GetHeight()) + " " +
               OneLine(text->GetText());
    }
    // The cast to a reference throws std::bad_cast for an object of another class, so a new kind
    // cannot pass as a polyline.
    const auto& polyLine = dynamic_cast<const CKWPolyLine&>(object);
    // A closed triangle on layer 0 gives "LWPOLYLINE 0 1 0 0 1 0 1 1".
    CString described = "LWPOLYLINE" + head + (polyLine.IsClosed() ? "1" : "0");
    for (const KWPoint point : polyLine.GetPoints()) described += " " + Coordinates(point);
    return described;
}

/// What the reader made of a drawing, in the script's words.
std::vector<CString> ReadAsPellunDoes(const std::filesystem::path& path) {
    dxf::CDxfReader reader;
    try {
        reader.Read(ReadFile(path));
    } catch (const dxf::FormatError& error) {
        // A refusal becomes the only line, so it shows up in the comparison like any other
        // content.
        return {CString("refused: ") + error.what()};
    }
    std::vector<CString> read;
    for (const auto& object : reader.TakeObjects()) read.push_back(Describe(*object));
    // The counts follow the objects, and the comparison minds the order.
    for (const auto& [kind, count] : reader.GetLeftOutKinds()) read.push_back(Format("OTHER %s %d", kind, count));
    return read;
}

TEST_F(DxfOutside, ReadsEveryDrawingOfAPartsLibraryAsEzdxfDoes) {
    if (!std::filesystem::exists(kPartsLibrary)) GTEST_SKIP() << "The parts library is not installed.";
    std::istringstream listing(RunEzdxf({"library", kPartsLibrary}));

    std::map<CString, std::vector<CString>> expected;
    std::vector<CString>* drawing = nullptr;
    for (std::string line; std::getline(listing, line);) {
        if (line.starts_with("DRAWING ")) {
            // The name lies between the first eight characters and the last space, so it may hold
            // spaces: "DRAWING a b.dxf 3" gives "a b.dxf". The entry is made even if no entity
            // follows, and the pointer stays valid as the map grows.
            drawing = &expected[line.substr(8, line.rfind(' ') - 8)];
        } else {
            ASSERT_NE(drawing, nullptr) << line;
            drawing->push_back(line);
        }
    }

    int entities = 0;
    for (const auto& [name, entitiesRead] : expected) {
        entities += static_cast<int>(entitiesRead.size());
        EXPECT_THAT(ReadAsPellunDoes(kPartsLibrary / name), testing::ElementsAreArray(entitiesRead)) << name;
    }
    // Without this an empty listing would pass, having compared nothing.
    EXPECT_GT(entities, 0);
}

}  // namespace
