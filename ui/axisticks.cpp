/*
 * Picks a round distance between axis ticks and a locale that writes their numbers.
 */
#include "ui/axisticks.h"

#include <cmath>

namespace dalvino {

double NiceStep(double rough)
{
    // The power of ten at or below rough. For 0.3 it is 0.1; 0.1 and 0.2 fall short, so the step
    // is 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double mantissa : {1.0, 2.0, 5.0}) {
        // A hair of tolerance, so that 0.3/3 counts as 0.1.
        if (mantissa * power >= rough * (1 - 1e-12))
            return mantissa * power;
    }
    // For 7 the power is 1 and even 5 falls short, so the step is 10.
    return 10 * power;
}

QLocale LocaleWithMarks(RegionalMarks marks)
{
    const auto hasMarks = [marks](const QLocale &locale) {
        return locale.decimalPoint() == QString(marks.decimal) && locale.groupSeparator() == QString(marks.grouping);
    };
    const QLocale candidates[] = {QLocale::system(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Greek, QLocale::Greece),
                                  QLocale(QLocale::German, QLocale::Switzerland),
                                  QLocale(QLocale::French, QLocale::France)};
    for (const QLocale &locale : candidates) {
        if (hasMarks(locale))
            return locale;
    }
    // No candidate has both marks, so the decimal mark alone decides and the grouping may differ.
    return marks.decimal == u',' ? QLocale(QLocale::Greek, QLocale::Greece)
                                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace dalvino
