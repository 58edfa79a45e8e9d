#include "eval/constants.h"

#include "numeric/casefolding.h"

namespace dalvino {

bool Constants::Add(std::u16string_view name, std::u16string_view value)
{
    if (Contains(name))
        return false;
    entries_.push_back({std::u16string(name), std::u16string(value)});
    return true;
}

std::optional<std::u16string_view> Constants::Find(std::u16string_view name) const
{
    for (const Entry &entry : entries_) {
        // Names of other lengths never fold alike; most lookups end there.
        if (name.size() == entry.name.size() && EqualIgnoringCase(name, entry.name))
            return std::u16string_view(entry.value);
    }
    return std::nullopt;
}

} // namespace dalvino
