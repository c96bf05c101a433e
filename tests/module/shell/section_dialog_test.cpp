/*
 * Drives the section and mesh dialogs through the shell's commands and compares what they show
 * with what the model and document hold afterwards. A test passes a script to Run; it types,
 * clicks and reads cells while the dialog is open, and the checks after it look at the stored
 * ring, its arcs and the mesh. Messages collect in m_messages until a test takes them, so a check
 * covers those raised since the previous take. Expected grid angles rest on equally spaced bolts
 * and a first segment that starts at 90° plus the position angle.
 */
#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include "module/resources/strings.h"
#include "module/shell/dialogs/mesh_control_dialog.h"
#include "module/shell/dialogs/segment_section_dialog.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Dlg = CDlgSegmentSection;

constexpr const char* kLayoutFailed = "自动计算失败，请检查管片排布信息！";

// Grid rows count from 1, row 1 being the first segment, while the returned vector is indexed by
// the column constants from 0.
std::vector<std::string> RowOf(const DialogDriver& dialog, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < Dlg::kColumnCount; ++column) {
        cells.push_back(dialog.CellText(Dlg::IDC_SEGMENTS, row, column));
    }
    return cells;
}

class SectionDialog : public LiningHost {
protected:
    // Needs a section to be set, as the pointer is dereferenced. A section of another class makes
    // the reference cast throw std::bad_cast.
    const CKWSTGeneralSect& Ring() { return dynamic_cast<const CKWSTGeneralSect&>(*Model().GetSection()); }
};

TEST_F(SectionDialog, ProposesEightSegmentsOfThreeBolts) {
    Run(ID_SET_SECTION, &DialogDriver::Cancel);
    EXPECT_FALSE(Model().GetSection());
    EXPECT_FALSE(Document().IsModified());

    Run(ID_SET_SECTION, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Dlg::IDC_OUTER_DIAMETER), "5600");
        EXPECT_EQ(dialog.Text(Dlg::IDC_INNER_DIAMETER), "5000");
        EXPECT_EQ(dialog.Text(Dlg::IDC_POSITION_ANGLE), "0");
        EXPECT_EQ(dialog.Text(Dlg::IDC_STD_BOLT_ANGLE), "15.0000");
        // Eight segments of three bolts make 24 bolts, 360 / 24 = 15° apart. A segment spans 10
        // before its first bolt, 2 × 15 between its bolts and 5 after the last, together 45. The
        // second one starts at 90 + 45 = 135.
        EXPECT_THAT(RowOf(dialog, 2), ElementsAre("3", "10.0000", "5.0000", "45.0000", "135.0000", "180.0000"));
        dialog.Ok();
    });
    EXPECT_TRUE(Ring().IsEqual(CKWSTGeneralSect(SegmentLayoutParam{})));
    EXPECT_EQ(Document().GetObjects<CKWSegmentArc>().size(), 8);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(SectionDialog, ConfirmingUnchangedKeepsTheSectionHoweverItsAnglesAreRounded) {
    // Angles that four decimals cannot express: π/21 is 8.571428…°, so a dialog that read its own
    // rounded text back would alter the ring. In the second layout the last segment gets 2π − 3
    // rad, about 188.1127°.
    const SegmentLayoutParam layouts[] = {
        {2.4321, 2.7654, 1.2345678, std::vector<SegmentLayoutRow>(7, {3, kPi / 21})},
        {2.5, 2.8, 0, {{0, 1}, {0, 2}, {0, 0}}},  // the last segment shows the rest of the ring, not its own 0
    };
    for (const SegmentLayoutParam& layout : layouts) {
        Model().SetSection(std::make_unique<CKWSTGeneralSect>(layout));
        const CKWSection* before = Model().GetSection();
        Document().SetModifiedFlag(false);
        Confirm(ID_VIEW_SECTION);
        EXPECT_EQ(Model().GetSection(), before);
        EXPECT_FALSE(Document().IsModified());
    }
}

TEST_F(SectionDialog, AnEditedSectionReplacesTheOldOneAndItsMeshOnlyOnOk) {
    MakeExample();
    const CString name = Ring().GetName();
    // Ends with Apply, not OK, so the same steps can be run once to be dropped and once to be
    // kept.
    const auto edit = [](DialogDriver& dialog) {
        dialog.Type(Dlg::IDC_OUTER_DIAMETER, "6200");
        dialog.Type(Dlg::IDC_INNER_DIAMETER, "5500");
        dialog.Type(Dlg::IDC_POSITION_ANGLE, "-20");
        // A key segment of 6° without bolts, then five of 4 bolts, which are 18° apart.
        dialog.Type(Dlg::IDC_SEGMENT_COUNT, "6");
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 1, Dlg::kBoltCount, "-1");
        EXPECT_EQ(dialog.CellText(Dlg::IDC_SEGMENTS, 1, Dlg::kTheta1), "0");
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 1, Dlg::kTheta1, "6");
        for (int row = 2; row <= 6; ++row) dialog.TypeInCell(Dlg::IDC_SEGMENTS, row, Dlg::kBoltCount, "4");
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 2, Dlg::kTheta1, "-3");  // takes the first row's
        dialog.Click(Dlg::IDC_APPLY);
        EXPECT_EQ(dialog.Text(Dlg::IDC_STD_BOLT_ANGLE), "18.0000");
        // Five segments of four bolts make 20 bolts, 360 / 20 = 18° apart. Row 1 starts at 90 − 20
        // = 70 and ends 6 further on. Row 2 spans 6 + 3 × 18 + 8 = 68, and its 8 makes up one bolt
        // spacing with the 10 of the next row.
        EXPECT_THAT(RowOf(dialog, 1), ElementsAre("0", "6.0000", "0.0000", "6.0000", "70.0000", "76.0000"));
        EXPECT_THAT(RowOf(dialog, 2), ElementsAre("4", "6.0000", "8.0000", "68.0000", "76.0000", "144.0000"));
    };

    Confirm(ID_SET_SECTION);
    Run(ID_SET_SECTION, edit);
    EXPECT_EQ(Ring().GetSegmentCount(), 8);
    EXPECT_FALSE(Document().CollectNodes().empty());

    Run(ID_SET_SECTION, [&](DialogDriver& dialog) {
        edit(dialog);
        dialog.Ok();
    });
    EXPECT_EQ(Ring().GetName(), name);
    // Diameters are typed in millimetres and stored as radii in metres: 6200 / 2 / 1000 = 3.1.
    EXPECT_DOUBLE_EQ(Ring().GetOuterRadius(), 3.1);
    EXPECT_DOUBLE_EQ(Ring().GetInnerRadius(), 2.75);
    EXPECT_EQ(Document().GetObjects<CKWSegmentArc>().size(), 6);
    EXPECT_TRUE(Document().CollectNodes().empty());
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());
}

TEST_F(SectionDialog, AutomaticArrangementFollowsEachChangeButWaitsForNewRows) {
    Run(ID_SET_SECTION, [&](DialogDriver& dialog) {
        dialog.Type(Dlg::IDC_POSITION_ANGLE, "10");
        EXPECT_EQ(RowOf(dialog, 1)[Dlg::kStartAngle], "90.0000");
        dialog.Click(Dlg::IDC_AUTO_ARRANGE);
        EXPECT_EQ(RowOf(dialog, 1)[Dlg::kStartAngle], "100.0000");
        // These are the texts that typing -5 passes through. An empty text and a lone minus are no
        // numbers, yet they must raise no message, as the empty list further down proves.
        for (const char* keystroke : {"", "-", "-5"}) dialog.Type(Dlg::IDC_POSITION_ANGLE, keystroke);
        dialog.Type(Dlg::IDC_SEGMENT_COUNT, "5");
        EXPECT_THAT(RowOf(dialog, 1), ElementsAre("3", "10.0000", "14.0000", "72.0000", "85.0000", "157.0000"));

        dialog.Type(Dlg::IDC_SEGMENT_COUNT, "6");
        EXPECT_THAT(RowOf(dialog, 6), testing::Each(""));
        EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());
        dialog.Ok();
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("不完整")));
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 6, Dlg::kBoltCount, "3");
        // The bolt count completes the new row, so the ring is arranged again with 18 bolts 20°
        // apart, and a segment spans 10 + 2 × 20 + 10 = 60. The sixth starts at 85 + 5 × 60 = 385,
        // shown as 25.
        EXPECT_THAT(RowOf(dialog, 6), ElementsAre("3", "10.0000", "10.0000", "60.0000", "25.0000", "85.0000"));

        // With bolts 20° apart, a θ1 of 25 would put the end of the second segment 5° before its
        // own last bolt, so no layout exists. The cell keeps the typed text, but the ring stored
        // in the end has 10° there.
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 3, Dlg::kTheta1, "25");
        EXPECT_EQ(RowOf(dialog, 3)[Dlg::kTheta1], "25");
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("输入错误！", kLayoutFailed));
    EXPECT_NEAR(Ring().GetSegStartBoltAngle(2), Radians(10), 1e-12);
    EXPECT_EQ(Ring().GetSegmentCount(), 6);
}

TEST_F(SectionDialog, ASegmentWithoutAngleIsRefusedByItsRow) {
    Confirm(ID_SET_SECTION);
    Run(ID_SET_SECTION, [&](DialogDriver& dialog) {
        // A segment without bolts has just its θ1 for an angle, and that drops to 0 with the
        // count, so both have to be typed again before the row can be part of a ring.
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 3, Dlg::kBoltCount, "0");
        EXPECT_EQ(dialog.CellText(Dlg::IDC_SEGMENTS, 3, Dlg::kTheta1), "0");
        for (const int button : {int{Dlg::IDC_APPLY}, int{IDOK}}) {
            dialog.Click(button);
            EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("第3行的管片夹角为0°")));
            EXPECT_TRUE(dialog.IsOpen());
        }
        EXPECT_EQ(dialog.CellText(Dlg::IDC_SEGMENTS, 3, Dlg::kIncludedAngle), "45.0000") << "the section is as it was";
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 3, Dlg::kBoltCount, "3");
        dialog.TypeInCell(Dlg::IDC_SEGMENTS, 3, Dlg::kTheta1, "10");
        dialog.Ok();
        EXPECT_FALSE(dialog.IsOpen());
    });
    for (int segment = 0; segment < 8; ++segment) EXPECT_NEAR(Ring().GetSegIncludedAngle(segment), kPi / 4, 1e-12);
}

TEST_F(SectionDialog, MeshingChecksTheArcsBeforeItDropsTheOldMesh) {
    SolveExample();
    const std::size_t nodes = Document().CollectNodes().size();
    const std::vector<CKWSegmentArc*> arcs = Document().GetObjects<CKWSegmentArc>();
    // The third segment shrinks to nothing, as one without bolts and θ1 did, and the fourth takes its place.
    arcs[2]->SetBoltCount(0);
    arcs[2]->SetEndAngle(arcs[2]->GetStartAngle());
    arcs[3]->SetStartAngle(arcs[2]->GetStartAngle());
    const int divisions = arcs[0]->GetDivisionCount();

    Run(ID_GENERATE_MESH, [](DialogDriver& dialog) {
        dialog.Type(CDlgMeshControl::IDC_DIVISION_COUNT, "3");
        dialog.Ok();
    });
    // The question has already been answered with yes when the failure comes. Even so the 3 typed
    // must not stay in the arcs, and the results and edge forces that go with the nodes must
    // survive.
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("是否继续"), StartsWith("无法剖分网格")));
    EXPECT_EQ(Document().CollectNodes().size(), nodes);
    EXPECT_EQ(arcs[0]->GetDivisionCount(), divisions);
    EXPECT_TRUE(Document().GetResults());
    EXPECT_FALSE(Model().GetLoad(LoadType::kExWater)->GetEdgeForces().empty());
}

TEST_F(SectionDialog, FitsASmallScreenAtALargeFontAndShowsEveryHeadingWhole) {
    // 168 dots to the inch where 96 are usual, the font that made the dialog 1545 pixels wide.
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 168 / 96);
    QApplication::setFont(large);
    Run(ID_SET_SECTION, [&](DialogDriver& dialog) {
        dialog.SaveScreenshot(m_folder / "section.png");
        const auto& grid = *QApplication::activeModalWidget()->findChild<QTableView*>();
        for (int column = 0; column < Dlg::kColumnCount; ++column) {
            const QString heading = grid.model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GT(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(heading)) << column;
        }
    });
    // The font belongs to the whole application, so it is put back before the checks for the sake
    // of later tests.
    QApplication::setFont(usual);
    const QImage picture((m_folder / "section.png").c_str());
    constexpr int kTitleBar = 40;
    EXPECT_LE(picture.width(), 1366);
    EXPECT_LE(picture.height(), 768 - kTitleBar);
}

TEST_F(SectionDialog, FitsTheScreenItIsOnUnderATitleBarAndItsGridScrolls) {
    Run(ID_SET_SECTION, [&](DialogDriver& dialog) {
        const QWidget& window = *QApplication::activeModalWidget();
        const QRect screen = window.screen()->availableGeometry();
        // A title bar in dots of the screen, as in the test above.
        constexpr int kTitleBar = 40;
        EXPECT_LE(window.frameGeometry().width(), screen.width());
        // Qt measures in logical pixels but the title bar is given in dots, so both heights are
        // multiplied up first. At a ratio of 1.5 a screen of 768 dots is 512 logical pixels high,
        // and the window may take (768 − 40) / 1.5, about 485.
        EXPECT_LE(window.frameGeometry().height() * window.devicePixelRatioF() + kTitleBar,
                  screen.height() * window.devicePixelRatioF());

        const QSize size = window.size();
        const auto& grid = *window.findChild<QTableView*>();
        dialog.Type(Dlg::IDC_SEGMENT_COUNT, "14");
        QApplication::processEvents();
        EXPECT_EQ(window.size(), size);
        EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    });
}

// Each scale needs a program of its own, since Qt takes it when the program starts.
TEST(SectionDialogScales, FitsAScreenOf1366By768AtEveryScaleUpTo150Percent) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    for (const char* scale : {"QT_SCALE_FACTOR=1.25", "QT_SCALE_FACTOR=1.5", "QT_FONT_DPI=144"}) {
        // xvfb-run supplies a virtual X server, and env sets the scale before Qt starts. The
        // output is discarded, so the exit status alone carries the result. The filter spells out
        // the name of the test above and must follow it when it is renamed, because googletest by
        // default also succeeds when no test matches.
        const std::string command = Format(
            "xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' env %s '%s' "
            "--gtest_filter=SectionDialog.FitsTheScreenItIsOnUnderATitleBarAndItsGridScrolls >/dev/null 2>&1",
            scale, self.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << scale;
    }
}

TEST_F(SectionDialog, RefusesSizesThatMakeNoRing) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {Dlg::IDC_SEGMENT_COUNT, "0", "管片个数必须大于0！"},
        {Dlg::IDC_SEGMENT_COUNT, "1000000000", "管片个数不能大于999！"},
        {Dlg::IDC_OUTER_DIAMETER, "0", "外直径D1大于0！"},
        {Dlg::IDC_INNER_DIAMETER, "-1", "内直径D2大于0！"},
        {Dlg::IDC_INNER_DIAMETER, "5600", "内直径D2不能等于外直径D1！"},
    };
    for (const auto& fault : cases) {
        Run(ID_SET_SECTION, [&](DialogDriver& dialog) {
            const auto [id, text, message] = fault;
            dialog.Type(id, text);
            // Drops what the typing itself may have raised, so that the message compared below
            // comes from OK.
            m_messages.Take();
            dialog.Ok();
            EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(message));
            EXPECT_TRUE(dialog.HasFocus(id));
        });
    }
    EXPECT_FALSE(Model().GetSection());
}

TEST_F(SectionDialog, ACountTypedBesideAFaultyFieldStillReachesTheGrid) {
    Run(ID_SET_SECTION, [](DialogDriver& dialog) {
        // The blank diameter is a fault at the moment the count is typed. If that held the count
        // back, the grid would keep its eight rows.
        dialog.Type(Dlg::IDC_INNER_DIAMETER, "");
        dialog.Type(Dlg::IDC_SEGMENT_COUNT, "6");
        dialog.Type(Dlg::IDC_INNER_DIAMETER, "6000");  // it may exceed the outer one
        dialog.Ok();
    });
    EXPECT_EQ(Ring().GetSegmentCount(), 6);
    EXPECT_DOUBLE_EQ(Ring().GetInnerRadius(), 3);
}

TEST_F(SectionDialog, ASectionOfAnotherKindMustBeDeletedFirst) {
    Run(ID_VIEW_SECTION);
    Run(ID_DELETE_SECTION);
    Model().SetSection(std::make_unique<CKWSection>());
    Run(ID_VIEW_SECTION);
    Run(ID_SET_SECTION);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_SECTION_EXISTS)));

    // Declining comes first, since the section has to survive that round to be there for the
    // second.
    for (const bool declined : {true, false}) {
        m_messages.Decline(declined);
        Run(ID_DELETE_SECTION);
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_CONFIRM_DELETE_SECTION)));
        EXPECT_EQ(Model().GetSection() != nullptr, declined);
    }
}

}  // namespace
