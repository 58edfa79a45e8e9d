#pragma once

// The life table that --life-table names by its file: a regular file of
// bounded size, parsed whole by the core, or refused in the user's words,
// as the window refuses it.

#include "actuarial/lifetable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dalvino::cli {

// A life table has at most 200 ages; no honest file of them comes near.
inline constexpr std::int64_t kMostLifeTableFileBytes = 64 * 1024;

struct LifeTableOption {
    std::optional<LifeTable> table;
    std::u16string refusal; // why there is no table, naming the file
};

// The table in the file at `path`, named after the file without its suffix.
LifeTableOption ReadLifeTableOption(std::u16string_view path);

} // namespace dalvino::cli
