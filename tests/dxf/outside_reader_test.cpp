#include <QProcess>

#include "platform/widgets/qt_conversions.h"
#include "tests/dxf/dxf_fixture.h"

namespace {

using testing::ElementsAre;
using DxfOutside = DxfTest;

/// What the script printed.
std::string RunEzdxf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), PELLUN_SOURCE_DIR "/tests/dxf/outside_reader.py");
    QProcess python;
    python.start("/usr/bin/python3", ToQt(arguments));
    EXPECT_TRUE(python.waitForFinished(120'000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput().toStdString();
}

TEST_F(DxfOutside, EzdxfReadsAnExport) {
    AddOneOfEachKind(document);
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
              "POINT 0:7 256 (2.5,2.5)\n"
              "LINE 0:7 256 (4,2) (5,3)\n"
              "LINE 0:7 256 (5,3) (4,2)\n");
}

TEST_F(DxfOutside, ImportsWhatEzdxfWrote) {
    for (const char* version : {"R2000", "R2018"}) {  // Chinese is escaped in the first, and UTF-8 in the second.
        SCOPED_TRACE(version);
        for (CKWDrwGeneral* object : document.GetObjects()) object->Delete();
        RunEzdxf({"write", path, version});
        dxf::Import(document, path);

        EXPECT_THAT(messages.TakeTexts(), ElementsAre("不支持以下类型的图元，未导入：1 个 ELLIPSE。"));
        ASSERT_THAT(Contents(), ElementsAre("直线 (1, 2) (4, 6) 5", "圆弧 (0, 0) 2.5 350° 10°", "圆 (1, 2) 2.8",
                                            testing::StartsWith("文字 隧洞 A (3, 4) 0.5 45°"),
                                            testing::StartsWith("文字 围岩 (5, 6)"), "多段线 3 是"));
        EXPECT_EQ(document.GetObjects().front()->GetLayerName(), "衬砌");
        EXPECT_EQ(document.GetObjects().front()->GetColor(), kRed);
    }
}

}  // namespace
