// Between the style records and the formats of the document.
#pragma once

#include "platform/word/content.h"
#include "reportwriter/styles.h"

inline constexpr float kPointsPerCm = 28.34675F;

/// An underline or colour code that means nothing is shown in a message and leaves that property as it was.
void ApplyFontStyle(word::Font& font, const FontStyle& style);

/// The size comes back in points. The record keeps its font names, which it could not own.
void ReadFontStyle(const word::Font& font, FontStyle& style);

void ApplyParagraphFormat(word::ParagraphFormat& para, const ParagraphFormat& format);
void ReadParagraphFormat(const word::ParagraphFormat& para, ParagraphFormat& format);

/// A vertical alignment that means nothing is shown in a message and left out.
word::TableFormat ToDocumentFormat(const TableFormat& format);
