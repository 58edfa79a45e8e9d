#include "actuarial/lifetable.h"

#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/integers.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace dalvino {

LifeTable::LifeTable() : lx_(std::size_t(kSize), 0.0) {}

LifeTable::LifeTable(std::u16string name, std::int16_t firstAge, std::vector<double> lives)
    : name_(std::move(name)), firstAge_(firstAge), lx_(std::move(lives))
{
    assert(!lx_.empty() && firstAge_ >= 0 && firstAge_ + std::int32_t(lx_.size()) <= 32767);
    lx_.push_back(0.0);
}

void LifeTable::Store(std::int32_t age, double value)
{
    CheckIndex(age);
    lx_[IndexOf(age)] = value;
    holdsBuiltin_ = false;
}

void LifeTable::RaiseOutOfRange()
{
    RaiseStandard(ErrorNumber::SubscriptOutOfRange);
}

void LoadLifeTable(LifeTable &table, std::u16string_view text)
{
    // The table text always writes its decimals with a comma and groups no
    // digits, so it reads alike under any regional settings.
    constexpr RegionalMarks kTableMarks{u',', 0};

    // A length beyond the Int32 range is beyond the Int16 range as well.
    const std::int16_t length = ValueOrRaise(ToInt16(static_cast<std::int32_t>(
        std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max()))));

    std::int16_t age = 0;
    std::size_t fieldStart = 0;
    for (std::int16_t position = 1; position <= length; position = ValueOrRaise(AddInt16(position, 1))) {
        const auto index = std::size_t(position - 1);
        if (text[index] != u'!')
            continue;
        // The age is tested before its field is read, so a surplus field
        // fails whatever it holds.
        table.CheckIndex(age);
        table.Store(age, NumberFromText(text.substr(fieldStart, index - fieldStart), kTableMarks));
        age = ValueOrRaise(AddInt16(age, 1));
        fieldStart = index + 1;
    }
    // Whatever follows the last "!" is no field and is never read.
}

void LoadLifeTable(LifeTable &table)
{
    LoadLifeTable(table, BuiltinLifeTableText());
    table.name_ = u"PM 60/64";
    table.holdsBuiltin_ = true;
}

} // namespace dalvino
