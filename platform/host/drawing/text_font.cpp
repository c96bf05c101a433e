/*
 * Builds a font sized in pixels, with a CJK family to fall back on for characters the named one
 * lacks.
 */
#include "platform/host/drawing/text_font.h"

#include "platform/widgets/qt_conversions.h"

QFont GetTextFont(const KWText& text, int dots) {
    QFont font(QStringList{ToQt(text.fontName), "Noto Sans CJK SC"});
    font.setPixelSize(dots);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
