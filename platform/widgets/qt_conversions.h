#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QStringList>

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

inline QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(ToQt(text));
    return list;
}

/// From and to a colour packed as 0x00BBGGRR.
inline QColor ToQColor(std::uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
inline std::uint32_t ToPackedColor(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

/// The object name by which the widget of a control is found.
inline QString ControlName(int id) { return QString::number(id); }
