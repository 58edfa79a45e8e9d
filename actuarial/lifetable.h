#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dalvino {

// The last age with lives, the upper end of every sum over the table.
inline constexpr std::int16_t OMEGA = 106;
// One plus the interest rate of 4.25 %.
inline constexpr double INTEREST_FACTOR = 1.0425;

// The survivors column l_x of the mortality table PM 60/64, radix 10 000,
// ages 0 to 107. Every read and write tests its index first.
class LifeTable {
public:
    static constexpr std::int32_t kSize = 108;

    // l_x; the subscript-out-of-range error outside 0 to 107.
    double At(std::int32_t age) const
    {
        CheckIndex(age);
        return lx_[static_cast<std::size_t>(age)];
    }
    void Store(std::int32_t age, double value);
    // Whether the table holds the built-in text's values and nothing else,
    // so that the columns formed once for that text may stand for it.
    bool HoldsBuiltinTable() const { return holdsBuiltin_; }
    // The bounds test alone.
    static void CheckIndex(std::int32_t age)
    {
        if (age < 0 || age >= kSize) [[unlikely]]
            RaiseOutOfRange();
    }

private:
    [[noreturn]] static void RaiseOutOfRange();

    std::array<double, kSize> lx_{};
    bool holdsBuiltin_ = false;
    friend void LoadLifeTable(LifeTable &table);
};

// The built-in life-table text: 108 fields, each ended by "!", with the
// comma as decimal mark.
std::u16string_view BuiltinLifeTableText();

// Fills the table from a life-table text, field by field; the comma is its
// decimal mark whatever the regional settings.
void LoadLifeTable(LifeTable &table, std::u16string_view text);
void LoadLifeTable(LifeTable &table);

} // namespace dalvino
