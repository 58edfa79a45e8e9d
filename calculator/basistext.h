#pragma once

// The technical basis as the user names it and reads it: a rate typed as a
// percentage, a basis made of a table and a rate, and the short text that
// names a basis in the window, the log and the history.

#include "actuarial/basis.h"
#include "actuarial/interestrate.h"
#include "actuarial/lifetable.h"
#include "numeric/regionalmarks.h"

#include <memory>
#include <string>
#include <string_view>

namespace dalvino {

// The rate of a percentage typed in the regional marks ("3", "4,25", "0",
// "-0,5"), with spaces around it and a "%" after it allowed. A text that is
// no number, or a number out of range, is refused with the message that
// says what is allowed.
RateReading RateFromText(std::u16string_view text, RegionalMarks marks);

// The percentage as the user types it back: "3", "4,25" with Greek marks.
std::u16string PercentText(const InterestRate &rate, RegionalMarks marks);

// "3 %, PM 60/64": the rate and the table's name.
std::u16string BasisText(const Basis &basis, RegionalMarks marks);

// The basis of the table at the rate. The built-in table at 4.25 % is the
// default basis itself, so its columns are never formed a second time and
// it stays unnamed everywhere.
std::shared_ptr<const Basis> BasisOf(LifeTable table, InterestRate rate);

} // namespace dalvino
