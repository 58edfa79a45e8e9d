#include "ui/agechart.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace dalvino {

namespace {

const QColor kLineColour(31, 95, 168);

// A long expression would crowd out the axis it names.
QString AxisTitle(const QString &expression)
{
    constexpr qsizetype kLongest = 40;
    return expression.size() <= kLongest ? expression : expression.left(kLongest - 1) + u'…';
}

// Numbers on the axes with the same decimal mark as the table beside them.
QLocale AxisLocale(RegionalMarks marks)
{
    QLocale locale = marks.decimal == u',' ? QLocale(QLocale::Greek, QLocale::Greece) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Ticks at round ages, about five to ten of them along the axis.
int AgeTickInterval(int span)
{
    for (int interval : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000})
        if (span / interval <= 10)
            return interval;
    return 10000;
}

QList<QList<QPointF>> Runs(const std::vector<AgeRow> &rows)
{
    QList<QList<QPointF>> runs;
    bool inRun = false;
    for (const AgeRow &row : rows) {
        if (row.outcome.failed) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.append(QList<QPointF>());
        runs.last().append(QPointF(row.age, row.outcome.value));
        inRun = true;
    }
    return runs;
}

} // namespace

AgeChart::AgeChart(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("chart"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setLocalizeNumbers(true);
    chart()->setMargins(QMargins(4, 4, 4, 4));
}

void AgeChart::showRows(const QString &expression, const std::vector<AgeRow> &rows, RegionalMarks marks)
{
    QChart *graph = chart();
    // Series go with removeAllSeries; a removed axis is the caller's to delete.
    graph->removeAllSeries();
    for (QAbstractAxis *axis : graph->axes()) {
        graph->removeAxis(axis);
        delete axis;
    }
    graph->setLocale(AxisLocale(marks));

    auto *ages = new QValueAxis;
    ages->setTitleText(QStringLiteral("x (ηλικία)"));
    ages->setLabelFormat(QStringLiteral("%.0f"));
    ages->setTickType(QValueAxis::TicksDynamic);
    ages->setTickAnchor(0);
    auto *values = new QValueAxis;
    values->setTitleText(AxisTitle(expression));
    values->setLabelFormat(QStringLiteral("%.4g"));
    graph->addAxis(ages, Qt::AlignBottom);
    graph->addAxis(values, Qt::AlignLeft);

    const QList<QList<QPointF>> runs = Runs(rows);
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    auto *dots = new QScatterSeries;
    dots->setColor(kLineColour);
    dots->setBorderColor(kLineColour);
    dots->setMarkerSize(6);
    for (const QList<QPointF> &run : runs) {
        for (const QPointF &point : run) {
            low = any ? std::min(low, point.y()) : point.y();
            high = any ? std::max(high, point.y()) : point.y();
            any = true;
        }
        if (run.size() == 1) {
            dots->append(run.first());
            continue;
        }
        auto *line = new QLineSeries;
        line->setPen(QPen(kLineColour, 2));
        line->replace(run);
        graph->addSeries(line);
        line->attachAxis(ages);
        line->attachAxis(values);
    }
    graph->addSeries(dots);
    dots->attachAxis(ages);
    dots->attachAxis(values);

    const int first = rows.empty() ? 0 : rows.front().age;
    const int last = rows.empty() ? 1 : rows.back().age;
    ages->setRange(first, std::max(last, first + 1));
    ages->setTickInterval(AgeTickInterval(last - first));
    if (!any) {
        low = 0.0;
        high = 1.0;
    } else if (high - low < 1e-12 * std::max(1.0, std::abs(high))) {
        // A flat line gets room above and below.
        const double room = std::max(1.0, std::abs(high) * 0.1);
        low -= room;
        high += room;
    }
    values->setRange(low, high);
    values->applyNiceNumbers();
}

QList<QList<QPointF>> AgeChart::drawnRuns() const
{
    QList<QList<QPointF>> runs;
    for (QAbstractSeries *series : chart()->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(series)) {
            for (const QPointF &point : scatter->points())
                runs.append(QList<QPointF>{point});
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            runs.append(line->points());
        }
    }
    std::sort(runs.begin(), runs.end(),
              [](const QList<QPointF> &a, const QList<QPointF> &b) { return a.first().x() < b.first().x(); });
    return runs;
}

} // namespace dalvino
