#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dalvino {

// The user's named constants: name to value text. Names are compared by
// Unicode case folding, so "σας" and "ΣΑΣ" are one name. The value stays
// text until an expression uses it.
class Constants {
public:
    struct Entry {
        std::u16string name;
        std::u16string value;
        // The name's first unit, folded when it is ASCII: a look-up passes
        // over most names by it, without comparing them whole.
        char16_t firstUnit = 0;
    };

    void Clear() { entries_.clear(); }
    // Adds the entry unless the name is already present; returns whether it was added.
    bool Add(std::u16string_view name, std::u16string_view value);
    std::optional<std::u16string_view> Find(std::u16string_view name) const;
    bool Contains(std::u16string_view name) const { return Find(name).has_value(); }

    const std::vector<Entry> &entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

} // namespace dalvino
