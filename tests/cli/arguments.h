#pragma once

// Argument lists written in the tests as Qt's string lists, handed to the
// command line as the texts it reads.

#include <QStringList>

#include <string>
#include <vector>

namespace dalvino::cli::test {

inline std::vector<std::u16string> Arguments(const QStringList &arguments)
{
    std::vector<std::u16string> texts;
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdU16String());
    return texts;
}

} // namespace dalvino::cli::test
