/*
 * Turns a life-table file into a table with its bytes, or a refusal text, converting between Qt's
 * strings and the core's. ReadLifeTableAt does the bounded read and picks the name, then hands
 * both to LifeTableOfText, which also serves bytes already in memory.
 */
#include "cli/lifetablefileread.h"

#include "actuarial/lifetablefile.h"
#include "cli/boundedread.h"
#include "cli/messages.h"
#include "cli/utf16.h"

#include <QFileInfo>

#include <string_view>

namespace dalvino::cli {

using namespace Qt::Literals::StringLiterals;

LifeTableFileRead LifeTableOfText(const QByteArray &text, const QString &name)
{
    LifeTableReading reading =
        ReadLifeTableFile(std::string_view(text.constData(), std::size_t(text.size())), ToStdString(name));
    if (!reading.table)
        return {std::nullopt, {}, ToQString(messages::LifeTableRefused(AsStdView(name), reading.refusal))};
    return {std::move(reading.table), text, {}};
}

LifeTableFileRead ReadLifeTableAt(const QString &path)
{
    const BoundedRead read = ReadRegularFile(path, kMostLifeTableFileBytes);
    switch (read.outcome) {
    case BoundedRead::Outcome::Missing:
        return {std::nullopt, {}, ToQString(messages::LifeTableFileMissing(AsStdView(path)))};
    case BoundedRead::Outcome::Refused:
        return {std::nullopt, {}, ToQString(messages::LifeTableFileNotRegular(AsStdView(path)))};
    case BoundedRead::Outcome::Read:
        break;
    }
    // Only the last suffix goes: "men.2020.csv" gives "men.2020", while ".csv" has an empty base
    // name and keeps its whole name.
    const QFileInfo info(path);
    const QString name = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    return LifeTableOfText(read.bytes, name);
}

} // namespace dalvino::cli
