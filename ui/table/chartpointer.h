#pragma once

#include "ui/table/agecolumn.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

namespace dalvino {

// The age of the rows nearest to x; none without rows. The rows are in
// order of age.
std::optional<int> NearestAge(const std::vector<AgeRow> &rows, double x);

// What the graph shows under the pointer: a line at the nearest age, a dot
// on every curve there and a label with the age and every expression's value
// or reason, as the table shows them. The marks belong to the chart.
class ChartPointer final {
public:
    explicit ChartPointer(QChart &chart);

    // The marks for the point of the chart inside its plot area, measured
    // on the series' axes; hidden elsewhere.
    void showAt(QPointF point, QAbstractSeries *series, const std::vector<AgeColumn> &columns,
                const QList<QColor> &colours, bool logarithmic);
    void hide();
    // The label's text while it is shown, or empty.
    QString text() const;

private:
    QChart &chart_;
    QGraphicsLineItem *line_ = nullptr;
    QGraphicsRectItem *box_ = nullptr;
    QGraphicsSimpleTextItem *label_ = nullptr;
    QList<QGraphicsEllipseItem *> dots_;
};

} // namespace dalvino
