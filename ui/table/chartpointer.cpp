/*
 * Turns a pointer position into the nearest tabulated age and moves a line, dots and a label
 * there. showAt takes the age from the first column's rows and then looks it up in every column,
 * by binary search, so the rows must be sorted by age. The series serves only to convert between
 * chart positions and axis values. The graphics items are created once and then reused, hidden
 * when there is nothing to show.
 */
#include "ui/table/chartpointer.h"

#include "ui/table/agetabletext.h"

#include <QAbstractSeries>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <algorithm>

namespace dalvino {

namespace {

// Above the curves.
constexpr qreal kMarksZ = 100;

// Null when the column has no row for exactly this age; lower_bound alone would return the next
// higher one.
const AgeRow *RowOfAge(const std::vector<AgeRow> &rows, int age)
{
    const auto row = std::lower_bound(rows.begin(), rows.end(), age,
                                      [](const AgeRow &r, int wanted) { return r.age < wanted; });
    return row != rows.end() && row->age == age ? &*row : nullptr;
}

} // namespace

std::optional<int> NearestAge(const std::vector<AgeRow> &rows, double x)
{
    if (rows.empty())
        return std::nullopt;
    const auto after = std::lower_bound(rows.begin(), rows.end(), x,
                                        [](const AgeRow &row, double wanted) { return row.age < wanted; });
    if (after == rows.begin())
        return after->age;
    if (after == rows.end())
        return rows.back().age;
    const auto before = std::prev(after);
    // A tie goes to the lower age: between 20 and 25, x = 22.5 gives 20 and x = 23 gives 25.
    return x - before->age <= after->age - x ? before->age : after->age;
}

ChartPointer::ChartPointer(QChart &chart)
    : chart_(chart)
{
    line_ = new QGraphicsLineItem(&chart);
    line_->setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
    line_->setZValue(kMarksZ);
    box_ = new QGraphicsRectItem(&chart);
    box_->setBrush(QColor(255, 255, 236, 235));
    box_->setPen(QPen(QColor(150, 150, 150)));
    box_->setZValue(kMarksZ + 1);
    // As a child of the box the label moves, hides and stacks with it, so only the box needs
    // placing.
    label_ = new QGraphicsSimpleTextItem(box_);
    hide();
}

void ChartPointer::showAt(QPointF point, QAbstractSeries *series, const std::vector<AgeColumn> &columns,
                          const QList<QColor> &colours, bool logarithmic)
{
    const QRectF plot = chart_.plotArea();
    const std::optional<int> age = series && plot.contains(point) && !columns.empty()
                                       ? NearestAge(columns.front().rows, chart_.mapToValue(point, series).x())
                                       : std::nullopt;
    if (!age) {
        hide();
        return;
    }
    // The line snaps to the age found, not to the pointer; only the x of the mapped point is used.
    const qreal x = chart_.mapToPosition(QPointF(*age, 0), series).x();
    line_->setLine(x, plot.top(), x, plot.bottom());
    line_->show();

    while (dots_.size() < qsizetype(columns.size())) {
        auto *dot = new QGraphicsEllipseItem(-4, -4, 8, 8, &chart_);
        dot->setZValue(kMarksZ);
        dot->setPen(QPen(Qt::white, 1));
        dots_.append(dot);
    }
    // The loop below skips columns without a drawable value, and there may be more dots than
    // columns from an earlier call, so dots left from the last position are cleared first.
    for (QGraphicsEllipseItem *dot : dots_)
        dot->hide();
    QStringList lines{QStringLiteral("x = %1").arg(*age)};
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const AgeRow *row = RowOfAge(columns[column].rows, *age);
        if (!row)
            continue;
        lines << columns[column].expression + QStringLiteral(" = ") + AgeRowText(*row);
        // The label has its line by now, with the reason for a failed row; only the dot is left
        // out, as zero and negative values have no place on a logarithmic axis.
        if (row->outcome.failed || (logarithmic && !(row->outcome.value > 0)))
            continue;
        QGraphicsEllipseItem *dot = dots_[qsizetype(column)];
        dot->setBrush(colours.value(qsizetype(column), Qt::black));
        dot->setPos(chart_.mapToPosition(QPointF(*age, row->outcome.value), series));
        // With the graph zoomed in, the value at this age can lie above or below the visible part.
        dot->setVisible(plot.contains(dot->pos()));
    }
    label_->setText(lines.join(u'\n'));
    label_->setPos(4, 2);
    const QRectF text = label_->boundingRect();
    const QSizeF size(text.width() + 8, text.height() + 4);
    // Beside the line, on the side where the label fits.
    qreal left = x + 8;
    // With the plot's right edge at 400, the line at 350 and a box 100 wide, 358 + 100 does not
    // fit, so the box starts at 242. A box too wide for that side starts at the plot's left edge.
    if (left + size.width() > plot.right())
        left = std::max(plot.left(), x - 8 - size.width());
    box_->setRect(0, 0, size.width(), size.height());
    box_->setPos(left, plot.top() + 4);
    box_->show();
}

void ChartPointer::hide()
{
    line_->hide();
    box_->hide();
    label_->setText(QString());
    for (QGraphicsEllipseItem *dot : dots_)
        dot->hide();
}

QString ChartPointer::text() const
{
    return box_->isVisible() ? label_->text() : QString();
}

} // namespace dalvino
