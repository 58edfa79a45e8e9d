/*
 * Checks where the history and the table window open when the screen leaves no room beside the
 * main window. One test runs once for each, opens it from the menu and compares its frame with the
 * available area of the screen.
 */
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/history/historywindow.h"
#include "ui/mainmenu.h"
#include "ui/table/agetablewindow.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QFile>
#include <QScreen>
#include <QTest>

using namespace dalvino;

// Run on the same small screen as the help pages' test (see CMakeLists.txt):
// there is no room beside the main window for the history or the table.
class ToolWindowFitTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        // Deleted before the window opens, so the history window starts empty.
        QFile::remove(History::DefaultFilePath());
        QVERIFY(open());
    }
    void cleanup() { close(); }

    void a_tool_window_with_no_room_beside_the_main_window_opens_on_its_screen_data();
    void a_tool_window_with_no_room_beside_the_main_window_opens_on_its_screen();
};

void ToolWindowFitTest::a_tool_window_with_no_room_beside_the_main_window_opens_on_its_screen_data()
{
    QTest::addColumn<bool>("table");
    QTest::newRow("history") << false;
    QTest::newRow("table over the ages") << true;
}

void ToolWindowFitTest::a_tool_window_with_no_room_beside_the_main_window_opens_on_its_screen()
{
    QFETCH(bool, table);
    const QRect screen = window().screen()->availableGeometry();
    // The test means something on this small screen alone: with more room the tool window would
    // fit beside the main one and need no moving. A wrong set-up therefore fails here.
    QCOMPARE(screen.size(), QSize(640, 512));
    type("ExprText", QStringLiteral("D(x)"));
    (table ? window().menu()->tableOverAges : window().menu()->showHistory)->trigger();
    // The casts give both branches the common type that the conditional operator needs.
    QWidget *tool = table ? static_cast<QWidget *>(window().tools()->ageTableWindow())
                          : static_cast<QWidget *>(window().tools()->historyWindow());
    QVERIFY(tool);
    QVERIFY(QTest::qWaitForWindowExposed(tool));

    // The frame takes in the title bar and borders, which must be on the screen too.
    const QRect frame = tool->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("window at %1,%2 size %3x%4")
                                                    .arg(frame.x()).arg(frame.y())
                                                    .arg(frame.width()).arg(frame.height())));
    // Moved in only as far as needed: onto the screen's right edge.
    QCOMPARE(frame.right(), screen.right());
}

QTEST_MAIN(ToolWindowFitTest)
#include "toolwindowfit_test.moc"
