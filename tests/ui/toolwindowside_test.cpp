/*
 * Checks where the history and age table windows land relative to the main window. One test drives
 * the real window: it is opened afresh for each data row, left where it is or moved near the right
 * edge, and a menu command then brings up the tool window whose frame is measured. The other hands
 * plain rectangles to SideWithRoom, so the choice of side is also checked without depending on the
 * size of a real window.
 */
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/history/historywindow.h"
#include "ui/mainmenu.h"
#include "ui/placebeside.h"
#include "ui/table/agetablewindow.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QFile>
#include <QScreen>
#include <QTest>

using namespace dalvino;

// On a 1280 x 1024 screen (see CMakeLists.txt), where there is room on one
// side of the main window or the other.
class ToolWindowSideTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        QFile::remove(History::DefaultFilePath());
        QVERIFY(open());
    }
    void cleanup() { close(); }

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, with
    // init and cleanup around each run.
    void a_tool_window_opens_on_the_side_of_the_main_window_that_has_room_data();
    void a_tool_window_opens_on_the_side_of_the_main_window_that_has_room();
    void the_side_is_chosen_right_then_left_then_over_the_main_window_data();
    void the_side_is_chosen_right_then_left_then_over_the_main_window();
};

void ToolWindowSideTest::a_tool_window_opens_on_the_side_of_the_main_window_that_has_room_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("nearRightEdge");
    QTest::newRow("history, main window on the left") << false << false;
    QTest::newRow("history, main window at the right edge") << false << true;
    QTest::newRow("table, main window on the left") << true << false;
    QTest::newRow("table, main window at the right edge") << true << true;
}

void ToolWindowSideTest::a_tool_window_opens_on_the_side_of_the_main_window_that_has_room()
{
    QFETCH(bool, table);
    QFETCH(bool, nearRightEdge);
    const QRect screen = window().screen()->availableGeometry();
    // The moves and comparisons below assume this screen; on another size the test stops here.
    QCOMPARE(screen.size(), QSize(1280, 1024));
    if (nearRightEdge)
        window().move(screen.right() - window().frameGeometry().width() - 20, 200);
    type("ExprText", QStringLiteral("D(x)"));
    (table ? window().menu()->tableOverAges : window().menu()->showHistory)->trigger();
    QWidget *tool = table ? static_cast<QWidget *>(window().tools()->ageTableWindow())
                          : static_cast<QWidget *>(window().tools()->historyWindow());
    QVERIFY(tool);
    QVERIFY(QTest::qWaitForWindowExposed(tool));

    // Frames, unlike geometry(), take in the title bar and borders, which must not overlap either.
    const QRect main = window().frameGeometry();
    const QRect frame = tool->frameGeometry();
    QVERIFY(screen.contains(frame));
    QVERIFY2(!frame.intersects(main), qPrintable(QStringLiteral("tool window at %1,%2 %3x%4 over the main window")
                                                      .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                      .arg(frame.height())));
    QCOMPARE(frame.top(), main.top());
    // left plus width is the first column past a frame, where right() is one less, so equality
    // means the two frames touch without a gap.
    if (nearRightEdge)
        QCOMPARE(frame.left() + frame.width(), main.left());
    else
        QCOMPARE(frame.left(), main.left() + main.width());
}

void ToolWindowSideTest::the_side_is_chosen_right_then_left_then_over_the_main_window_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    // On a screen area of 1000 x 800 at the origin.
    QTest::newRow("room on the right") << QRect(100, 50, 300, 400) << QSize(500, 300) << QRect(400, 50, 500, 300);
    QTest::newRow("room on the left only") << QRect(600, 50, 300, 400) << QSize(500, 300) << QRect(100, 50, 500, 300);
    // 700 + 300 would end at 1000, below the area of height 800, so the top becomes 800 - 300 =
    // 500.
    QTest::newRow("on the left, moved up to stay on the screen")
        << QRect(600, 700, 300, 90) << QSize(500, 300) << QRect(100, 500, 500, 300);
    // Only 350 pixels are free on each side for a width of 500, so the window ends at the screen's
    // right edge: 1000 - 500 = 500.
    QTest::newRow("no room on either side: over it, inside the screen")
        << QRect(350, 50, 300, 400) << QSize(500, 300) << QRect(500, 50, 500, 300);
    QTest::newRow("larger than the screen: shrunk to it")
        << QRect(350, 50, 300, 400) << QSize(1200, 900) << QRect(0, 0, 1000, 800);
}

void ToolWindowSideTest::the_side_is_chosen_right_then_left_then_over_the_main_window()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    QCOMPARE(SideWithRoom(main, size, QRect(0, 0, 1000, 800)), placed);
}

QTEST_MAIN(ToolWindowSideTest)
#include "toolwindowside_test.moc"
