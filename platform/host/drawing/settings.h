#pragma once

#include "platform/host/drawing/color.h"
#include "platform/host/drawing/geometry.h"

class QPainter;

/// How numbers are shown.
struct tagKWUNITINFO {
    static constexpr int kMaxDigits = 8;

    int digits = 1;  ///< decimals of the numbers in labels, 0 to kMaxDigits
};

/// Sizes of the boundary symbols; lengths are in drawing units.
struct tagKWSIZEINFO {
    double unitLoad = 1.0;    ///< arrow length of the document's greatest load; the others are to scale
    double arrowHead = 0.02;  ///< half the width of an arrow's head
    double spring = 0.1;      ///< width of a spring's coil
    double spacing = 1.0;     ///< factor on the distance between the symbols of a distributed force or spring
    double constraint = 0.1;  ///< half the width of a support
};

struct tagKWCOLORINFO {
    COLORREF background = kWhite;
    COLORREF selected = RGB(0, 110, 255);
    COLORREF highlighted = RGB(0, 155, 185);
};

/// The limits of a drawing.
using tagKWWINDOWRECT = KWRect;

/// The part of the drawing plane that a window, a picture or a page shows. Pixels are those of an ordinary
/// screen, counted from the top left corner; both axes have one scale, so circles stay round.
struct KWViewport {
    KWPoint center;
    double pixelSize = 0.01;  ///< drawing units to a pixel
    int width = 800;
    int height = 600;
    double deviceScale = 1;  ///< device dots to a pixel: more than 1 on a dense screen and in print

    KWPoint ToPixel(KWPoint point) const {
        return {width / 2.0 + (point.x - center.x) / pixelSize, height / 2.0 - (point.y - center.y) / pixelSize};
    }
    KWPoint FromPixel(KWPoint pixel) const {
        return center + KWPoint{pixel.x - width / 2.0, height / 2.0 - pixel.y} * pixelSize;
    }
    KWRect GetWindow() const { return KWRect::Spanning(FromPixel({0, 0}), FromPixel({1.0 * width, 1.0 * height})); }
};

/// All that an object needs to know to draw itself. `CKWDoc::GetDrawSetting` makes one.
struct tagKWDRAWSETTING {
    tagKWUNITINFO unit;
    tagKWSIZEINFO size;
    tagKWCOLORINFO color;
    double greatestLoad = 1;  ///< the load whose arrow is `size.unitLoad` long
    KWViewport viewport;
    bool showSelection = true;    ///< whether selected and highlighted objects stand out
    QPainter* painter = nullptr;  ///< the device of `GDI_Draw`, its origin at the viewport's top left corner
};
