#pragma once

#include "ui/table/agecolumn.h"

#include <QChartView>
#include <QColor>
#include <QList>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGraphicsSimpleTextItem;
class QRubberBand;

namespace dalvino {

class ChartPointer;

// The line graph of a table over the ages: x along the bottom, the values
// up the side, one curve per expression in its own colour, named in the
// legend. An age whose calculation failed leaves a gap in its curve; a value
// standing alone between gaps is drawn as a dot. Where nothing can be drawn
// the graph says why.
//
// Moving over the graph shows the age under the pointer and every curve's
// value there; a click picks that age (ageClicked). The wheel and a dragged
// rectangle zoom, the middle button and the arrow keys pan, and resetView
// (Home) brings back the whole table. The value axis may be logarithmic.
class AgeChart final : public QChartView {
    Q_OBJECT
public:
    explicit AgeChart(QWidget *parent = nullptr);
    ~AgeChart() override;

    // Shows the columns (none for an empty graph) in the colours.
    void showColumns(SharedAgeColumns columns, const QList<QColor> &colours, RegionalMarks marks);

    // The commands of the graph, also in its context menu.
    QAction *logarithmicAction() const { return logarithmic_; }
    QAction *resetAction() const { return reset_; }
    QAction *savePictureAction() const { return savePicture_; }

    bool logarithmic() const;
    void resetView();

    // The runs of ages of one curve that have values, as drawn: one list of
    // points each, in order of age.
    QList<QList<QPointF>> drawnRuns(int column = 0) const;
    // What the graph says in place of curves, or empty.
    QString message() const;
    // The age and the values under the pointer, or empty.
    QString hoverText() const;
    // The expressions, as the title of a picture of the graph.
    QString title() const;
    // Draws the graph as it stands into the target, with the expressions as
    // its title and without the marks of the pointer.
    void renderPicture(QPainter &painter, const QRectF &target);
    // Where a point of the graph lies in the view's coordinates.
    QPoint viewPosition(QPointF point) const;

signals:
    void ageClicked(int age);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void redraw();
    void clearGraph();
    void addCurve(int column, const QList<QList<QPointF>> &runs);
    void setWholeRanges(double low, double high, bool anyValue);
    void updateTicks();
    void placeMessage();
    void showHover(QPointF viewPoint);
    void hideHover();
    std::optional<int> nearestAge(double x) const;
    QAbstractSeries *anySeries() const;

    const std::vector<AgeColumn> &columns() const;

    SharedAgeColumns columns_;
    QList<QColor> colours_;
    RegionalMarks marks_;
    QString message_;
    // The ranges that show the whole table, for resetView.
    QPointF wholeAges_;
    QPointF wholeValues_;

    QAction *logarithmic_ = nullptr;
    QAction *reset_ = nullptr;
    QAction *savePicture_ = nullptr;

    QGraphicsSimpleTextItem *messageItem_ = nullptr;
    std::unique_ptr<ChartPointer> pointer_;

    QRubberBand *band_ = nullptr;
    QPoint pressedAt_;
    QPoint panFrom_;
    bool panning_ = false;
};

} // namespace dalvino
