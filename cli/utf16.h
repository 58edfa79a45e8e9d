#pragma once

// Texts across the edge between Qt and the core. Both hold UTF-16, so a view
// passes either way without a copy; only an owning string is copied.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace dalvino {

inline std::u16string_view AsStdView(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

inline QStringView AsQtView(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

inline std::u16string ToStdString(QStringView text)
{
    return std::u16string(AsStdView(text));
}

inline QString ToQString(std::u16string_view text)
{
    return AsQtView(text).toString();
}

} // namespace dalvino
