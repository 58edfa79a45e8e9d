/*
 * Makes saving the calculator's history fail by holding its lock file, and checks what the main
 * window and the history window then show. Calculations are typed into the expression box and run
 * with Return, as a user would do it. Once the lock is let go, one more calculation has to bring
 * the file up to date and hide the note.
 */
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/history/historywindow.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QTest>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;

// What the user of the main window learns when the history cannot be saved.
class HistorySaveTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { close(); }

    void a_failed_save_is_told_once_and_noted_in_the_history_window_while_it_lasts();
    void the_history_keeps_expressions_as_long_as_the_expression_box_holds();

private:
    void calculate(const QString &expression)
    {
        type("ExprText", expression);
        QTest::keyClick(control("ExprText"), Qt::Key_Return);
    }
    History &history() const { return window().tools()->history(); }
};

void HistorySaveTest::init()
{
    // Must come before open(), or entries left by an earlier run would join the list compared at
    // the end of the test.
    QFile::remove(History::DefaultFilePath());
    QVERIFY(open());
}

void HistorySaveTest::a_failed_save_is_told_once_and_noted_in_the_history_window_while_it_lasts()
{
    calculate(QStringLiteral("1+1"));
    MessageBoxWatcher boxes;
    {
        // Another window holds the file, and goes on holding it.
        QLockFile other(history().lockFilePath());
        // Held until the end of this block, where the destructor of QLockFile lets it go.
        QVERIFY(other.tryLock());
        calculate(QStringLiteral("2+3"));
        QCOMPARE(result(), QStringLiteral("5"));
        QCOMPARE(boxes.shown().size(), 1);
        const QString told = boxes.shown().first().text;
        QVERIFY(told.startsWith(QStringLiteral("Το ιστορικό δεν αποθηκεύτηκε")));
        QVERIFY(told.contains(history().filePath()));
        calculate(QStringLiteral("2+4"));
        QCOMPARE(result(), QStringLiteral("6"));
        // Still the one box from 2+3: the second failed save in a row is not told again.
        QCOMPARE(boxes.shown().size(), 1);

        HistoryWindow *list = window().tools()->showHistory();
        auto *note = list->findChild<QLabel *>(QStringLiteral("note"));
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), told);
    }
    calculate(QStringLiteral("2+5"));
    QCOMPARE(boxes.shown().size(), 1);
    auto *note = window().tools()->historyWindow()->findChild<QLabel *>(QStringLiteral("note"));
    QVERIFY(note->isHidden());
    History fromFile(History::DefaultFilePath());
    QStringList saved;
    for (const HistoryEntry &entry : fromFile.entries())
        saved << entry.expression;
    // 2+3 and 2+4 were calculated under the lock, so the save after 2+5 has to write them too, in
    // the order they were made.
    QCOMPARE(saved, (QStringList{"1+1", "2+3", "2+4", "2+5"}));
}

void HistorySaveTest::the_history_keeps_expressions_as_long_as_the_expression_box_holds()
{
    QCOMPARE(control<QLineEdit>("ExprText")->maxLength(), History::kLongestExpression);
}

QTEST_MAIN(HistorySaveTest)
#include "historysave_test.moc"
