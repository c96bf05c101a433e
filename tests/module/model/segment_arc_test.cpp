/*
 * Two fixtures test the arc of one segment. The first runs its property sheet by script over the
 * arcs of a section in a test document, and checks which values reach which arcs and when the
 * sheet refuses to close. The second renders a single arc to an image and samples pixels beside it
 * to see whether bolt and joint symbols were drawn.
 */
#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

#include "module/model/segment_arc_page.h"
#include "platform/foundation/string_table.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/meshed_ring.h"
#include "tests/support/message_recorder.h"

namespace {

using Page = CKWSegmentArcPropertyPage;

class SegmentPage : public testing::Test {
protected:
    SegmentPage() {
        m_section.AttachToDocument(m_doc);
        // Cleared after attaching, so that a modified document later on is due to the sheet alone.
        m_doc.SetModifiedFlag(false);
        g_SetActiveDocument(&m_doc);
    }

    CKWSegmentArc& Arc(int segment) { return *m_section.GetSegmentArc(segment); }

    /// Opens the sheet of the first arc, for that arc alone unless a selection is given.
    void Edit(const std::vector<CKWDrwGeneral*>& selection, std::function<void(DialogDriver&)> steps) {
        // The script must exist before DoModal, which does not return until the sheet is closed.
        const DialogScript script(std::move(steps));
        CPropertySheet sheet("属性");
        Arc(0).PreparePropertyDlg({}, sheet, selection);
        // The arc is told whether the sheet was confirmed, and takes over the values only then.
        Arc(0).EndPropertyDlg({}, sheet.DoModal() == IDOK);
    }

    MessageRecorder m_messages;
    TestDocument m_doc;
    // Declared after the document and so destroyed before it.
    CKWSTGeneralSect m_section{SegmentLayoutParam{}};
};

TEST_F(SegmentPage, EditsOneArcWithinItsRangesAndOnlyOnOk) {
    // The script ends without pressing OK, so the typed 7 must be dropped.
    Edit({}, [](DialogDriver& page) { page.Type(Page::IDC_MATERIAL_NO, "7"); });
    EXPECT_EQ(Arc(0).GetMaterialNo(), 1);
    EXPECT_FALSE(m_doc.IsModified());

    Edit({}, [](DialogDriver& page) {
        EXPECT_EQ(page.Text(Page::IDC_END_BOLT_ANGLE), "5");
        EXPECT_EQ(page.Text(Page::IDC_INCLUDED_ANGLE), "45");
        page.Type(Page::IDC_MATERIAL_NO, "2");
        // Zero divisions are out of range: OK leaves the sheet open, and the same sheet accepts 8
        // afterwards.
        page.Type(Page::IDC_DIVISION_COUNT, "0");
        page.Ok();
        EXPECT_TRUE(page.IsOpen());
        page.Type(Page::IDC_DIVISION_COUNT, "8");
        page.Ok();
    });
    EXPECT_EQ(Arc(0).GetMaterialNo(), 2);
    EXPECT_EQ(Arc(0).GetDivisionCount(), 8);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(SegmentPage, LeavesEachArcItsOwnValueOfABlankField) {
    Arc(1).SetMaterialNo(3);
    Arc(1).SetDivisionCount(6);
    Arc(1).SetJointAtStart(false);
    Edit({&Arc(0), &Arc(1)}, [](DialogDriver& page) {
        // The arcs differ in material, 1 and 3, so the field opens blank and, left blank, changes
        // neither. The bolt count is the same in both and is shown.
        EXPECT_EQ(page.Text(Page::IDC_MATERIAL_NO), "");
        EXPECT_EQ(page.Text(Page::IDC_BOLT_COUNT), "3");
        page.Type(Page::IDC_DIVISION_COUNT, "9");
        page.Ok();
    });
    EXPECT_EQ(Arc(0).GetMaterialNo(), 1);
    EXPECT_EQ(Arc(1).GetMaterialNo(), 3);
    EXPECT_EQ(Arc(0).GetDivisionCount(), 9);
    EXPECT_EQ(Arc(1).GetDivisionCount(), 9);
    // The joint does not behave like a blank field: it was off for this arc, and OK turned it on
    // although the script did not touch it.
    EXPECT_TRUE(Arc(1).IsJointAtStart());
}

TEST_F(SegmentPage, RefusesALockedArcAndBoltAnglesThatAreTooWide) {
    const auto refusal = [this] {
        Edit({}, [](DialogDriver& page) {
            page.Type(Page::IDC_MATERIAL_NO, "2");
            page.Ok();
            EXPECT_TRUE(page.IsOpen());
        });
        EXPECT_EQ(Arc(0).GetMaterialNo(), 1);
        return m_messages.TakeTexts();
    };
    Arc(0).SetLock(true);
    EXPECT_EQ(refusal(), std::vector{LoadString(IDS_OBJECT_LOCKED)});
    // The end angles were 10° and 5°, just the bolt spacing of 15°; with 6° they come to 16°. Only
    // this message appears, although the arc was locked above.
    Arc(0).SetEndBoltAngle(Radians(6));
    EXPECT_THAT(refusal(), testing::ElementsAre(testing::HasSubstr("大于标准螺栓角15度")));
}

class SegmentSymbols : public testing::Test {
protected:
    SegmentSymbols() {
        m_arc.SetRadius(2);
        m_arc.SetEndAngle(Radians(45));
    }

    QImage Render() {
        return KWGL_RenderImage(m_setting, [this] { m_arc.Draw(m_setting); });
    }

    /// Whether there is ink `offset` outside the arc at this angle.
    bool IsInked(const QImage& image, double degrees, double offset) const {
        // One pixel is 0.004 wide, so an offset of 0.08 lies 20 pixels outside the arc. The
        // neighbours on both sides are sampled too, because the position is cut to whole pixels.
        const KWPoint pixel = m_setting.viewport.ToPixel(Polar({}, 2 + offset, Radians(degrees)));
        for (const int dx : {-1, 0, 1}) {
            if (qGray(image.pixel(static_cast<int>(pixel.x) + dx, static_cast<int>(pixel.y))) < 160) return true;
        }
        return false;
    }

    CKWSegmentArc m_arc;
    tagKWDRAWSETTING m_setting{.viewport{.center{1.7, 0.7}, .pixelSize = 0.004}};
};

TEST_F(SegmentSymbols, FollowTheBoltsTheJointAndTheirSize) {
    const QImage first = Render();
    // The bolts of the arc as constructed: the first at 5°, then every 15°.
    for (const double bolt : {5, 20, 35}) EXPECT_TRUE(IsInked(first, bolt, 0.08)) << bolt;
    EXPECT_FALSE(IsInked(first, 12, 0.08));
    EXPECT_TRUE(IsInked(first, 0, 0.04));

    m_arc.SetStartBoltAngle(Radians(12));
    m_arc.SetJointAtStart(false);
    EXPECT_TRUE(IsInked(Render(), 12, 0.08));
    EXPECT_FALSE(IsInked(Render(), 0, 0.04));

    // The sign of the size is dropped, so the symbol still points outwards.
    CKWSegmentArc::SetBoltSymbolSize(-0.15);
    EXPECT_TRUE(IsInked(Render(), 12, 0.15));
    // The size is static and shared by all arcs, so it must be put back for the tests that follow.
    CKWSegmentArc::SetBoltSymbolSize(0.08);
}

TEST_F(SegmentSymbols, ArePrintedWithoutHavingBeenOnTheScreen) {
    QImage page(m_setting.viewport.width, m_setting.viewport.height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which could pass for ink.
    page.fill(Qt::white);
    QPainter painter(&page);
    m_setting.painter = &painter;
    // Called without any Draw before it: printing must not depend on something that drawing on the
    // screen prepares.
    m_arc.GDI_Draw(m_setting);
    EXPECT_TRUE(IsInked(page, 20, 0.08));
}

}  // namespace
