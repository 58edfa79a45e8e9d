/*
 * Draws values by age as curves on a zoomable chart, with a crosshair label that reads off the age
 * nearest the pointer. New columns or a change of scale lead to redraw, which throws away the old
 * series and axes, builds fresh ones, works out the whole ranges and shows them through resetView.
 * Mouse, wheel and keys then change only what part of those ranges is in view. The crosshair,
 * marks, label box and message are overlay items placed in chart pixels, so they must be hidden or
 * placed anew when the plot area or the view changes. Columns are matched to colours, marks and
 * series by their index.
 */
#include "ui/agechart.h"

#include "ui/agetabletext.h"
#include "ui/axisticks.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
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

// Two notches zoom by 1.2 * 1.2 = 1.44; the plus and minus keys zoom by one such step.
constexpr double kWheelStep = 1.2;   // zoom per notch of the wheel
constexpr double kKeyPanShare = 0.1; // of the plot area per arrow key
// Above the curves. The hover box takes one more than this, so that the crosshair never runs
// across its text.
constexpr qreal kOverlayZ = 100;

// The runs of ages with a value that the axis can show: a logarithmic axis
// has no place for zero or a negative value.
QList<QList<QPointF>> Runs(const std::vector<AgeRow> &rows, bool logarithmic)
{
    // A row that cannot be drawn closes the open run, and the next good row starts another. Ages
    // 30, 31, 33 with values and a failed 32 give the runs {30, 31} and {33}, so no line bridges
    // the gap.
    QList<QList<QPointF>> runs;
    bool inRun = false;
    for (const AgeRow &row : rows) {
        // Written as "not greater than zero" so that a NaN also breaks the run on the logarithmic
        // scale.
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

// The axis as a value axis, or null when it is of another kind, so the caller has to test the
// result.
QValueAxis *AgeAxis(const QAbstractAxis *axis)
{
    return qobject_cast<QValueAxis *>(const_cast<QAbstractAxis *>(axis));
}

} // namespace

AgeChart::AgeChart(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("chart"));
    setRenderHint(QPainter::Antialiasing);
    // The chart view's own band stays off because the mouse handlers below keep one that can tell
    // a click from a drag.
    setRubberBand(QChartView::NoRubberBand);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the label would not
    // follow a free pointer.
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
    // The two scales need axes of different classes, so a toggle rebuilds the graph, which also
    // drops the current zoom.
    connect(logarithmic_, &QAction::toggled, this, &AgeChart::redraw);
    connect(reset_, &QAction::triggered, this, &AgeChart::resetView);

    // The overlay items are children of the chart, not series, so they outlive each clearGraph and
    // share the chart's coordinates.
    messageItem_ = new QGraphicsSimpleTextItem(graph);
    messageItem_->setZValue(kOverlayZ);
    crosshair_ = new QGraphicsLineItem(graph);
    crosshair_->setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
    crosshair_->setZValue(kOverlayZ);
    hoverBox_ = new QGraphicsRectItem(graph);
    hoverBox_->setBrush(QColor(255, 255, 236, 235));
    hoverBox_->setPen(QPen(QColor(150, 150, 150)));
    hoverBox_->setZValue(kOverlayZ + 1);
    // As a child of the box, the label moves, shows and hides with it.
    hoverLabel_ = new QGraphicsSimpleTextItem(hoverBox_);
    hideHover();

    // Connected after the overlay items are made, because the handler uses them. A new plot area
    // changes how many labels fit and where the message belongs, and leaves a shown crosshair at
    // an outdated pixel.
    connect(graph, &QChart::plotAreaChanged, this, [this] {
        updateTicks();
        placeMessage();
        hideHover();
    });
}

// Colours go to columns by index. The marks decide the locale of the axis labels, so they too take
// effect only through the redraw.
void AgeChart::showColumns(SharedAgeColumns columns, const QList<QColor> &colours, RegionalMarks marks)
{
    columns_ = std::move(columns);
    colours_ = colours;
    marks_ = marks;
    redraw();
}

const std::vector<AgeColumn> &AgeChart::columns() const
{
    // Lets the method return a reference even before a table has been given.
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
    // The list of axes is a copy, so taking axes out of the chart does not disturb the loop.
    for (QAbstractAxis *axis : graph->axes()) {
        graph->removeAxis(axis);
        delete axis;
    }
}

// The order matters: axes come before curves, since addCurve attaches each series to the axes the
// chart then has; ranges come after the curves, since the loop gathers the lowest and highest
// value; the message is placed last, since its position depends on whether a series exists.
void AgeChart::redraw()
{
    clearGraph();
    QChart *graph = chart();
    const QLocale locale = LocaleWithMarks(marks_);
    graph->setLocale(locale);

    auto *ages = new QValueAxis;
    ages->setTitleText(QStringLiteral("x (ηλικία)"));
    ages->setLabelFormat(QStringLiteral("%.0f"));
    // Ticks fall on the anchor plus multiples of the interval. With the anchor at 0 and a step of
    // 5 the labels are 20, 25, 30, even when the view begins at 18.
    ages->setTickType(QValueAxis::TicksDynamic);
    ages->setTickAnchor(0);
    graph->addAxis(ages, Qt::AlignBottom);
    QAbstractAxis *values = nullptr;
    if (logarithmic()) {
        auto *axis = new QLogValueAxis;
        axis->setLabelFormat(QString::fromLatin1(kValueLabelFormat));
        // Minus one leaves the number of minor lines to the axis, which fits them to the base that
        // updateTicks may change.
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

    // Both hold a meaning only once "any" is true: the first point drawn sets the two of them, so
    // the starting zeros never widen the range.
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    bool hidden = false; // a value the logarithmic axis cannot show
    for (int column = 0; column < int(columns().size()); ++column) {
        const QList<QList<QPointF>> runs = Runs(columns()[std::size_t(column)].rows, logarithmic());
        for (const QList<QPointF> &run : runs) {
            for (const QPointF &point : run) {
                low = any ? std::min(low, point.y()) : point.y();
                high = any ? std::max(high, point.y()) : point.y();
                any = true;
            }
        }
        // Failed rows do not count as hidden, since neither scale would show them.
        if (logarithmic()) {
            for (const AgeRow &row : columns()[std::size_t(column)].rows)
                hidden = hidden || (!row.outcome.failed && !(row.outcome.value > 0));
        }
        addCurve(column, runs);
    }

    const bool noValue = !columns().empty() && std::all_of(columns().begin(), columns().end(),
                                     [](const AgeColumn &column) { return column.failsEverywhere(); });
    // The first case that holds wins. On the logarithmic scale, values of -1 and 0 alone give the
    // second message, while -1 and 5 give the third, with the curve for 5 still drawn.
    if (noValue)
        message_ = QStringLiteral("Καμία ηλικία δεν δίνει τιμή.");
    else if (!any)
        message_ = QStringLiteral("Η λογαριθμική κλίμακα δεν δείχνει τιμές μηδέν ή αρνητικές· εδώ δεν υπάρχει άλλη.");
    else if (hidden)
        message_ = QStringLiteral("Οι τιμές μηδέν ή αρνητικές δεν φαίνονται στη λογαριθμική κλίμακα.");
    else
        message_.clear();
    values->setVisible(any);
    graph->legend()->setVisible(any);

    // The last age's label stands half outside the plot area.
    const QFontMetrics metrics(ages->labelsFont());
    // The first column's rows stand for the ages of the whole table, here and in setWholeRanges
    // and nearestAge.
    const int lastAge = columns().empty() || columns().front().rows.empty() ? 0 : columns().front().rows.back().age;
    // A last label 24 pixels wide gives a right margin of 6 + 12 = 18.
    graph->setMargins(QMargins(4, 4, 6 + metrics.horizontalAdvance(locale.toString(lastAge)) / 2, 4));
    setWholeRanges(low, high, any);
    resetView();
    placeMessage();
}

// Each run of two or more points becomes its own line series, and the runs of a single point share
// one scatter series, because a line through one point shows nothing. The runs {30, 31} and {33}
// give one line and one dot.
void AgeChart::addCurve(int column, const QList<QList<QPointF>> &runs)
{
    QChart *graph = chart();
    // A column beyond the end of the colour list gets this fixed blue.
    const QColor colour = colours_.value(column, QColor(31, 95, 168));
    const QString name = columns()[std::size_t(column)].expression;
    auto *dots = new QScatterSeries;
    dots->setColor(colour);
    dots->setBorderColor(colour);
    dots->setMarkerSize(6);
    dots->setName(name);
    bool named = false;
    // Adding a series hands it to the chart, and must come before its axes are attached. The
    // property lets drawnRuns find the series of a column again. Only the first series attached
    // keeps its legend entry, as "named" turns true after it.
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
    // The chart never took these dots over, so they are deleted here; adding them empty would
    // leave a series without points.
    if (dots->count() == 0) {
        delete dots;
        return;
    }
    attach(dots);
}

// Keeps the full extent of the table as pairs, the lower end in x and the upper in y, for
// resetView to apply at any later time.
void AgeChart::setWholeRanges(double low, double high, bool anyValue)
{
    const bool noAges = columns().empty() || columns().front().rows.empty();
    const int first = noAges ? 0 : columns().front().rows.front().age;
    const int last = noAges ? 1 : columns().front().rows.back().age;
    // The range is at least one year wide: a table of age 40 alone runs from 40 to 41.
    wholeAges_ = QPointF(first, std::max(last, first + 1));
    if (!anyValue) {
        // A logarithmic axis needs ends above zero, even when it has nothing to show.
        wholeValues_ = logarithmic() ? QPointF(1, 10) : QPointF(0, 1);
        return;
    }
    // Widens to whole powers of ten: 30 to 2500 becomes 10 to 10000. When both ends are the same
    // power, as with 100 alone, the upper one is raised and the range is 100 to 1000. The
    // logarithms are defined because Runs let only positive values through.
    if (logarithmic()) {
        double lowPower = std::floor(std::log10(low));
        double highPower = std::ceil(std::log10(high));
        if (highPower <= lowPower)
            highPower = lowPower + 1;
        wholeValues_ = QPointF(std::pow(10.0, lowPower), std::pow(10.0, highPower));
        return;
    }
    // The tolerance grows with the size of the values, so that rounding noise counts as flat. A
    // constant 5 is shown from 4 to 6, a constant 50 from 45 to 55.
    if (high - low < 1e-12 * std::max(1.0, std::abs(high))) {
        // A flat line gets room above and below.
        const double room = std::max(1.0, std::abs(high) * 0.1);
        low -= room;
        high += room;
    }
    // Ends at round values, a little outside the curves.
    const double step = NiceStep((high - low) / 6);
    // With a step of 20, values from 13 to 118 get the range 0 to 120.
    wholeValues_ = QPointF(std::floor(low / step) * step, std::ceil(high / step) * step);
}

void AgeChart::resetView()
{
    const QList<QAbstractAxis *> bottom = chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> side = chart()->axes(Qt::Vertical);
    // There are no axes before the first redraw, though the action and the Home key can already
    // call this.
    if (bottom.isEmpty() || side.isEmpty())
        return;
    bottom.first()->setRange(wholeAges_.x(), wholeAges_.y());
    side.first()->setRange(wholeValues_.x(), wholeValues_.y());
    updateTicks();
}

// Labelled ticks as close as their labels allow, at round values, so that
// every label stands whole and plain at any size of the window or zoom.
void AgeChart::updateTicks()
{
    const QRectF plot = chart()->plotArea();
    const QList<QAbstractAxis *> bottom = chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> side = chart()->axes(Qt::Vertical);
    if (plot.isEmpty() || bottom.isEmpty() || side.isEmpty())
        return;
    if (QValueAxis *ages = AgeAxis(bottom.first())) {
        const QFontMetrics metrics(ages->labelsFont());
        const double widest = std::max(std::abs(ages->min()), std::abs(ages->max()));
        const int labelWidth = metrics.horizontalAdvance(chart()->locale().toString(qint64(widest)) + u'-');
        // How many labels fit, each given one and a half times its width and 8 pixels. A plot 600
        // wide with labels of 24 has room for 600 / 44, about 13.6; a span of 100 years then asks
        // NiceStep for about 7.3.
        const double fit = std::max(1.0, plot.width() / (labelWidth * 1.5 + 8));
        // Ages are whole and their labels have no decimals, so a step below one would print the
        // same age twice.
        const double step = std::max(1.0, std::round(NiceStep((ages->max() - ages->min()) / fit)));
        // A new interval may lay the chart out again, which can call this method back through
        // plotAreaChanged; setting only a step that differs lets that come to rest.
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
        // With 12 decades in view and room for 5 labels, the quotient 2.4 rounds up to 3 and the
        // base becomes 1000. An extreme zoom can make the power overflow, and then the old base
        // stays.
        const double base = std::pow(10.0, std::max(1.0, std::ceil(decades / fit)));
        if (std::isfinite(base) && values->base() != base)
            values->setBase(base);
    }
}

void AgeChart::placeMessage()
{
    messageItem_->setText(message_);
    messageItem_->setVisible(!message_.isEmpty());
    const QRectF plot = chart()->plotArea();
    const QRectF text = messageItem_->boundingRect();
    const bool nothingDrawn = anySeries() == nullptr;
    // In the middle of an empty graph; above the curves otherwise.
    const qreal top = nothingDrawn ? plot.center().y() - text.height() / 2 : plot.top() + 4;
    messageItem_->setPos(plot.center().x() - text.width() / 2, top);
}

// Mapping between values and pixels needs a series to tell which axes are meant. They all share
// the same two, so the first will do; null means that nothing is drawn.
QAbstractSeries *AgeChart::anySeries() const
{
    const QList<QAbstractSeries *> all = chart()->series();
    return all.isEmpty() ? nullptr : all.first();
}

// Needs rows in ascending order of age. An x outside the table gives the first or last age, and a
// tie goes to the younger: 30.5 between 30 and 31 gives 30.
std::optional<int> AgeChart::nearestAge(double x) const
{
    if (columns().empty() || columns().front().rows.empty())
        return std::nullopt;
    const std::vector<AgeRow> &rows = columns().front().rows;
    const auto after = std::lower_bound(rows.begin(), rows.end(), x,
                                        [](const AgeRow &row, double wanted) { return row.age < wanted; });
    if (after == rows.begin())
        return after->age;
    if (after == rows.end())
        return rows.back().age;
    const auto before = std::prev(after);
    return x - before->age <= after->age - x ? before->age : after->age;
}

void AgeChart::showHover(QPointF viewPoint)
{
    QAbstractSeries *series = anySeries();
    // From the viewport through the scene to the chart, the coordinates the plot area and the
    // overlay items use.
    const QPointF at = chart()->mapFromScene(mapToScene(viewPoint.toPoint()));
    const QRectF plot = chart()->plotArea();
    if (!series || !plot.contains(at)) {
        hideHover();
        return;
    }
    const std::optional<int> age = nearestAge(chart()->mapToValue(at, series).x());
    if (!age) {
        hideHover();
        return;
    }
    // Only the x of this position is used; the 0 is a filler.
    const qreal x = chart()->mapToPosition(QPointF(*age, 0), series).x();
    crosshair_->setLine(x, plot.top(), x, plot.bottom());
    crosshair_->show();

    QStringList lines{QStringLiteral("x = %1").arg(*age)};
    // Mark i belongs to column i. Marks are added as needed and kept, so those left from a wider
    // table must be hidden before the current columns place theirs.
    while (hoverMarks_.size() < qsizetype(columns().size())) {
        auto *mark = new QGraphicsEllipseItem(-4, -4, 8, 8, chart());
        mark->setZValue(kOverlayZ);
        hoverMarks_.append(mark);
    }
    for (qsizetype i = 0; i < hoverMarks_.size(); ++i)
        hoverMarks_[i]->hide();
    for (std::size_t column = 0; column < columns().size(); ++column) {
        const std::vector<AgeRow> &rows = columns()[column].rows;
        const auto row = std::lower_bound(rows.begin(), rows.end(), *age,
                                          [](const AgeRow &r, int wanted) { return r.age < wanted; });
        // A column without a row for this age is left out of the label.
        if (row == rows.end() || row->age != *age)
            continue;
        lines << columns()[column].expression + QStringLiteral(" = ") + AgeRowText(*row);
        // The label has already told of this row; only the mark is skipped, as there is no point
        // on the curve to put it on.
        if (row->outcome.failed || (logarithmic() && !(row->outcome.value > 0)))
            continue;
        QGraphicsEllipseItem *mark = hoverMarks_[qsizetype(column)];
        const QColor colour = colours_.value(qsizetype(column), Qt::black);
        mark->setBrush(colour);
        mark->setPen(QPen(Qt::white, 1));
        mark->setPos(chart()->mapToPosition(QPointF(*age, row->outcome.value), series));
        // In a zoomed view the value may lie above or below the plot, where a mark would sit on
        // the labels or the legend.
        mark->setVisible(plot.contains(mark->pos()));
    }
    hoverLabel_->setText(lines.join(u'\n'));
    hoverLabel_->setPos(4, 2);
    const QRectF text = hoverLabel_->boundingRect();
    const QSizeF box(text.width() + 8, text.height() + 4);
    // Beside the line, on the side where the label fits.
    qreal left = x + 8;
    // With the line at 450, a box 100 wide and the plot ending at 500, the right side would reach
    // 558, so the box goes to 342. It never starts left of the plot.
    if (left + box.width() > plot.right())
        left = std::max(plot.left(), x - 8 - box.width());
    hoverBox_->setRect(0, 0, box.width(), box.height());
    hoverBox_->setPos(left, plot.top() + 4);
    hoverBox_->show();
}

void AgeChart::hideHover()
{
    crosshair_->hide();
    hoverBox_->hide();
    hoverLabel_->setText(QString());
    for (QGraphicsEllipseItem *mark : hoverMarks_)
        mark->hide();
}

QString AgeChart::hoverText() const
{
    return hoverBox_->isVisible() ? hoverLabel_->text() : QString();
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

// The picture carries the expressions as its title, which the chart on screen does not. A layout
// normally waits for the event loop, so it is forced here before rendering; otherwise the title
// would not yet have its room. Afterwards the former title and layout come back.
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

// The way from a value to a viewport pixel, the reverse of the mapping in showHover; a null point
// when nothing is drawn.
QPoint AgeChart::viewPosition(QPointF point) const
{
    QAbstractSeries *series = anySeries();
    if (!series)
        return {};
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(point, series)));
}

QList<QList<QPointF>> AgeChart::drawnRuns(int column) const
{
    QList<QList<QPointF>> runs;
    for (QAbstractSeries *series : chart()->series()) {
        if (series->property(kColumnProperty).toInt() != column)
            continue;
        if (auto *scatter = qobject_cast<QScatterSeries *>(series)) {
            // The scatter series holds all the lone points of a column, so each is split off as a
            // run of its own again.
            for (const QPointF &point : scatter->points())
                runs.append(QList<QPointF>{point});
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            runs.append(line->points());
        }
    }
    // Lines were added before the dots, so sorting by first age restores the order of the table.
    // Taking the first point is sound because addCurve attaches no empty series.
    std::sort(runs.begin(), runs.end(),
              [](const QList<QPointF> &a, const QList<QPointF> &b) { return a.first().x() < b.first().x(); });
    return runs;
}

void AgeChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
        // Made once, on first use, and kept. It stays hidden until the pointer has moved far
        // enough, and its visibility is what mouseReleaseEvent reads to tell a drag from a click.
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
        // The content follows the hand: moving 10 right and 5 down scrolls the view 10 to the left
        // and 5 up, since the chart counts upwards and the screen downwards.
        chart()->scroll(-moved.x(), moved.y());
        panFrom_ = at;
    } else if ((event->buttons() & Qt::LeftButton) && band_) {
        // A small shake of the hand below the system's drag distance still counts as a click.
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
    const bool dragged = band_->isVisible();
    band_->hide();
    if (dragged) {
        const QRectF chosen = chart()->mapFromScene(mapToScene(QRect(pressedAt_, at).normalized())).boundingRect();
        // A drag may end outside the plot; only the part inside is zoomed to, and a sliver of two
        // pixels or less in either direction is dropped.
        const QRectF within = chosen.intersected(chart()->plotArea());
        if (within.width() > 2 && within.height() > 2)
            chart()->zoomIn(within);
        return;
    }
    QAbstractSeries *series = anySeries();
    const QPointF point = chart()->mapFromScene(mapToScene(at));
    // A plain click reports the nearest age of the table, not the exact place.
    if (series && chart()->plotArea().contains(point)) {
        if (const std::optional<int> age = nearestAge(chart()->mapToValue(point, series).x()))
            emit ageClicked(*age);
    }
}

void AgeChart::wheelEvent(QWheelEvent *event)
{
    // A notch is 120 units; a finer device may send 60, which zooms by the root of 1.2, about
    // 1.095.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || !anySeries()) {
        event->ignore();
        return;
    }
    const double factor = std::pow(kWheelStep, notches);
    const QRectF plot = chart()->plotArea();
    QPointF centre = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!plot.contains(centre))
        centre = plot.center();
    // The value under the pointer stays under it, also once the labels of
    // the new scale have taken their room from the plot area.
    QAbstractSeries *series = anySeries();
    const QPointF underPointer = chart()->mapToValue(centre, series);
    // The rectangle keeps the pointer at the same share of its width and height. For a plot from 0
    // to 600, the pointer at 150 and a factor of 1.2, it runs from 25 to 525, and 125 of 500 is a
    // quarter, as before.
    chart()->zoomIn(QRectF(centre.x() - (centre.x() - plot.left()) / factor,
                           centre.y() - (centre.y() - plot.top()) / factor, plot.width() / factor,
                           plot.height() / factor));
    // Done at once so that the next mapping uses the new plot area.
    if (QGraphicsLayout *layout = chart()->layout())
        layout->activate();
    const QPointF drifted = chart()->mapToPosition(underPointer, series);
    // If the value landed 3 pixels right of the pointer, scrolling the view 3 to the right brings
    // it back; the vertical difference is turned round because the chart scrolls upwards.
    chart()->scroll(drifted.x() - centre.x(), centre.y() - drifted.y());
    showHover(event->position());
    event->accept();
}

void AgeChart::keyPressEvent(QKeyEvent *event)
{
    const QRectF plot = chart()->plotArea();
    // On a plot 600 pixels wide, one press moves the view by 60, whatever the zoom.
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
    // The view has moved under a still pointer, so the old crosshair would name the wrong place.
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
    // The menu only borrows the actions, which belong to the chart, so they outlive it and the
    // tick of the logarithmic scale is the same wherever the action is shown.
    QMenu menu(this);
    menu.addAction(logarithmic_);
    menu.addAction(reset_);
    menu.addSeparator();
    menu.addAction(savePicture_);
    menu.exec(event->globalPos());
}

} // namespace dalvino
