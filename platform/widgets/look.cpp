#include "platform/widgets/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>

namespace {

/// A white sign on a disc.
QIcon MessageIcon(QColor color, QChar sign) {
    constexpr int kSize = 128;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(picture.rect());

    QFont font("Liberation Sans", -1, QFont::Bold);
    font.setPixelSize(kSize * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    painter.end();
    return picture;
}

/// The desktop's style, with message boxes that match the program's own dialogs and icons.
class Style : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation: return MessageIcon({31, 111, 208}, 'i');
        case SP_MessageBoxQuestion: return MessageIcon({31, 111, 208}, '?');
        case SP_MessageBoxWarning: return MessageIcon({232, 154, 12}, '!');
        case SP_MessageBoxCritical: return MessageIcon({208, 56, 43}, '!');
        default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

}  // namespace

void ApplyLookAndLanguage() {
    QApplication::setStyle(new Style);

    // Named, because outside a Chinese locale the fallback font has the Japanese shapes of the characters.
    QFont font = QApplication::font();
    font.setFamilies({"Noto Sans CJK SC", font.family()});
    font.setPointSizeF(std::max(font.pointSizeF(), 10.0));
    QApplication::setFont(font);

    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}
