/*
 * Draws one curve per expression over the ages and lets the user zoom, pan and pick an age. New
 * columns and a switch of scale both lead to redraw(), which throws away the series and axes,
 * builds new ones, and works out the ranges that show the whole table. Mouse, wheel and keys then
 * move the visible ranges without touching the data, and resetView() returns to the stored whole
 * ranges. Whatever is placed by the plot area, such as the ticks and the message, is fitted again
 * when that area changes.
 */
#include "ui/table/agechart.h"

#include "ui/table/axisticks.h"
#include "ui/table/chartpointer.h"
#include "ui/table/tablemessages.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QRubberBand>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace dalvino {

namespace {

// Which expression a series draws, and whether it stands for it in the legend.
constexpr char kColumnProperty[] = "ageColumn";

constexpr double kWheelStep = 1.2;   // zoom per notch of the wheel
constexpr double kKeyPanShare = 0.1; // of the plot area per arrow key
constexpr qreal kOverlayZ = 100;

// The runs of ages with a value that the axis can show: a logarithmic axis
// has no place for zero or a negative value.
QList<QList<QPointF>> Runs(const std::vector<AgeRow> &rows, bool logarithmic)
{
    // Values at 30 and 31, a failure at 32 and a value at 33 give two runs, 30 to 31 and 33 alone,
    // so no line is drawn across the gap.
    QList<QList<QPointF>> runs;
    bool inRun = false;
    for (const AgeRow &row : rows) {
        // Written as !(value > 0) so that a NaN is left out too; value <= 0 would let it through.
        if (row.outcome.failed || (logarithmic && !(row.outcome.value > 0))) {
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
    // The view's own rubber band stays off because the mouse handlers below draw one and give the
    // buttons their own meanings.
    setRubberBand(QChartView::NoRubberBand);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and nothing would show on
    // hovering.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    QChart *graph = chart();
    graph->legend()->setAlignment(Qt::AlignTop);
    graph->setLocalizeNumbers(true);
    graph->setMargins(QMargins(4, 4, 4, 4));

    logarithmic_ = new QAction(QStringLiteral("ΛΟΓΑΡΙΘΜΙΚΗ ΚΛΙΜΑΚΑ"), this);
    logarithmic_->setObjectName(QStringLiteral("logarithmic"));
    logarithmic_->setCheckable(true);
    reset_ = new QAction(QStringLiteral("ΑΡΧΙΚΗ ΚΛΙΜΑΚΑ"), this);
    reset_->setObjectName(QStringLiteral("resetView"));
    reset_->setToolTip(QStringLiteral("Όλος ο πίνακας στο γράφημα (Home)"));
    savePicture_ = new QAction(QStringLiteral("ΕΙΚΟΝΑ…"), this);
    savePicture_->setObjectName(QStringLiteral("savePicture"));
    savePicture_->setToolTip(QStringLiteral("Αποθήκευση του γραφήματος ως εικόνας PNG ή SVG"));
    // The two scales need different axis classes, so a switch rebuilds the graph rather than
    // adjusting it.
    connect(logarithmic_, &QAction::toggled, this, &AgeChart::redraw);
    connect(reset_, &QAction::triggered, this, &AgeChart::resetView);

    messageItem_ = new QGraphicsSimpleTextItem(graph);
    messageItem_->setZValue(kOverlayZ);
    pointer_ = std::make_unique<ChartPointer>(*graph);

    // The plot area changes with the window's size and also with the width of the axis labels, so
    // this can run after a zoom as well.
    connect(graph, &QChart::plotAreaChanged, this, [this] {
        updateTicks();
        placeMessage();
        hideHover();
    });
}

// Defined where ChartPointer is a complete type, which the unique_ptr needs in order to delete it.
AgeChart::~AgeChart() = default;

void AgeChart::showColumns(SharedAgeColumns columns, const QList<QColor> &colours, RegionalMarks marks)
{
    columns_ = std::move(columns);
    colours_ = colours;
    marks_ = marks;
    redraw();
}

// Null columns read as an empty list, so callers need no null check. The empty list is static
// because a reference to it is returned.
const std::vector<AgeColumn> &AgeChart::columns() const
{
    static const std::vector<AgeColumn> kNone;
    return columns_ ? *columns_ : kNone;
}

bool AgeChart::logarithmic() const
{
    return logarithmic_->isChecked();
}

void AgeChart::clearGraph()
{
    hideHover();
    QChart *graph = chart();
    // Series go with removeAllSeries; a removed axis is the caller's to delete.
    graph->removeAllSeries();
    // axes() returns a list of its own, so taking axes off the chart does not disturb the loop.
    for (QAbstractAxis *axis : graph->axes()) {
        graph->removeAxis(axis);
        delete axis;
    }
}

// The order matters: the axes are added before the curves, because addCurve() attaches each series
// to the axes the chart holds at that moment, and the ranges are set last, because they need the
// lowest and highest value drawn. The view is reset too, so a zoom does not survive new data or a
// switch of scale.
void AgeChart::redraw()
{
    clearGraph();
    QChart *graph = chart();
    const QLocale locale = LocaleWithMarks(marks_);
    graph->setLocale(locale);

    auto *ages = new QValueAxis;
    ages->setTitleText(QStringLiteral("x (ηλικία)"));
    ages->setLabelFormat(QStringLiteral("%.0f"));
    // Dynamic ticks stand at multiples of an interval counted from the anchor, here 0, and not
    // from the left end of the visible range, so they keep to the same ages while the view is
    // panned.
    ages->setTickType(QValueAxis::TicksDynamic);
    ages->setTickAnchor(0);
    graph->addAxis(ages, Qt::AlignBottom);
    QAbstractAxis *values = nullptr;
    if (logarithmic()) {
        auto *axis = new QLogValueAxis;
        axis->setLabelFormat(QString::fromLatin1(kValueLabelFormat));
        // -1 leaves the number of minor grid lines to Qt.
        axis->setMinorTickCount(-1);
        values = axis;
    } else {
        auto *axis = new QValueAxis;
        axis->setLabelFormat(QString::fromLatin1(kValueLabelFormat));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        values = axis;
    }
    graph->addAxis(values, Qt::AlignLeft);

    double low = 0.0;
    double high = 0.0;
    bool any = false;
    bool hidden = false; // a value the logarithmic axis cannot show
    for (int column = 0; column < int(columns().size()); ++column) {
        const QList<QList<QPointF>> runs = Runs(columns()[std::size_t(column)].rows, logarithmic());
        for (const QList<QPointF> &run : runs) {
            for (const QPointF &point : run) {
                // The first point replaces the initial zeros instead of being compared with them:
                // values 5 and 8 give a low of 5, not 0.
                low = any ? std::min(low, point.y()) : point.y();
                high = any ? std::max(high, point.y()) : point.y();
                any = true;
            }
        }
        if (logarithmic()) {
            // The runs no longer hold these values, so the rows are read again. A failed age does
            // not count as hidden, since it has no value on either scale.
            for (const AgeRow &row : columns()[std::size_t(column)].rows)
                hidden = hidden || (!row.outcome.failed && !(row.outcome.value > 0));
        }
        addCurve(column, runs);
    }

    const bool noValue = !columns().empty() && std::all_of(columns().begin(), columns().end(),
                                     [](const AgeColumn &column) { return column.failsEverywhere(); });
    if (noValue)
        message_ = messages::NoAgeHasAValue();
    else if (!any)
        message_ = messages::LogarithmicScaleShowsNothing();
    else if (hidden)
        message_ = messages::LogarithmicScaleLeavesOut();
    else
        message_.clear();
    values->setVisible(any);
    graph->legend()->setVisible(any);

    // The last age's label stands half outside the plot area.
    const QFontMetrics metrics(ages->labelsFont());
    const int lastAge = columns().empty() || columns().front().rows.empty() ? 0 : columns().front().rows.back().age;
    // Half the label's width is kept free on the right: a label 40 pixels wide gives a margin of 6
    // + 20 = 26.
    graph->setMargins(QMargins(4, 4, 6 + metrics.horizontalAdvance(locale.toString(lastAge)) / 2, 4));
    setWholeRanges(low, high, any);
    resetView();
    placeMessage();
}

// A run of two or more points becomes a line series of its own. Runs of one point, where a line
// would show nothing, share one scatter series. A column without a colour of its own in the list
// gets the default blue.
void AgeChart::addCurve(int column, const QList<QList<QPointF>> &runs)
{
    QChart *graph = chart();
    const QColor colour = colours_.value(column, QColor(31, 95, 168));
    const QString name = columns()[std::size_t(column)].expression;
    auto *dots = new QScatterSeries;
    dots->setColor(colour);
    dots->setBorderColor(colour);
    dots->setMarkerSize(6);
    dots->setName(name);
    bool named = false;
    // The series must be in the chart before an axis can be attached to it and before the legend
    // has a marker for it.
    const auto attach = [&](QXYSeries *series) {
        series->setProperty(kColumnProperty, column);
        graph->addSeries(series);
        for (QAbstractAxis *axis : graph->axes())
            series->attachAxis(axis);
        // One entry in the legend per expression, whatever its gaps.
        for (QLegendMarker *marker : graph->legend()->markers(series))
            marker->setVisible(!named);
        named = true;
    };
    for (const QList<QPointF> &run : runs) {
        if (run.size() == 1) {
            dots->append(run.first());
            continue;
        }
        auto *line = new QLineSeries;
        line->setPen(QPen(colour, 2));
        line->setName(name);
        line->replace(run);
        attach(line);
    }
    // The chart owns a series only once it is added, so an unused one is deleted here.
    if (dots->count() == 0) {
        delete dots;
        return;
    }
    attach(dots);
}

// The ages are read from the first column, which presumes that the other columns cover the same
// ages.
void AgeChart::setWholeRanges(double low, double high, bool anyValue)
{
    const bool noAges = columns().empty() || columns().front().rows.empty();
    const int first = noAges ? 0 : columns().front().rows.front().age;
    const int last = noAges ? 1 : columns().front().rows.back().age;
    // These points hold ranges, with x as the start and y as the end. A single age 40 gives 40 to
    // 41, because an axis needs some width; no ages give 0 to 1.
    wholeAges_ = QPointF(first, std::max(last, first + 1));
    wholeValues_ = WholeValueRange(low, high, anyValue, logarithmic());
}

void AgeChart::resetView()
{
    const QList<QAbstractAxis *> bottom = chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> side = chart()->axes(Qt::Vertical);
    // Until the first redraw() the chart has no axes to set.
    if (bottom.isEmpty() || side.isEmpty())
        return;
    bottom.first()->setRange(wholeAges_.x(), wholeAges_.y());
    side.first()->setRange(wholeValues_.x(), wholeValues_.y());
    updateTicks();
}

void AgeChart::placeMessage()
{
    // The text is set first, since the bounding rectangle used for centring depends on it.
    messageItem_->setText(message_);
    messageItem_->setVisible(!message_.isEmpty());
    const QRectF plot = chart()->plotArea();
    const QRectF text = messageItem_->boundingRect();
    const bool nothingDrawn = anySeries() == nullptr;
    // In the middle of an empty graph; above the curves otherwise.
    const qreal top = nothingDrawn ? plot.center().y() - text.height() / 2 : plot.top() + 4;
    messageItem_->setPos(plot.center().x() - text.width() / 2, top);
}

// Each series is attached to the same two axes, so any one of them serves to convert between
// values and positions. Null means that nothing is drawn, and callers must check for it.
QAbstractSeries *AgeChart::anySeries() const
{
    const QList<QAbstractSeries *> all = chart()->series();
    return all.isEmpty() ? nullptr : all.first();
}

std::optional<int> AgeChart::nearestAge(double x) const
{
    return columns().empty() ? std::nullopt : NearestAge(columns().front().rows, x);
}

void AgeChart::showHover(QPointF viewPoint)
{
    // Goes from the view's pixels to the scene and from there to the chart's own coordinates, in
    // which the plot area is given.
    const QPointF at = chart()->mapFromScene(mapToScene(viewPoint.toPoint()));
    pointer_->showAt(at, anySeries(), columns(), colours_, logarithmic());
}

void AgeChart::hideHover()
{
    pointer_->hide();
}

QString AgeChart::hoverText() const
{
    return pointer_->text();
}

void AgeChart::updateTicks()
{
    FitTicks(*chart());
}

QString AgeChart::message() const
{
    return message_;
}

QString AgeChart::title() const
{
    QStringList expressions;
    for (const AgeColumn &column : columns())
        expressions << column.expression;
    return expressions.join(QStringLiteral("   ·   "));
}

// The title is there only while the picture is drawn. A layout change would otherwise wait for the
// event loop, so it is forced at once, both before drawing, to make room for the title, and
// afterwards, to restore the graph on screen. The hover is hidden first to keep it out of the
// picture.
void AgeChart::renderPicture(QPainter &painter, const QRectF &target)
{
    hideHover();
    QChart *graph = chart();
    const QString shown = graph->title();
    const auto layOut = [graph] {
        if (QGraphicsLayout *layout = graph->layout()) {
            layout->invalidate();
            layout->activate();
        }
    };
    graph->setTitle(title());
    layOut();
    render(&painter, target, viewport()->rect());
    graph->setTitle(shown);
    layOut();
}

QPoint AgeChart::viewPosition(QPointF point) const
{
    // With nothing drawn there is no series to convert by, and the result is the point 0, 0.
    QAbstractSeries *series = anySeries();
    if (!series)
        return {};
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(point, series)));
}

// Reads back from the chart what addCurve() put there, each dot as a run of one point. The dots
// were attached after the lines, so runs 30 to 31, 33, and 35 to 36 are met with 33 last; sorting
// by first age restores the order. first() is allowed because no empty run is ever drawn.
QList<QList<QPointF>> AgeChart::drawnRuns(int column) const
{
    QList<QList<QPointF>> runs;
    for (QAbstractSeries *series : chart()->series()) {
        if (series->property(kColumnProperty).toInt() != column)
            continue;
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

void AgeChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
        // Made at the first press and then reused; it stays hidden until the pointer has moved far
        // enough to count as a drag.
        if (!band_)
            band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
        band_->setGeometry(QRect(pressedAt_, QSize()));
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        panning_ = true;
        panFrom_ = event->position().toPoint();
        event->accept();
        return;
    }
    // The right button brings the context menu; it does not zoom out.
    QGraphicsView::mousePressEvent(event);
}

void AgeChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (panning_) {
        const QPoint moved = at - panFrom_;
        // scroll() moves the visible range, so the curves go the other way. Screen y grows
        // downwards but scroll's y upwards, hence one sign change: a pull of 10 right and 5 down
        // becomes scroll(-10, 5).
        chart()->scroll(-moved.x(), moved.y());
        panFrom_ = at;
    } else if ((event->buttons() & Qt::LeftButton) && band_) {
        // Below the system's drag distance the movement still counts as a click, so an unsteady
        // hand does not start a zoom.
        if ((at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            band_->setGeometry(QRect(pressedAt_, at).normalized());
            band_->show();
            hideHover();
            return;
        }
    }
    showHover(at);
}

void AgeChart::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        panning_ = false;
        return;
    }
    if (event->button() != Qt::LeftButton || !band_) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // The band is shown only by a real drag, so its visibility tells a drag from a click. It must
    // be read before the band is hidden.
    const bool dragged = band_->isVisible();
    band_->hide();
    if (dragged) {
        const QRectF chosen = chart()->mapFromScene(mapToScene(QRect(pressedAt_, at).normalized())).boundingRect();
        const QRectF within = chosen.intersected(chart()->plotArea());
        // A sliver of 2 units or less either way is ignored, since it would blow up a tiny range
        // to the whole plot.
        if (within.width() > 2 && within.height() > 2)
            chart()->zoomIn(within);
        return;
    }
    QAbstractSeries *series = anySeries();
    const QPointF point = chart()->mapFromScene(mapToScene(at));
    if (series && chart()->plotArea().contains(point)) {
        if (const std::optional<int> age = nearestAge(chart()->mapToValue(point, series).x()))
            emit ageClicked(*age);
    }
}

void AgeChart::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 per notch. Finer devices send parts of it: 60 is half a notch and gives a
    // factor of about 1.095. Turning back gives a negative count, a factor below 1, and so a zoom
    // out.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || !anySeries()) {
        event->ignore();
        return;
    }
    const double factor = std::pow(kWheelStep, notches);
    const QRectF plot = chart()->plotArea();
    // Over the labels or the margins there is no value under the pointer, and the zoom goes to the
    // middle of the plot.
    QPointF centre = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!plot.contains(centre))
        centre = plot.center();
    // The value under the pointer stays under it, also once the labels of
    // the new scale have taken their room from the plot area.
    QAbstractSeries *series = anySeries();
    const QPointF underPointer = chart()->mapToValue(centre, series);
    // Keeps the pointer's share of the plot. With the plot from 0 to 600, the pointer at 150 and a
    // factor of 1.2, the new view runs from 25 to 525, and 150 is still a quarter of the way in.
    chart()->zoomIn(QRectF(centre.x() - (centre.x() - plot.left()) / factor,
                           centre.y() - (centre.y() - plot.top()) / factor, plot.width() / factor,
                           plot.height() / factor));
    // Without this the plot area would still be the old one, and the drift measured next would be
    // wrong.
    if (QGraphicsLayout *layout = chart()->layout())
        layout->activate();
    const QPointF drifted = chart()->mapToPosition(underPointer, series);
    // Scrolls by as much as the value has slipped from the pointer: 3 to the right is undone by
    // scroll(3, 0).
    chart()->scroll(drifted.x() - centre.x(), centre.y() - drifted.y());
    showHover(event->position());
    event->accept();
}

void AgeChart::keyPressEvent(QKeyEvent *event)
{
    const QRectF plot = chart()->plotArea();
    // The step is a share of the plot on screen, so a key press moves the view equally far at any
    // zoom.
    const qreal across = plot.width() * kKeyPanShare;
    const qreal up = plot.height() * kKeyPanShare;
    switch (event->key()) {
    case Qt::Key_Left:
        chart()->scroll(-across, 0);
        break;
    case Qt::Key_Right:
        chart()->scroll(across, 0);
        break;
    case Qt::Key_Up:
        chart()->scroll(0, up);
        break;
    case Qt::Key_Down:
        chart()->scroll(0, -up);
        break;
    case Qt::Key_Plus:
        chart()->zoom(kWheelStep);
        break;
    case Qt::Key_Minus:
        // The exact inverse of the plus key, so one undoes the other.
        chart()->zoom(1 / kWheelStep);
        break;
    case Qt::Key_Home:
        resetView();
        break;
    default:
        // Escape, Enter and the rest belong to the window.
        event->ignore();
        return;
    }
    // The curves have moved under a pointer that stood still, so the hover no longer fits.
    hideHover();
    event->accept();
}

void AgeChart::leaveEvent(QEvent *event)
{
    hideHover();
    QChartView::leaveEvent(event);
}

void AgeChart::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu borrows the chart's actions and does not own them, so they outlive it.
    QMenu menu(this);
    menu.addAction(logarithmic_);
    menu.addAction(reset_);
    menu.addSeparator();
    menu.addAction(savePicture_);
    menu.exec(event->globalPos());
}

} // namespace dalvino
