#pragma once

// Lets GoogleTest print Qt texts in its failure messages, and brings the
// conversions between them and the core's UTF-16 texts.

#include "cli/utf16.h"

#include <QString>

#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The core's texts compared with a test's Qt texts, both UTF-16.
inline bool operator==(const std::u16string &core, const QString &expected)
{
    return dalvino::AsQtView(core) == expected;
}
QT_END_NAMESPACE

