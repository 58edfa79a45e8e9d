#include "eval/constants.h"

#include "numeric/casefolding.h"

namespace dalvino {

namespace {

char16_t FirstUnit(std::u16string_view name)
{
    return name.empty() ? 0 : AsciiFolded(name.front());
}

// Names that begin with different ASCII units after folding never fold
// alike; a unit beyond ASCII may fold to an ASCII one (the Kelvin sign to k).
bool MayFoldAlike(char16_t a, char16_t b)
{
    return a == b || a >= 0x80 || b >= 0x80;
}

} // namespace

bool Constants::Add(std::u16string_view name, std::u16string_view value)
{
    if (Contains(name))
        return false;
    entries_.push_back({std::u16string(name), std::u16string(value), FirstUnit(name)});
    return true;
}

std::optional<std::u16string_view> Constants::Find(std::u16string_view name) const
{
    const char16_t first = FirstUnit(name);
    for (const Entry &entry : entries_) {
        // Names of other lengths never fold alike; most lookups end there
        // or at the first unit.
        if (name.size() == entry.name.size() && MayFoldAlike(first, entry.firstUnit)
            && EqualIgnoringCase(name, entry.name))
            return std::u16string_view(entry.value);
    }
    return std::nullopt;
}

} // namespace dalvino
