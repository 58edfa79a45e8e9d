// Time from the command "ΠΙΝΑΚΑΣ ΤΙΜΩΝ…" to the table window drawn with its
// graph, in the real program's windows on a real display (run it under Xvfb).
//
// Usage: dalvino_tablewindow_time [RUNS] [EXPRESSIONS]
// (RUNS defaults to 9, EXPRESSIONS to 1, at most 5)
// With one expression each run opens the window afresh from the main window
// with a(x:10) in the expression box and the default ages 0 to 106. With
// more, the window stays open with a(x:10) and the next of a(x), a(x:20),
// 1000*q(x)/1000 and Axn(x:20) in its other rows, and each run gives the
// command again, which calculates them all and draws them anew. Each run
// waits until the graph has been painted and the window system has been
// handed the picture.

#include "ui/table/agechart.h"
#include "ui/table/agetablewindow.h"
#include "ui/calculatorpanel.h"
#include "ui/frmdalvino.h"
#include "ui/mainmenu.h"
#include "ui/toolwindows.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true); // no history of the user's is touched
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int expressions = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 5) : 1;
    const char *others[] = {"a(x)", "a(x:20)", "1000*q(x)/1000", "Axn(x:20)"};

    dalvino::frmdalvino window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.panel()->expressionEditor()->setText(QStringLiteral("a(x:10)"));

    std::vector<double> times;
    if (expressions > 1) {
        window.menu()->tableOverAges->trigger();
        dalvino::AgeTableWindow *table = window.tools()->ageTableWindow();
        for (int row = 1; row < expressions; ++row)
            table->expressionEditors()[row]->setText(QString::fromLatin1(others[row - 1]));
        if (!QTest::qWaitForWindowExposed(table))
            return 1;
    }
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        window.menu()->tableOverAges->trigger();
        dalvino::AgeTableWindow *table = window.tools()->ageTableWindow();
        PaintWatch watch;
        table->findChild<dalvino::AgeChart *>()->viewport()->installEventFilter(&watch);
        while (!watch.painted && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents(); // the flush of the drawn window
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (table->columns().size() != std::size_t(expressions) || table->columns().front().rows.size() != 107
            || !watch.painted)
            return 1;
        if (expressions == 1)
            table->close();
        QTest::qWait(50);
    }
    std::printf("first run: %.1f ms\n", times.front());
    std::vector<double> later(times.begin() + (runs > 1 ? 1 : 0), times.end());
    std::sort(later.begin(), later.end());
    std::printf("later runs (%zu): median %.1f ms, range %.1f-%.1f ms\n", later.size(), later[later.size() / 2],
                later.front(), later.back());
    return 0;
}
