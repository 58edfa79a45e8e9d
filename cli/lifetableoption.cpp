#include "cli/lifetableoption.h"

#include "actuarial/lifetablefile.h"
#include "cli/messages.h"
#include "cli/regularfile.h"
#include "cli/utf8text.h"

namespace dalvino::cli {

namespace {

// The file's name without its folder and without what follows its last dot,
// or the whole name when nothing is left before the dot.
std::u16string TableName(std::u16string_view path)
{
    const std::size_t slash = path.rfind(u'/');
    const std::u16string_view file = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind(u'.');
    if (dot == std::u16string_view::npos || dot == 0)
        return std::u16string(file);
    return std::u16string(file.substr(0, dot));
}

} // namespace

LifeTableOption ReadLifeTableOption(std::u16string_view path)
{
    const RegularFileRead read = ReadWholeRegularFile(ToUtf8(path), kMostLifeTableFileBytes);
    switch (read.outcome) {
    case RegularFileRead::Outcome::Missing:
        return {std::nullopt, messages::LifeTableFileMissing(path)};
    case RegularFileRead::Outcome::Refused:
        return {std::nullopt, messages::LifeTableFileNotRegular(path)};
    case RegularFileRead::Outcome::Read:
        break;
    }
    const std::u16string name = TableName(path);
    LifeTableReading reading = ReadLifeTableFile(read.bytes, name);
    if (!reading.table)
        return {std::nullopt, messages::LifeTableRefused(name, reading.refusal)};
    return {std::move(reading.table), {}};
}

} // namespace dalvino::cli
