#include <chrono>

#include <GL/gl.h>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/host/drawing/gl.h"
#include "platform/host/drawing/gl_canvas.h"
#include "platform/host/drawing/measure.h"
#include "platform/host/drawing/painter_canvas.h"
#include "platform/host/drawing/text_font.h"
#include "tests/platform/host/sample_drawing.h"

namespace {

/// The bounds of the dots that are not white.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 224) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QImage Print(tagKWDRAWSETTING setting, const std::function<void(const tagKWDRAWSETTING&)>& draw) {
    QImage image(QSize(setting.viewport.width, setting.viewport.height) * setting.viewport.deviceScale,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setting.painter = &painter;
    draw(setting);
    return image;
}

void ExpectSamePlace(const QRect& a, const QRect& b, int dots) {
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(a.left(), b.left(), dots);
    EXPECT_NEAR(a.top(), b.top(), dots);
    EXPECT_NEAR(a.right(), b.right(), dots);
    EXPECT_NEAR(a.bottom(), b.bottom(), dots);
}

TEST(Rendering, EveryObjectShowsInTheSamePlaceOnScreenAndOnPaper) {
    CQZNMDoc document;
    AddOneOfEachKind(document);
    const tagKWDRAWSETTING setting = document.GetDrawSetting({{3.5, 2.5}, 0.02, 400, 300, 2});
    for (CKWDrwGeneral* object : document.GetObjects()) {
        SCOPED_TRACE(object->GetDisplayName());
        const QRect screen = Ink(KWGL_RenderImage(setting, [&] { object->Draw(setting); }));
        ExpectSamePlace(screen, Ink(Print(setting, [&](const auto& onPaper) { object->GDI_Draw(onPaper); })), 8);
    }
}

TEST(Rendering, ACircleIsRoundInAWideWindowAndShowsEvenWhenWhite) {
    CKWCircle circle({1, 2}, 1);
    circle.SetColor(kWhite);
    const tagKWDRAWSETTING setting{.viewport = {{0, 2}, 0.01, 600, 300}};
    ExpectSamePlace(Ink(KWGL_RenderImage(setting, [&] { circle.Draw(setting); })), {300, 50, 200, 200}, 1);
}

TEST(Rendering, AFittedDiagramShowsItsLabelsWholeAlsoFromADisplayListAtPrintSize) {
    const auto describe = [](CKWCanvas& canvas) {
        canvas.SetPen({});
        canvas.Line({0, 0}, {4, 0});
        canvas.Label({4.5, 0}, "弯矩 -1234.5");
    };
    CKWBoundsCanvas bounds({.viewport = {.width = 400, .height = 100}});
    describe(bounds);
    tagKWDRAWSETTING setting{.viewport = bounds.Fit(20)};

    CKWDisplayList list;
    for (const int scale : {1, 1, 3}) {
        setting.viewport.deviceScale = scale;
        CKWGLCanvas canvas(setting);
        const QRect ink = Ink(KWGL_RenderImage(setting, [&] { list.Draw([&] { describe(canvas); }); }));
        // The last six pixels before the margin are the white behind the label.
        ExpectSamePlace(ink, {20 * scale, 43 * scale, 354 * scale, 14 * scale}, 2 * scale);
        const QImage printed = Print(setting, [&](const auto& onPaper) {
            CKWPainterCanvas paper(onPaper);
            describe(paper);
        });
        ExpectSamePlace(ink, Ink(printed), scale);
    }
}

TEST(Rendering, ALineBreakStartsANewLineOnScreenAndOnPaperAndIsASpaceAmongTheFacts) {
    // An imported "C30\P1.25" must not read as the number 301.25. Multi-line texts of drawings put one base line
    // five thirds of the height below the one before.
    const auto textAt = [](const char* text, KWPoint position) {
        CKWSimpleText object;
        object.SetText(text);
        object.SetPosition(position);
        object.SetHeight(0.4);
        return object;
    };
    const tagKWDRAWSETTING setting{.viewport = {{2, 1.5}, 0.01, 400, 300, 2}};
    CKWSimpleText both = textAt("C30\n1.25", {1, 2});
    CKWSimpleText first = textAt("C30", {1, 2});
    CKWSimpleText second = textAt("1.25", {1, 2 - 0.4 * 5 / 3});
    const auto onScreen = [&](std::initializer_list<CKWSimpleText*> texts) {
        return Ink(KWGL_RenderImage(setting, [&] {
            for (CKWSimpleText* text : texts) text->Draw(setting);
        }));
    };
    const auto onPaper = [&](std::initializer_list<CKWSimpleText*> texts) {
        return Ink(Print(setting, [&](const auto& paper) {
            for (CKWSimpleText* text : texts) text->GDI_Draw(paper);
        }));
    };
    ExpectSamePlace(onScreen({&both}), onScreen({&first, &second}), 1);
    ExpectSamePlace(onPaper({&both}), onPaper({&first, &second}), 1);
    EXPECT_GT(onScreen({&both}).height(), 2 * onScreen({&first}).height());

    const KWRect bounds = both.GetBounding(setting);
    EXPECT_LE(bounds.ymin, second.GetBounding(setting).ymin);
    EXPECT_GE(bounds.ymax, first.GetBounding(setting).ymax);
    EXPECT_EQ(both.GetProperties().front().value, "C30 1.25");
    EXPECT_EQ(both.GetText(), "C30\n1.25");
}

TEST(Rendering, ATextOfManyLinesIsBoundedAndDrawnInTheTimeAndMemoryOfItsBytesOnOneLine) {
    // When each of these 20,000 lines held a copy of the whole text, their 40 kB took 800 MB at every draw.
    const auto repeated = [](std::string_view piece) {
        KWText text{.height = 0.1};
        for (int i = 0; i < 20'000; ++i) text.text += piece;
        return text;
    };
    const KWText oneLine = repeated("AA");
    const KWText lines = repeated("A\n");

    // A line may take the bytes of a text of its own, some sixty times its one letter, but not those of the text
    // that it was cut from.
    const auto bytesHeld = [](const KWText& text) {
        double bytes = 0;
        for (const KWText& line : text.SplitLines()) {
            bytes += sizeof line + line.text.capacity() + line.fontName.capacity();
        }
        return bytes;
    };
    EXPECT_LT(bytesHeld(lines), 100 * bytesHeld(oneLine));

    // Fitted into the view as after an import, picked, shown and printed.
    const auto secondsToShow = [](const KWText& text) {
        const auto start = std::chrono::steady_clock::now();
        CKWBoundsCanvas bounds({.viewport = {.width = 400, .height = 300}});
        bounds.Text(text);
        const tagKWDRAWSETTING setting{.viewport = bounds.Fit()};
        CKWPickCanvas(setting, {}).Text(text);
        KWGL_RenderImage(setting, [&] { CKWGLCanvas(setting).Text(text); });
        Print(setting, [&](const auto& paper) { CKWPainterCanvas(paper).Text(text); });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The text on one line goes first, and bears the first use of the fonts and of OpenGL. Each line is drawn on its
    // own, at some five times the cost of its letter on one line; the copies took a hundred times.
    const double oneLineSeconds = secondsToShow(oneLine);
    EXPECT_LT(secondsToShow(lines), 20 * oneLineSeconds);
}

/// How much two pictures differ within `room`, as a share of the ink of the first there.
double Difference(const QImage& a, const QImage& b, const QRect& room) {
    double ink = 0;
    double difference = 0;
    for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x) {
            ink += 255 - qGray(a.pixel(x, y));
            difference += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
    }
    return ink > 0 ? difference / ink : 1;
}

TEST(Rendering, ALongLineIsDrawnSharpAndWholeWhereverTheWindowShowsIt) {
    // A window on a line of capitals 29 pixels high, as after ten wheel notches on a line of 200; where it shows the
    // line, that looks as the line's own four characters there do alone. The font of a line was once at most
    // 2048 / (characters + 1) dots large, which blurred the one line and left the right end of the other out.
    constexpr int kPixels = 29;
    const auto capitals = [](int count) {
        return KWText{.text = std::string(count, 'H'), .fontName = "Liberation Sans", .height = 1};
    };
    const struct {
        int characters;
        int shownFrom;  ///< the first of the four characters in the window
    } cases[] = {{200, 0}, {5'000, 4'996}, {5'000, 2'500}};
    for (const auto& [characters, shownFrom] : cases) {
        SCOPED_TRACE(testing::Message() << characters << " from " << shownFrom);
        const KWText line = capitals(characters);
        const double pixelSize = line.height / kPixels;
        // The canvas lays the line out at its font's size in dots, and where the four stand follows from its advance.
        const int fontDots = static_cast<int>(std::ceil(line.height / pixelSize / kCapitalShare));
        const double advance =
            QFontMetricsF(GetTextFont(line, fontDots)).horizontalAdvance("H") * line.height / kCapitalShare / fontDots;
        KWText four = capitals(4);
        four.position = {shownFrom * advance, 0};

        const tagKWDRAWSETTING setting{.viewport = {four.position + KWPoint{2, 0.5}, pixelSize, 300, 80}};
        const auto shown = [&](const KWText& text) {
            return KWGL_RenderImage(setting, [&] {
                CKWGLCanvas canvas(setting);
                canvas.SetPen({});
                canvas.Text(text);
            });
        };
        const QImage alone = shown(four);
        const QImage inLine = shown(line);
        const QRect room = Ink(alone);
        ASSERT_GE(room.height(), kPixels);
        ExpectSamePlace(Ink(inLine.copy(room)), {0, 0, room.width(), room.height()}, 1);
        EXPECT_LT(Difference(alone, inLine, room), 0.1);
    }
}

TEST(Rendering, ALabelThatWouldCoverAnotherWaitsForACloserLook) {
    const auto picture = [](double pixelSize, bool withSecond) {
        const tagKWDRAWSETTING setting{.viewport = {{0, 0}, pixelSize, 400, 100}};
        return KWGL_RenderImage(setting, [&] {
            CKWGLCanvas canvas(setting);
            canvas.SetPen({});
            canvas.Label({0, 0}, "-36.2");
            if (withSecond) canvas.Label({-0.1, 0}, "35.5");
        });
    };
    EXPECT_EQ(picture(0.01, true), picture(0.01, false));
    EXPECT_NE(picture(0.001, true), picture(0.001, false));
}

TEST(Rendering, ADisplayListIsCompiledOnceAndDeletedAtTheNextFrame) {
    CKWDisplayList list;
    int compilations = 0;
    GLint name = 0;
    for (int frame = 0; frame < 2; ++frame) {
        KWGL_RenderImage({}, [&] {
            list.Draw([&] {
                ++compilations;
                glGetIntegerv(GL_LIST_INDEX, &name);
            });
            EXPECT_TRUE(glIsList(name));
        });
    }
    EXPECT_EQ(compilations, 1);

    list.Reset();  // No context is current here.
    KWGL_RenderImage({}, [&] { EXPECT_FALSE(glIsList(name)); });
}

}  // namespace
