#include "platform/widgets/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void ApplyLookAndLanguage() {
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
