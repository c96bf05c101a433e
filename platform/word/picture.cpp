/*
 * Turns a picture file into PNG bytes with a size in points. `LoadPicture` decodes the file, has
 * `Cropped` cut or pad the pixels, and then derives the shown size from the pixels that remain. A
 * failure at any of these steps throws an `Error`.
 */
#include "platform/word/picture.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "platform/foundation/text.h"
#include "platform/word/page.h"

namespace word {
namespace {

constexpr double kPointsPerMetre = 72 / 0.0254;

/// A picture leaves room on its page for a caption.
constexpr int kMaxPictureHeight = kTextHeight * 9 / 10;

/// Readers ignore the cropping that RTF can ask for, so the pixels themselves are cut.
QImage Cropped(const QImage& image, const Crop& crop, double pixelsPerPointX, double pixelsPerPointY) {
    const double left = std::round(crop.left * pixelsPerPointX);
    const double top = std::round(crop.top * pixelsPerPointY);
    const double width = image.width() - left - std::round(crop.right * pixelsPerPointX);
    const double height = image.height() - top - std::round(crop.bottom * pixelsPerPointY);
    const double limit = 32767;
    // The test is made on doubles, before the casts to int, which are undefined for values out of
    // range. Written as a negation, it also refuses NaN.
    if (!(width >= 1 && width <= limit && height >= 1 && height <= limit && std::abs(left) <= limit &&
          std::abs(top) <= limit))
        throw Error("图片的裁剪量超出范围。");

    QImage result(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    result.fill(Qt::white);
    // A negative `left` or `top` moves the image inwards and leaves the white fill as a border.
    QPainter(&result).drawImage(-static_cast<int>(left), -static_cast<int>(top), image);
    return result;
}

std::string EncodePng(const QImage& image) {
    QBuffer buffer;
    if (!image.save(&buffer, "PNG")) throw Error("图片无法写入文档。");
    return buffer.data().toStdString();
}

}  // namespace

Picture LoadPicture(const std::string& path, const Crop& crop) {
    QImageReader reader(QString::fromStdString(path));
    const QImage original = reader.read();
    if (original.isNull()) throw Error(Format("无法读取图片“%s”：%s", path, reader.errorString().toStdString()));

    const double pixelsPerPointX = original.dotsPerMeterX() / kPointsPerMetre;
    const double pixelsPerPointY = original.dotsPerMeterY() / kPointsPerMetre;
    const QImage image = Cropped(original, crop, pixelsPerPointX, pixelsPerPointY);

    const double width = image.width() / pixelsPerPointX;
    const double height = image.height() / pixelsPerPointY;
    // One factor for both sides keeps the proportions, and the 1.0 prevents enlargement. A picture
    // 830.6 points wide and 300 high gets 0.5, because the text is 415.3 points wide.
    const double scale = std::min({1.0, Points(kTextWidth) / width, Points(kMaxPictureHeight) / height});
    return {EncodePng(image), image.width(), image.height(), static_cast<float>(width * scale),
            static_cast<float>(height * scale)};
}

}  // namespace word
