/*
 * Builds the header and footer record and the watermark record from separate values, moving the
 * strings in and copying a font or paragraph record over the default where one is given.
 */
#include "reportwriter/styles.h"

#include <utility>

HeaderFooterStyle::HeaderFooterStyle(CString headerPictureFile, CString footerPictureFile, CString text,
                                     const FontStyle* textFont, const ParagraphFormat* header,
                                     const ParagraphFormat* footer)
    : headerText(std::move(text)),
      headerPicture(std::move(headerPictureFile)),
      footerPicture(std::move(footerPictureFile)) {
    // The font names are copied as pointers, so their text still belongs to the caller.
    if (textFont) font = *textFont;
    if (header) headerPara = *header;
    if (footer) footerPara = *footer;
}

WaterMarkStyle::WaterMarkStyle(CString lines, const FontStyle* textFont, float degrees, float fillTransparency, float x,
                               float y)
    : text(std::move(lines)), rotation(degrees), transparency(fillTransparency), left(x), top(y) {
    if (textFont) font = *textFont;
}
