/*
 * Opens the age table window from the main window, fills in expressions, calculates, and then
 * reads the graph through its scene, axes, series and saved pictures. Nearly every test goes
 * through openGraph(), which leaves the chart laid out and painted, so that positions and labels
 * can be measured. The tests turn ages and values into pixels with viewPosition(), send mouse,
 * wheel and key events there, and compare the axes or the table's selection afterwards. Expected
 * values come from the table's own rows, so graph and table are held to the same figures.
 */
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/table/agechart.h"
#include "ui/table/agetablewindow.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <tuple>

using namespace dalvino;

// The graph of the table window as the user meets it; run at the usual
// scale and, on a small screen, at twice it (see CMakeLists.txt).
class AgeChartTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { close(); }

    void axis_labels_are_whole_plain_numbers_in_the_regional_marks_data();
    void axis_labels_are_whole_plain_numbers_in_the_regional_marks();
    void several_expressions_have_a_colour_and_a_legend_entry_each();
    void the_pointer_shows_every_value_at_its_age_and_a_click_picks_the_row();
    void the_wheel_a_dragged_rectangle_and_the_arrows_zoom_and_pan_and_home_resets();
    void a_logarithmic_axis_leaves_out_what_it_cannot_show();
    void the_graph_is_saved_as_png_or_svg_with_the_expressions_as_title();
    void the_context_menu_offers_the_graph_commands();
    void drawing_again_leaves_nothing_of_the_last_drawing_behind();

private:
    AgeChart *openGraph(const QStringList &expressions, RegionalMarks marks = RegionalMarks::English());
    // The table window exists only after showAgeTable(), so these helpers are for use after
    // openGraph().
    AgeTableWindow *tableWindow() const { return window().tools()->ageTableWindow(); }
    AgeChart *chart() const { return tableWindow()->findChild<AgeChart *>(); }
    QValueAxis *ageAxis() const { return qobject_cast<QValueAxis *>(chart()->chart()->axes(Qt::Horizontal).first()); }
    // Left as the base class because the value axis is a QValueAxis on the plain scale and a
    // QLogValueAxis on the logarithmic one. Fetch it again after a change of scale instead of
    // keeping the old pointer.
    QAbstractAxis *valueAxis() const { return chart()->chart()->axes(Qt::Vertical).first(); }
    // The column counts the calculated expressions, not the boxes: with the second box empty, the
    // third box is column 1. An age that is not in the table gives NAN, which makes every
    // comparison with it false. The value is returned without a look at whether that row failed.
    double value(int column, int age) const
    {
        for (const AgeRow &row : tableWindow()->columns().at(std::size_t(column)).rows)
            if (row.age == age)
                return row.outcome.value;
        return NAN;
    }
};

void AgeChartTest::init()
{
    // The history must go before the window opens, so that what an earlier test calculated cannot
    // turn up in this one.
    QFile::remove(History::DefaultFilePath());
    QVERIFY(open());
}

// Gives the chart after a first calculation, or null if the table window did not appear, so
// callers test the return value before anything else. There must not be more expressions than
// boxes, as the index is not checked.
AgeChart *AgeChartTest::openGraph(const QStringList &expressions, RegionalMarks marks)
{
    window().setRegionalMarks(marks);
    // The first expression goes in through the main window and the table window takes it over from
    // there. That is why the loop below starts at 1.
    type("ExprText", expressions.value(0));
    window().tools()->showAgeTable();
    if (!tableWindow() || !QTest::qWaitForWindowExposed(tableWindow()))
        return nullptr;
    const QList<QLineEdit *> boxes = tableWindow()->expressionEditors();
    for (qsizetype i = 1; i < expressions.size(); ++i)
        boxes[i]->setText(expressions[i]);
    tableWindow()->calculate();
    // Drawn, so that the labels stand where the user sees them.
    QApplication::processEvents();
    chart()->grab();
    return chart();
}

// The rows vary both the size of the numbers, from below one to hundreds of thousands, and the
// marks, since long labels and small fractions are where cutting short or exponents would show.
void AgeChartTest::axis_labels_are_whole_plain_numbers_in_the_regional_marks_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<RegionalMarks>("marks");
    QTest::newRow("l(x), up to 10 000, comma") << "l(x)" << RegionalMarks::Greek();
    QTest::newRow("l(x), full stop") << "l(x)" << RegionalMarks::English();
    QTest::newRow("N(x), up to hundreds of thousands") << "N(x)" << RegionalMarks::Greek();
    QTest::newRow("q(x)/1000, below one") << "q(x)/1000" << RegionalMarks::English();
}

void AgeChartTest::axis_labels_are_whole_plain_numbers_in_the_regional_marks()
{
    QFETCH(QString, expression);
    QFETCH(RegionalMarks, marks);
    QVERIFY(openGraph({expression}, marks));
    const QRectF plot = chart()->chart()->plotArea();
    // The visible part of the view in scene coordinates, the same ones the label rectangles are
    // in.
    const QRectF shown = chart()->mapToScene(chart()->viewport()->rect()).boundingRect();
    double highestValue = 0;
    QList<double> ages;
    for (QGraphicsItem *item : chart()->scene()->items()) {
        auto *label = dynamic_cast<QGraphicsTextItem *>(item);
        if (!label || !label->isVisible() || label->toPlainText().isEmpty())
            continue;
        const QString text = label->toPlainText();
        const QRectF where = label->sceneBoundingRect();
        // Labels are told apart by place alone. With the plot's bottom at 300 and a label 20 high,
        // an age label starts at 300 or lower and ends above 360. Value labels end left of the
        // plot, within 200 of its edge.
        const bool ageLabel = where.top() >= plot.bottom() && where.bottom() < plot.bottom() + 3 * where.height();
        const bool valueLabel = where.right() <= plot.left() && where.left() > plot.left() - 200
                                && where.center().y() > plot.top() - where.height();
        if ((!ageLabel && !valueLabel) || text == ageAxis()->titleText())
            continue; // a title or the legend
        // Whole: inside the view and not cut short.
        QVERIFY2(shown.contains(where), qPrintable(text));
        QVERIFY2(!text.contains(u'…') && !text.contains(QStringLiteral("...")), qPrintable(text));
        QVERIFY2(!text.contains(u'e') && !text.contains(u'E'), qPrintable(text));
        // Plain numbers in the user's marks, grouping included.
        const QString plain = QString(text).remove(marks.grouping).replace(marks.decimal, u'.');
        // The grouping mark was removed before the decimal mark became a full stop. The order
        // matters when grouping is itself a full stop: 1.234,5 gives 1234.5, while the other way
        // round both stops would vanish and leave 12345.
        bool number = false;
        const double read = plain.toDouble(&number);
        // Anything in a label's place that is not a number fails here, so a new text item beside
        // the axes has to be left out above, like the axis title.
        QVERIFY2(number, qPrintable(text));
        if (std::abs(read) >= 1000)
            QVERIFY2(text.contains(marks.grouping), qPrintable(text));
        if (ageLabel)
            ages.append(read);
        else
            highestValue = std::max(highestValue, read);
    }
    // Labels along both axes, the last age among them, and values up to the curve's.
    QVERIFY(ages.size() >= 3);
    QVERIFY(ages.contains(100));
    // A failed row counts as zero, so whatever value it holds cannot raise the height that the
    // labels must reach.
    double highest = 0;
    for (const AgeRow &row : tableWindow()->columns().front().rows)
        highest = std::max(highest, row.outcome.failed ? 0.0 : row.outcome.value);
    // The top label need not stand at the very peak: for a curve that reaches 10 000, a label of
    // 8000 or more is enough.
    QVERIFY(highestValue >= highest * 0.8);
}

void AgeChartTest::several_expressions_have_a_colour_and_a_legend_entry_each()
{
    QVERIFY(openGraph({"a(x)", "", "a(x:10)", "a(x:20)"}));
    QList<QString> named;
    for (QLegendMarker *marker : chart()->chart()->legend()->markers()) {
        // One curve may be drawn as several series, so markers that are not shown are passed over;
        // what the user sees must be one entry for each expression.
        if (marker->isVisible())
            named << marker->label();
    }
    QCOMPARE(named, (QStringList{"a(x)", "a(x:10)", "a(x:20)"}));
    // Each curve in the colour of its row; the empty row keeps its colour.
    const QList<int> rows{0, 2, 3};
    for (int column = 0; column < 3; ++column) {
        const QList<QList<QPointF>> runs = chart()->drawnRuns(column);
        // The first run of each curve must begin at age 0 with the value from the table, which
        // shows that column and curve belong together despite the empty row.
        QVERIFY(!runs.isEmpty());
        QCOMPARE(runs.first().first(), QPointF(0, value(column, 0)));
    }
    for (QAbstractSeries *series : chart()->chart()->series()) {
        // Each series carries the number of its column. For a(x:10) that is column 1, which stands
        // in row 2 of the boxes, so its line must have the third colour and not the second.
        const int column = series->property("ageColumn").toInt();
        auto *line = qobject_cast<QLineSeries *>(series);
        if (line)
            QCOMPARE(line->pen().color(), AgeTableWindow::kColours[std::size_t(rows[column])]);
    }
}

void AgeChartTest::the_pointer_shows_every_value_at_its_age_and_a_click_picks_the_row()
{
    QVERIFY(openGraph({"a(x:10)", "l(x)/1000"}));
    QWidget *viewport = chart()->viewport();
    // Near the point of age 40, not on it: the nearest age counts.
    const QPoint at = chart()->viewPosition(QPointF(40.3, value(0, 40)));
    // The tooltip is filled in while events are handled, so the next line waits for it instead of
    // reading it at once.
    QTest::mouseMove(viewport, at);
    QTRY_VERIFY(!chart()->hoverText().isEmpty());
    const QStringList lines = chart()->hoverText().split(u'\n');
    const auto *table = tableWindow()->findChild<QTableView *>(QStringLiteral("table"));
    // The table starts at age 0, so row 40 is age 40, and column 0 holds the ages. The tooltip
    // must repeat the cells exactly as the table formats them.
    QCOMPARE(lines, (QStringList{"x = 40", "a(x:10) = " + table->model()->index(40, 1).data().toString(),
                                 "l(x)/1000 = " + table->model()->index(40, 2).data().toString()}));

    // Past the end of a(x:10): its reason, and the other curve's value.
    QTest::mouseMove(viewport, chart()->viewPosition(QPointF(102, value(1, 102))));
    // The old tooltip is still there until the move is handled, so waiting for any text would not
    // do; the wait is for the new age.
    QTRY_VERIFY(chart()->hoverText().startsWith(QStringLiteral("x = 102")));
    QVERIFY(chart()->hoverText().contains(QStringLiteral("a(x:10) = Δείκτης εκτός ορίων")));

    // Clicks the earlier point at 40.3, not the one the pointer has just moved to, so row 40 can
    // only come from the click's own position.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(table->currentIndex().row(), 40);
    QVERIFY(table->selectionModel()->isRowSelected(40, {}));
}

void AgeChartTest::the_wheel_a_dragged_rectangle_and_the_arrows_zoom_and_pan_and_home_resets()
{
    QVERIFY(openGraph({"l(x)"}));
    QWidget *viewport = chart()->viewport();
    QCOMPARE(ageAxis()->min(), 0);
    QCOMPARE(ageAxis()->max(), 106);
    const auto *values = qobject_cast<QValueAxis *>(valueAxis());
    // Kept so that Home can be checked against the full range of values, which depends on the
    // curve, while the ages are known to run from 0 to 106.
    const std::pair wholeValues{values->min(), values->max()};

    // The wheel zooms in around the pointer: the age under it stays.
    const QPoint at = chart()->viewPosition(QPointF(30, 5000));
    // Qt counts 120 for one notch of a usual wheel, so 240 stands for two notches away from the
    // user.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    // Fewer than 84.8 of the 106 years may be left in view, so a barely noticeable zoom does not
    // pass.
    QVERIFY(ageAxis()->max() - ageAxis()->min() < 106 * 0.8);
    QVERIFY(ageAxis()->min() < 30 && ageAxis()->max() > 30);
    // Goes from view to scene to chart to value, the reverse of viewPosition(). The limits below
    // leave room for the rounding to whole pixels on the way.
    const QPointF under = chart()->chart()->mapToValue(chart()->chart()->mapFromScene(chart()->mapToScene(at)),
                                                       chart()->chart()->series().first());
    QVERIFY2(std::abs(under.x() - 30) < 0.5 && std::abs(under.y() - 5000) < 100,
             qPrintable(QStringLiteral("%1, %2").arg(under.x()).arg(under.y())));

    // The arrow keys pan.
    chart()->setFocus();
    const double left = ageAxis()->min();
    QTest::keyClick(chart(), Qt::Key_Right);
    // The right arrow moves the view towards higher ages. Home then has to undo both the pan and
    // the zoom.
    QVERIFY(ageAxis()->min() > left);
    QTest::keyClick(chart(), Qt::Key_Home);
    QCOMPARE(ageAxis()->min(), 0);
    QCOMPARE(ageAxis()->max(), 106);
    QCOMPARE(values->min(), wholeValues.first);
    QCOMPARE(values->max(), wholeValues.second);

    // A rectangle dragged from age 20 to age 40 shows those ages.
    const QPoint from = chart()->viewPosition(QPointF(20, 9000));
    const QPoint to = chart()->viewPosition(QPointF(40, 8000));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // Built by hand so that the event carries the left button as held down. The changed button is
    // none, since a move presses nothing; a move without a held button would be mere hovering.
    QMouseEvent drag(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    // To the pixel: at the small size a pixel is near half a year.
    QVERIFY2(std::abs(ageAxis()->min() - 20) < 1 && std::abs(ageAxis()->max() - 40) < 1,
             qPrintable(QStringLiteral("%1 to %2").arg(ageAxis()->min()).arg(ageAxis()->max())));
    // The rectangle spans the values 8000 to 9000 as well, and the value axis may end up to 500
    // beyond them.
    QVERIFY(values->min() > 7500 && values->max() < 9500);
    // A drag is no click: the table keeps its row.
    QCOMPARE(tableWindow()->findChild<QTableView *>(QStringLiteral("table"))->currentIndex().row(), -1);

    // The button does the same as the Home key, from the zoomed view the drag has left.
    tableWindow()->findChild<QPushButton *>(QStringLiteral("resetView"))->click();
    QCOMPARE(ageAxis()->min(), 0);
    QCOMPARE(ageAxis()->max(), 106);
}

// The expression is below zero up to age 4, exactly zero at 5 and positive from 6 on, about 403 -
// 148 = 255 there. So the curve has values a logarithm cannot take, but only at its start.
void AgeChartTest::a_logarithmic_axis_leaves_out_what_it_cannot_show()
{
    QVERIFY(openGraph({"exp(x)-exp(5)"}));
    tableWindow()->findChild<QSpinBox *>(QStringLiteral("toAge"))->setValue(20);
    tableWindow()->calculate();
    QVERIFY(chart()->message().isEmpty());
    // One point for each age from 0 to 20, in a single run, as the plain scale can show zero and
    // negative values.
    QCOMPARE(chart()->drawnRuns().first().size(), 21);

    // Set through the property by name, so the test need not know which kind of control it is. The
    // chart's own action must follow it.
    tableWindow()->findChild<QWidget *>(QStringLiteral("logarithmic"))->setProperty("checked", true);
    QVERIFY(chart()->logarithmicAction()->isChecked());
    auto *axis = qobject_cast<QLogValueAxis *>(valueAxis());
    QVERIFY(axis);
    // Ages 0 to 5 give zero or less.
    const QList<QList<QPointF>> runs = chart()->drawnRuns();
    // One run from 6 to 20 means that the ages left out only shorten the curve and make no second
    // piece. The message tells the user that something is missing.
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().first().x(), 6);
    QCOMPARE(runs.first().last().x(), 20);
    QVERIFY(!chart()->message().isEmpty());
    // The axis must hold everything that is drawn, from the smallest positive value to the
    // largest.
    QVERIFY(axis->min() <= value(0, 6) && axis->max() >= value(0, 20));

    // Nothing positive at all: the graph says so.
    tableWindow()->expressionEditors().first()->setText(QStringLiteral("-x"));
    // -x is zero at age 0 and negative after that, so not a single point is left to draw.
    tableWindow()->calculate();
    QVERIFY(chart()->drawnRuns().isEmpty());
    QVERIFY(!chart()->message().isEmpty());
}

void AgeChartTest::the_graph_is_saved_as_png_or_svg_with_the_expressions_as_title()
{
    QVERIFY(openGraph({"a(x)", "a(x:10)", "a(x:20)"}));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("grafima.png"));
    QVERIFY(tableWindow()->savePicture(png));
    QImage image(png);
    QVERIFY(!image.isNull());
    // The picture has the pixels of the screen, not the logical size: a view of 400 by 300 at
    // twice the scale is saved as 800 by 600.
    QCOMPARE(image.size(), chart()->viewport()->size() * chart()->devicePixelRatioF());
    // Something is drawn: the curves' blue is in it.
    bool blue = false;
    // Looks at every second line of pixels and stops at the first exact match. Smoothed edges do
    // not count, only the pure colour of the first expression.
    for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; ++x)
            blue = image.pixelColor(x, y) == AgeTableWindow::kColours[0];
    QVERIFY(blue);

    const QString svg = dir.filePath(QStringLiteral("grafima.svg"));
    QVERIFY(tableWindow()->savePicture(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("<?xml")));
    QVERIFY(text.contains(QStringLiteral("<title>a(x)   ·   a(x:10)   ·   a(x:20)</title>")));
    // Besides the title, the last expression must appear as a text of its own, as in the legend.
    // Either way of closing the text element is accepted.
    QVERIFY(text.contains(QStringLiteral(">a(x:20)<")) || text.contains(QStringLiteral("a(x:20)</text>")));
    // The title is the picture's only; the window keeps its graph as it was.
    QVERIFY(chart()->chart()->title().isEmpty());

    // A folder that is not there is reported, and nothing is written.
    dalvino::test::MessageBoxWatcher watcher;
    // The failure has to be told twice: by the return value for the caller and by one message box
    // for the user.
    QVERIFY(!tableWindow()->savePicture(dir.filePath(QStringLiteral("missing/grafima.png"))));
    QCOMPARE(watcher.shown().size(), 1);
}

void AgeChartTest::the_context_menu_offers_the_graph_commands()
{
    QVERIFY(openGraph({"l(x)"}));
    QStringList offered;
    // The menu runs its own event loop, so sendEvent() below does not return until the menu is
    // closed. The timer fires inside that loop, reads the entries and closes the menu; without it
    // the test would hang.
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                offered << action->text();
            menu->close();
        }
    });
    // It repeats because the menu may not be up yet at the first tick. Until a menu is the active
    // popup, a tick does nothing.
    reader.start(5);
    const QPoint at = chart()->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(chart()->viewport(), &event);
    // The empty text between the commands is the separator.
    QCOMPARE(offered, (QStringList{"ΛΟΓΑΡΙΘΜΙΚΗ ΚΛΙΜΑΚΑ", "ΑΡΧΙΚΗ ΚΛΙΜΑΚΑ", "", "ΕΙΚΟΝΑ…"}));
}

void AgeChartTest::drawing_again_leaves_nothing_of_the_last_drawing_behind()
{
    // Five curves, one of them with breaks where its divisor is zero, so that each drawing makes
    // more series than there are expressions.
    QVERIFY(openGraph({"x", "x*x", "sqr(x)", "log(x+1)", "1/(x%7)"}));
    // Counts everything a drawing could leave behind: scene items, series, axes, legend markers
    // and child objects.
    const auto count = [this] {
        QApplication::processEvents(); // what was given up is deleted from the event loop
        // processEvents() alone may leave objects given to deleteLater() waiting, and they would
        // be counted as leftovers. This deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::tuple{chart()->scene()->items().size(), chart()->chart()->series().size(),
                          chart()->chart()->axes().size(), chart()->chart()->legend()->markers().size(),
                          chart()->findChildren<QObject *>().size()};
    };
    tableWindow()->calculate();
    // Taken after a second calculation, so that anything made once on the first drawing is already
    // in the count.
    const auto first = count();
    QVERIFY(std::get<1>(first) > 5); // gaps split the last curve
    for (int again = 0; again < 5; ++again)
        tableWindow()->calculate();
    // A leak of a single item on each drawing would show here as five more than in the first
    // count.
    QCOMPARE(count(), first);
}

QTEST_MAIN(AgeChartTest)
#include "agechart_test.moc"
