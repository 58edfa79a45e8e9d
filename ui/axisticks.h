#pragma once

#include "numeric/regionalmarks.h"

#include <QLocale>

namespace dalvino {

// The smallest of 1, 2 and 5 times a power of ten that is at least `rough`
// (which must be positive): the distance between two labelled ticks.
double NiceStep(double rough);

// A locale that writes numbers with the regional marks, grouping included:
// the system's where its marks are these, else one of a language that uses
// them.
QLocale LocaleWithMarks(RegionalMarks marks);

// The label format of the value axes: plain numbers up to the 15 digits the
// calculator shows, beyond that an exponent.
inline constexpr char kValueLabelFormat[] = "%.15g";

} // namespace dalvino
