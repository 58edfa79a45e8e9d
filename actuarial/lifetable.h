#pragma once

#include "numeric/checked.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dalvino {

// The last age with lives of the built-in table, PM 60/64.
inline constexpr std::int16_t OMEGA = 106;

// A survivors column l_x from a first age to the last age with lives, ω,
// and one entry more: the age ω + 1, which has no lives. Every read and
// write tests its age first, against the ages the table holds.
class LifeTable {
public:
    // The built-in table's ages, 0 to 107.
    static constexpr std::int32_t kSize = OMEGA + 2;

    // The built-in table's ages, every entry 0 until it is loaded.
    LifeTable();
    // The lives at the ages firstAge, firstAge + 1, …; the last of them is ω
    // and the age after it is given no lives. At least one age, and ω + 1
    // within the Int16 range, so that every age a sum reaches is an Int16.
    LifeTable(std::u16string name, std::int16_t firstAge, std::vector<double> lives);

    // l_x; the subscript-out-of-range error outside the table's ages.
    Checked<double> Lives(std::int32_t age) const
    {
        if (!HoldsAge(age)) [[unlikely]]
            return Failure{ErrorNumber::SubscriptOutOfRange};
        return {lx_[IndexOf(age)]};
    }
    // The same, raising the error.
    double At(std::int32_t age) const { return ValueOrRaise(Lives(age)); }
    void Store(std::int32_t age, double value);
    // Whether the table holds the built-in text's values and nothing else,
    // so that the columns formed once for that text may stand for it.
    bool HoldsBuiltinTable() const { return holdsBuiltin_; }
    // The bounds test alone: whether the age is one of the table's, or the
    // error raised when it is not.
    bool HoldsAge(std::int32_t age) const { return IndexOf(age) < lx_.size(); }
    void CheckIndex(std::int32_t age) const
    {
        if (!HoldsAge(age)) [[unlikely]]
            RaiseOutOfRange();
    }

    std::int16_t FirstAge() const { return firstAge_; }
    // ω, the last age with lives and the upper end of every sum.
    std::int16_t Omega() const { return static_cast<std::int16_t>(firstAge_ + std::int32_t(lx_.size()) - 2); }
    const std::u16string &Name() const { return name_; }

private:
    // An age below the first wraps to a large index, so one comparison
    // tests both ends.
    std::size_t IndexOf(std::int32_t age) const
    {
        return std::size_t(std::uint32_t(age) - std::uint32_t(firstAge_));
    }
    [[noreturn]] static void RaiseOutOfRange();

    std::u16string name_;
    std::int16_t firstAge_ = 0;
    std::vector<double> lx_;
    bool holdsBuiltin_ = false;
    friend void LoadLifeTable(LifeTable &table);
};

// The built-in life-table text: 108 fields, each ended by "!", with the
// comma as decimal mark.
std::u16string_view BuiltinLifeTableText();

// Fills the table from a life-table text, field by field; the comma is its
// decimal mark whatever the regional settings.
void LoadLifeTable(LifeTable &table, std::u16string_view text);
// The built-in table, PM 60/64, radix 10 000.
void LoadLifeTable(LifeTable &table);

} // namespace dalvino
