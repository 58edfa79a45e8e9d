#pragma once

#include <QIODevice>
#include <QString>

namespace dalvino::cli {

// Writes the text and a line feed, in UTF-8, as soon as it is known: a
// script reading the other end of a pipe gets each answer in turn.
void WriteLine(QIODevice &device, const QString &text);

} // namespace dalvino::cli
