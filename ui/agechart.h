#pragma once

#include "calculator/agetable.h"

#include <QChartView>

#include <vector>

namespace dalvino {

// The line graph of a table over the ages: x along the bottom, the value up
// the side. An age whose calculation failed leaves a gap in the line; a
// value standing alone between gaps is drawn as a dot.
class AgeChart final : public QChartView {
    Q_OBJECT
public:
    explicit AgeChart(QWidget *parent = nullptr);

    void showRows(const QString &expression, const std::vector<AgeRow> &rows, RegionalMarks marks);

    // The runs of ages that have values, as drawn: one list of points each.
    QList<QList<QPointF>> drawnRuns() const;
};

} // namespace dalvino
