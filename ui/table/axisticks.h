#pragma once

#include "numeric/regionalmarks.h"

#include <QLocale>
#include <QPointF>

class QChart;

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

// The value range that shows values from low to high whole: for a
// logarithmic axis from a power of ten to a higher one, else from and to
// round values a little outside them, with room around a flat line. Without
// any value, a range of one.
QPointF WholeValueRange(double low, double high, bool anyValue, bool logarithmic);

// Labelled ticks on the chart's axes (ages along the bottom, values up the
// side) as close as their labels allow, at round values, so that every label
// stands whole at any size of the window or zoom.
void FitTicks(QChart &chart);

} // namespace dalvino
