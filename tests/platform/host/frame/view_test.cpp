/*
 * Sends mouse, wheel and key events to the sample host's view, and judges the outcome by the
 * pixels drawn, the viewport, and the document's selection and picked nodes. Drawing coordinates
 * become pixels through the viewport of the moment, so a point must be converted again after a
 * zoom or pan. The nodes lie at (2, 0), (0, 2), (-2, 0) and (0, -2), numbered 1 to 4 in that
 * order.
 */
#include <QOpenGLWidget>

#include "platform/host/document/object_properties.h"
#include "platform/host/frame/command_view.h"
#include "tests/platform/host/frame/sample_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The box around all that is drawn.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Greys below 200 count as ink. The box grows from a null one, so a blank picture
            // gives width 0.
            if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

/// The drawing fills the width of the picture without touching its rim.
void ExpectFitted(const QImage& image) {
    const QRect ink = InkBox(image);
    // In a picture 1500 pixels wide, the ink must keep 15 pixels from the edges and be more than
    // 1275 wide.
    EXPECT_TRUE(image.rect().adjusted(15, 15, -15, -15).contains(ink));
    EXPECT_GT(ink.width(), 0.85 * image.width());
}

class Views : public SampleHost {
protected:
    QWidget* Window() { return View().GetWindow(); }
    QImage Screen() { return static_cast<QOpenGLWidget*>(Window())->grabFramebuffer(); }

    QPoint At(KWPoint point) {
        const KWPoint pixel = View().GetViewport().ToPixel(point);
        return QPointF(pixel.x, pixel.y).toPoint();
    }

    void Click(KWPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Window(), button, {}, At(point));
    }

    // No move is sent in between; the release itself carries the end point.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Window(), button, {}, from);
        QTest::mouseRelease(Window(), button, {}, to);
    }
};

TEST_F(Views, ANewDrawingIsFittedOnWhiteAndStaysRound) {
    const QImage screen = Screen();
    const QRect ink = InkBox(screen);
    EXPECT_EQ(screen.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_NEAR(ink.width(), ink.height(), 2);
    EXPECT_GT(ink.height(), 0.85 * screen.height());
    EXPECT_LT(ink.height(), screen.height());
}

TEST_F(Views, ANewDiagramIsFittedWithItsLabelInEveryView) {
    CKWView& first = View();
    m_app.RunCommand(ID_VIEW_ZOOM_IN);
    // The picture is dropped: grabbing it makes the first view draw in its zoomed state before
    // another view takes over.
    Screen();
    m_app.RunCommand(ID_WINDOW_NEW);
    m_app.RunCommand(ID_SAMPLE_DIAGRAM);
    ExpectFitted(Screen());
    // The first view was zoomed in before the diagram came, and must fit it too although the
    // command ran in the other view.
    Frame().ActivateView(first);
    ExpectFitted(Screen());
}

TEST_F(Views, ASnapshotShowsEverythingButTheSelectionAndLeavesTheZoomAlone) {
    m_app.RunCommand(ID_SAMPLE_DIAGRAM);
    const QImage plain = View().Snapshot();
    EXPECT_GE(plain.width(), 1500);
    ExpectFitted(plain);

    // Selects node 2, then the zoom and the window size change as well. The exported picture must
    // still equal the plain one pixel for pixel, so none of the three may show in a snapshot.
    Click({0, 2});
    m_app.RunCommand(ID_VIEW_ZOOM_IN);
    Frame().GetWindow().resize(500, 400);
    RunWithFile(ID_FILE_EXPORT_BMP, m_folder / "ring");
    EXPECT_EQ(QImage((m_folder / "ring.bmp").c_str()), plain);

    const KWRect zoomed = View().GetViewport().GetWindow();
    static_cast<CQZFem2dView&>(View()).PostItemChanged();
    View().Snapshot();
    EXPECT_EQ(View().GetViewport().GetWindow(), zoomed);
}

TEST_F(Views, WheelAndMiddleButtonKeepThePointUnderTheCursor) {
    const double pixelSize = View().GetViewport().pixelSize;
    const QPoint node = At({2, 0});
    // An angle of 360 is three notches of 120 on a common wheel.
    QWheelEvent wheel(node, Window()->mapToGlobal(node), {}, {0, 360}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Window(), &wheel);
    EXPECT_LT(View().GetViewport().pixelSize, 0.7 * pixelSize);
    // At rounds to whole pixels, hence the small tolerance.
    EXPECT_LE((At({2, 0}) - node).manhattanLength(), 2);

    const QPoint before = At({2, 0});
    Drag(before, before + QPoint(-40, 25), Qt::MiddleButton);
    EXPECT_EQ(At({2, 0}), before + QPoint(-40, 25));
    // Takes back the drag alone; the wheel's zoom stays.
    m_app.RunCommand(ID_VIEW_ZOOM_PREVIOUS);
    EXPECT_EQ(At({2, 0}), before);

    SendCommand(ID_VIEW_ZOOM);
    // Typing e and Enter must end the zoom command at the pixel size of the first fit.
    for (const char character : {'e', '\r'}) Document().GetCommandView()->OnChar(character);
    EXPECT_DOUBLE_EQ(View().GetViewport().pixelSize, pixelSize);
    EXPECT_EQ(View().GetCurrentAction(), nullptr);
}

TEST_F(Views, APickGathersClicksAndBandsThroughItsFilterAcrossAZoom) {
    m_app.RunCommand(ID_SAMPLE_PICK);
    Click(Polar({}, 2, 0.8));  // only the circle is there
    // The band encloses the whole ring, but the filter lets only its four nodes through.
    Drag(At({-2.1, 2.1}), At({2.1, -2.1}));
    Click({0, 2});  // takes node 2 out again

    m_app.RunCommand(ID_VIEW_ZOOM_WINDOW);
    Drag(At({1, 1}), At({2.1, -1}));
    // The band runs from y = 1 to y = -1, so the view is 2 high, give or take the rounding to
    // pixels.
    EXPECT_NEAR(View().GetViewport().GetWindow().Height(), 2, 0.02);
    EXPECT_EQ(View().GetCursor(), KWCursor::kPick);

    // The selection was 1, 3, 4 before the zoom; this click takes node 1 out again, and the right
    // button ends the pick with 3 and 4.
    Click({2, 0});
    Click({1.5, 0}, Qt::RightButton);
    EXPECT_THAT(Document().pickedNodes, ElementsAre(3, 4));
    EXPECT_EQ(View().GetCurrentAction(), nullptr);
    EXPECT_EQ(View().GetCursor(), KWCursor::kArrow);
}

TEST_F(Views, EscapeOrLeavingTheViewCancelsAPickAndEnterEndsIt) {
    // Kept by reference, because after ID_WINDOW_NEW the helper View() gives the new view instead.
    CKWView& view = View();
    const std::function<void()> cancellations[] = {[&] { QTest::keyClick(Window(), Qt::Key_Escape); },
                                                   [&] { m_app.RunCommand(ID_WINDOW_NEW); }};
    for (const auto& cancel : cancellations) {
        m_app.RunCommand(ID_SAMPLE_PICK);
        // Starting the pick on top of itself checks that one cancel leaves no earlier pick behind.
        m_app.RunCommand(ID_SAMPLE_PICK);
        Click({2, 0});
        cancel();
        EXPECT_EQ(view.GetCurrentAction(), nullptr);
        EXPECT_THAT(Document().GetSelected(), IsEmpty());
    }
    m_app.RunCommand(ID_SAMPLE_PICK);
    Click({0, -2});
    QTest::keyClick(Window(), Qt::Key_Return);
    // Node 4 alone shows that the cancelled picks of node 1 recorded nothing.
    EXPECT_THAT(Document().pickedNodes, ElementsAre(4));
}

TEST_F(Views, PropertiesWithoutASelectionAsksForOne) {
    m_app.RunCommand(ID_OBJECT_PROPERTIES);
    // At angle 0.8 the click meets the circle between nodes 1 and 2.
    Click(Polar({}, 2, 0.8));
    const DialogScript sheet([](DialogDriver& dialog) {
        dialog.Type(IDC_OBJECT_NAME, "衬砌");
        dialog.Ok();
    });
    QTest::keyClick(Window(), Qt::Key_Return);
    QApplication::processEvents();
    // The circle is the front object because the ring command adds it before the nodes.
    EXPECT_EQ(Document().GetObjects().front()->GetName(), "衬砌");
}

}  // namespace
