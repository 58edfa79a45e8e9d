/*
 * Works out round axis ranges, tick distances that leave room for the labels, and a locale to
 * write them in. NiceStep is the common ground: WholeValueRange widens the data to whole multiples
 * of its step, and FitTicks uses it for the linear axes. FitTicks measures the plot area and the
 * label fonts and writes the result back to the axes, so it needs a chart that is already laid
 * out; with an empty plot area or an axis missing it changes nothing.
 */
#include "ui/table/axisticks.h"

#include <QChart>
#include <QFontMetrics>
#include <QLogValueAxis>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace dalvino {

double NiceStep(double rough)
{
    // The power of ten at or below `rough`: for 30 it is 10, and 10 and 20 are too small, so 50 is
    // returned. For 70 even 50 falls short and the last line gives 100.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double mantissa : {1.0, 2.0, 5.0}) {
        // A hair of tolerance, so that 0.3/3 counts as 0.1.
        if (mantissa * power >= rough * (1 - 1e-12))
            return mantissa * power;
    }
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
    // No candidate has both marks, so the decimal mark alone decides and the grouping mark may
    // differ from the one asked for.
    return marks.decimal == u',' ? QLocale(QLocale::Greek, QLocale::Greece)
                                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

QPointF WholeValueRange(double low, double high, bool anyValue, bool logarithmic)
{
    if (!anyValue)
        return logarithmic ? QPointF(1, 10) : QPointF(0, 1);
    // Needs low > 0, as the logarithm has no value otherwise. Values from 3 to 250 give 1 to 1000;
    // a single value of 100 would give 100 to 100, so the upper end is pushed one power higher, to
    // 1000.
    if (logarithmic) {
        const double lowPower = std::floor(std::log10(low));
        const double highPower = std::max(std::ceil(std::log10(high)), lowPower + 1);
        return {std::pow(10.0, lowPower), std::pow(10.0, highPower)};
    }
    // A flat line would make the step zero and the divisions below meaningless. At 50 the room is
    // 5, so 45 to 55 gives a step of 2 and the range 44 to 56.
    if (high - low < 1e-12 * std::max(1.0, std::abs(high))) {
        const double room = std::max(1.0, std::abs(high) * 0.1);
        low -= room;
        high += room;
    }
    const double step = NiceStep((high - low) / 6);
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

void FitTicks(QChart &chart)
{
    const QRectF plot = chart.plotArea();
    const QList<QAbstractAxis *> bottom = chart.axes(Qt::Horizontal);
    const QList<QAbstractAxis *> side = chart.axes(Qt::Vertical);
    if (plot.isEmpty() || bottom.isEmpty() || side.isEmpty())
        return;
    if (auto *ages = qobject_cast<QValueAxis *>(bottom.first())) {
        const QFontMetrics metrics(ages->labelsFont());
        const double widest = std::max(std::abs(ages->min()), std::abs(ages->max()));
        const int labelWidth = metrics.horizontalAdvance(chart.locale().toString(qint64(widest)) + u'-');
        const double fit = std::max(1.0, plot.width() / (labelWidth * 1.5 + 8));
        // Ages are whole numbers, so the step is rounded and kept at 1 or more, however far the
        // graph is zoomed in. Ages 0 to 100 with room for 12 labels ask for 8.33 and get 10.
        const double step = std::max(1.0, std::round(NiceStep((ages->max() - ages->min()) / fit)));
        if (ages->tickInterval() != step)
            ages->setTickInterval(step);
    }
    const double fit = std::max(1.0, plot.height() / (QFontMetrics(side.first()->labelsFont()).height() * 2.5));
    if (auto *values = qobject_cast<QValueAxis *>(side.first())) {
        const double span = values->max() - values->min();
        if (span > 0) {
            const double step = NiceStep(span / fit);
            if (values->tickInterval() != step)
                values->setTickInterval(step);
        }
    } else if (auto *values = qobject_cast<QLogValueAxis *>(side.first())) {
        // Every power of ten while they fit, else every second, fifth, …
        const double decades = std::log10(values->max() / values->min());
        // Nine decades with room for four labels give ceil(2.25) = 3, so the base becomes 1000 and
        // the ticks stand three powers apart.
        const double base = std::pow(10.0, std::max(1.0, std::ceil(decades / fit)));
        if (std::isfinite(base) && values->base() != base)
            values->setBase(base);
    }
}

} // namespace dalvino
