#pragma once

// A life table that the user names by its file, read as the command line
// and the window both read it: a regular file of bounded size, parsed whole
// by the core, or refused with a message in the user's words.

#include "actuarial/lifetable.h"
#include "cli/lifetableoption.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace dalvino::cli {

struct LifeTableFileRead {
    std::optional<LifeTable> table;
    QByteArray text;  // the file's bytes, when the table was read
    QString refusal;  // why there is no table, naming the file
};

// The table in the file at path, named after the file without its suffix.
LifeTableFileRead ReadLifeTableAt(const QString &path);

// The table of bytes already read, under the given name; the refusal names
// the table.
LifeTableFileRead LifeTableOfText(const QByteArray &text, const QString &name);

} // namespace dalvino::cli
