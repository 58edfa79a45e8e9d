#pragma once

#include "numeric/checked.h"
#include "numeric/integers.h"
#include "numeric/regionalmarks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dalvino {

// Conversions between numbers and texts. Each raises a CalcError, or fails
// with one as a value, where noted.

// A whole text as one number: blanks around it, an optional sign, integer
// digits among which grouping marks are skipped, an optional decimal mark with
// fraction digits, an optional exponent. Raises the type-mismatch error for a
// text of any other form, the overflow error beyond the range of a double.
double NumberFromText(std::u16string_view text, RegionalMarks marks);

// The same reading with its failure as a value: the error NumberFromText
// would raise, or the value. For the evaluation, and for a caller that puts
// a description of its own on a text that is no number.
using NumberRead = Checked<double>;
NumberRead ReadNumber(std::u16string_view text, RegionalMarks marks);

// The number rounded to 15 significant digits, written plainly or in exponent
// form with the regional decimal mark and never a grouping mark.
std::u16string TextFromNumber(double value, RegionalMarks marks);

// The longest leading number of the text, full stop as decimal mark, no
// grouping; 0 when the text does not begin with a number. Fails with the
// overflow error beyond the range of a double.
NumberRead LeadingValue(std::u16string_view text);

// The value as TextFromNumber writes it and NumberFromText reads it back, when
// that is an integer; nothing otherwise. So a value that misses an integer
// only below its 15th digit counts as that integer. Raises the overflow error
// outside the Int32 range.
std::optional<double> WrittenInteger(double value, RegionalMarks marks);

// The same with the overflow error as a value: the integer or nothing, or
// the error.
using WrittenIntegerRead = Checked<std::optional<double>>;
WrittenIntegerRead ReadWrittenInteger(double value, RegionalMarks marks);

// The display form: a number as TextFromNumber writes it, a text unchanged.
std::u16string GeneralFormat(double value, RegionalMarks marks);
std::u16string GeneralFormat(std::u16string_view text);

} // namespace dalvino
