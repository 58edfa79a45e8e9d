#include "actuarial/lifetable.h"

#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/integers.h"

#include <algorithm>
#include <limits>

namespace dalvino {

void LifeTable::Store(std::int32_t age, double value)
{
    CheckIndex(age);
    lx_[static_cast<std::size_t>(age)] = value;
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
    const std::int16_t length = ToInt16(static_cast<std::int32_t>(
        std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max())));

    std::int16_t age = 0;
    std::size_t fieldStart = 0;
    for (std::int16_t position = 1; position <= length; position = AddInt16(position, 1)) {
        const auto index = std::size_t(position - 1);
        if (text[index] != u'!')
            continue;
        // The age is tested before its field is read, so a surplus field
        // fails whatever it holds.
        LifeTable::CheckIndex(age);
        table.Store(age, NumberFromText(text.substr(fieldStart, index - fieldStart), kTableMarks));
        age = AddInt16(age, 1);
        fieldStart = index + 1;
    }
    // Whatever follows the last "!" is no field and is never read.
}

void LoadLifeTable(LifeTable &table)
{
    LoadLifeTable(table, BuiltinLifeTableText());
    table.holdsBuiltin_ = true;
}

} // namespace dalvino
