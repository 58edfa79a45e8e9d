#include "eval/constants.h"

namespace dalvino {

bool Constants::Add(const QString &name, const QString &value)
{
    if (Contains(name))
        return false;
    entries_.push_back({name, value});
    return true;
}

std::optional<QStringView> Constants::Find(QStringView name) const
{
    for (const Entry &entry : entries_) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return QStringView(entry.value);
    }
    return std::nullopt;
}

} // namespace dalvino
