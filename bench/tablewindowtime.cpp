// Time from the command "ΠΙΝΑΚΑΣ ΤΙΜΩΝ…" to the table window drawn with its
// graph, in the real program's windows on a real display (run it under Xvfb).
//
// Usage: dalvino_tablewindow_time [RUNS]   (RUNS defaults to 9)
// Each run opens the window afresh from the main window with a(x:10) in the
// expression box and the default ages 0 to 106, and waits until the graph
// has been painted and the window system has been handed the picture.

#include "ui/agechart.h"
#include "ui/agetablewindow.h"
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

    dalvino::frmdalvino window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.panel()->expressionEditor()->setText(QStringLiteral("a(x:10)"));

    std::vector<double> times;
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
        if (table->columns().front().rows.size() != 107 || !watch.painted)
            return 1;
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
