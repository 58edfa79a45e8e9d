// The resident memory of the table window while it draws the same large
// table again and again: five expressions over 10 000 ages, 50 times, in
// the real program's windows (run it under Xvfb, or offscreen). After the
// first drawing the memory should stay where it is.
//
// Usage: dalvino_tablewindow_memory [REDRAWS]   (REDRAWS defaults to 50)

#include "ui/table/agechart.h"
#include "ui/table/agetablewindow.h"
#include "ui/calculatorpanel.h"
#include "ui/frmdalvino.h"
#include "ui/mainmenu.h"
#include "ui/toolwindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// VmRSS of /proc/self/status in KiB.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true); // no history of the user's is touched
    QApplication application(argc, argv);
    const int redraws = argc > 1 ? std::max(2, std::atoi(argv[1])) : 50;

    dalvino::frmdalvino window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.panel()->expressionEditor()->setText(QStringLiteral("x"));
    window.menu()->tableOverAges->trigger();
    dalvino::AgeTableWindow *table = window.tools()->ageTableWindow();
    if (!QTest::qWaitForWindowExposed(table))
        return 1;
    const char *others[] = {"x*x", "sqr(x)", "log(x+1)", "sin(x/100)"};
    for (int row = 1; row < 5; ++row)
        table->expressionEditors()[row]->setText(QString::fromLatin1(others[row - 1]));
    table->findChild<QSpinBox *>(QStringLiteral("toAge"))->setValue(9999);
    auto *chart = table->findChild<dalvino::AgeChart *>();

    std::printf("before the first drawing: %.1f MiB\n", ResidentKiB() / 1024.0);
    long first = 0;
    long highest = 0;
    for (int redraw = 1; redraw <= redraws; ++redraw) {
        table->calculate();
        chart->grab();
        // What the drawing gave up is deleted from the event loop.
        QTest::qWait(20);
        const long now = ResidentKiB();
        if (table->columns().size() != 5 || table->columns().front().rows.size() != 10000)
            return 1;
        if (redraw == 1)
            first = now;
        highest = std::max(highest, now);
        if (redraw <= 12 || redraw % 10 == 0)
            std::printf("after drawing %d: %.1f MiB\n", redraw, now / 1024.0);
    }
    std::printf("highest after the first: %.1f MiB (%+.1f MiB)\n", highest / 1024.0, (highest - first) / 1024.0);
    return 0;
}
