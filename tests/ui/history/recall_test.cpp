/*
 * Runs the main window's recall of past calculations from the keyboard and the mouse. Calculations
 * typed into the expression box go into a history, which Up and Down walk in the box itself and
 * Ctrl+H lists in a window of its own. From that window an entry can go back into the box, alone
 * or with its constants, and the history can be emptied. Several tests open a second History on
 * the same file, to see what was saved and not just what the window holds in memory.
 */
#include "ui/calculatorpanel.h"
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/history/historywindow.h"
#include "ui/mainmenu.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;

class RecallTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { close(); }

    void up_and_down_walk_the_expressions_newest_first_and_back_to_the_typed_text();
    void history_lasts_into_a_new_window_and_lists_each_calculation_newest_first();
    void enter_or_a_double_click_puts_the_expression_back();
    void clearing_empties_the_list_the_recall_and_the_file();
    void a_corrupt_file_is_set_aside_and_the_window_carries_on();
    void results_are_listed_in_the_marks_in_force_whatever_the_marks_they_were_made_in();
    void shift_enter_or_the_button_puts_back_the_constants_too();
    void clearing_asks_first_and_no_keeps_every_entry();

private:
    void calculate(const QString &expression);
    void press(int key) const { QTest::keyClick(box(), Qt::Key(key)); }
    QLineEdit *box() const { return control<QLineEdit>("ExprText"); }
    HistoryWindow *openHistory() const;
    static QStringList Row(QTreeWidgetItem *item) { return {item->text(0), item->text(1), item->text(2)}; }
};

void RecallTest::init()
{
    // The window reads the file when it opens, so the file has to go first for each test to start
    // with no entries.
    QFile::remove(History::DefaultFilePath());
    QVERIFY(open());
}

void RecallTest::calculate(const QString &expression)
{
    type("ExprText", expression);
    QTest::keyClick(box(), Qt::Key_Return);
}

// Opens the window with the shortcut and waits until it is on screen. Gives null if there is no
// window or it does not show in time, so callers check the pointer before they look for children
// in it.
HistoryWindow *RecallTest::openHistory() const
{
    QTest::keyClick(box(), Qt::Key_H, Qt::ControlModifier);
    HistoryWindow *history = window().tools()->historyWindow();
    return history && QTest::qWaitForWindowExposed(history) ? history : nullptr;
}

void RecallTest::up_and_down_walk_the_expressions_newest_first_and_back_to_the_typed_text()
{
    for (const char *expression : {"1+1", "2+2", "2+2", "3+3"})
        calculate(QString::fromLatin1(expression));
    type("ExprText", QStringLiteral("4+"));

    // The same expression twice in a row is met once.
    const QStringList walk{"3+3", "2+2", "1+1", "1+1", "2+2", "3+3", "4+", "4+"};
    // Four presses for three distinct expressions: the fourth Up stays on 1+1, the oldest. The way
    // down passes 2+2 and 3+3, reaches the unfinished 4+ and stays there at the eighth press.
    const QList<int> keys{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                          Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    for (qsizetype i = 0; i < walk.size(); ++i) {
        press(keys[i]);
        QCOMPARE(box()->text(), walk[i]);
    }

    // A calculation starts the walk again from the newest.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    // Two presses of Up reach 2+2, which is calculated again as 4. Had the walk gone on from
    // there, the next Up would give 1+1. Down then gives 2+2 as well, since that is now the text
    // the walk started from, not 4+.
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("4"));
    press(Qt::Key_Up);
    QCOMPARE(box()->text(), QStringLiteral("2+2"));
    press(Qt::Key_Down);
    QCOMPARE(box()->text(), QStringLiteral("2+2"));
}

void RecallTest::history_lasts_into_a_new_window_and_lists_each_calculation_newest_first()
{
    // The spaces around the name are gone when the entry is listed: the constant shows as k=2.5.
    type("NameText_1", QStringLiteral(" k "));
    type("ValueText_1", QStringLiteral("2.5"));
    calculate(QStringLiteral("k*2"));
    {
        // A division by zero raises one message box and is still kept as an entry, with the error
        // text in place of a result.
        MessageBoxWatcher watcher;
        calculate(QStringLiteral("1/0"));
        QCOMPARE(watcher.shown().size(), 1);
    }
    close();
    QVERIFY(open());

    press(Qt::Key_Up);
    QCOMPARE(box()->text(), QStringLiteral("1/0"));
    press(Qt::Key_Up);
    QCOMPARE(box()->text(), QStringLiteral("k*2"));

    HistoryWindow *history = openHistory();
    QVERIFY(history);
    QCOMPARE(history->windowTitle(), QStringLiteral("ΙΣΤΟΡΙΚΟ"));
    auto *list = history->findChild<QTreeWidget *>(QStringLiteral("entries"));
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(Row(list->topLevelItem(0)), (QStringList{"1/0", "k=2.5", "Διαίρεση με το μηδέν"}));
    QCOMPARE(Row(list->topLevelItem(1)), (QStringList{"k*2", "k=2.5", "5"}));

    // A new calculation appears at the top of the open window.
    calculate(QStringLiteral("2+3"));
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(Row(list->topLevelItem(0)), (QStringList{"2+3", "", "5"}));
}

void RecallTest::enter_or_a_double_click_puts_the_expression_back()
{
    calculate(QStringLiteral("a(30:10)"));
    calculate(QStringLiteral("Ax(30)"));
    type("ExprText", QStringLiteral("half typed"));
    HistoryWindow *history = openHistory();
    QVERIFY(history);
    auto *list = history->findChild<QTreeWidget *>(QStringLiteral("entries"));

    list->setFocus();
    list->setCurrentItem(list->topLevelItem(1));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(box()->text(), QStringLiteral("a(30:10)"));

    const QRect cell = list->visualItemRect(list->topLevelItem(0));
    // A double click as the user makes it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(box()->text(), QStringLiteral("Ax(30)"));
    // The change of focus may need a few turns of the event loop, so it is polled rather than
    // compared once.
    QTRY_COMPARE(QApplication::focusWidget(), box());
}

void RecallTest::clearing_empties_the_list_the_recall_and_the_file()
{
    calculate(QStringLiteral("2+3"));
    HistoryWindow *history = openHistory();
    QVERIFY(history);
    auto *clear = history->findChild<QPushButton *>(QStringLiteral("clear"));
    QCOMPARE(clear->text(), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    MessageBoxWatcher watcher;
    // Set before the click, because the question comes up and is answered within it.
    watcher.answer(QMessageBox::Yes);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(watcher.shown().size(), 1);
    QCOMPARE(history->findChild<QTreeWidget *>(QStringLiteral("entries"))->topLevelItemCount(), 0);

    type("ExprText", QStringLiteral("typed"));
    press(Qt::Key_Up);
    QCOMPARE(box()->text(), QStringLiteral("typed"));
    History fromFile(History::DefaultFilePath());
    QVERIFY(fromFile.entries().isEmpty());
}

void RecallTest::a_corrupt_file_is_set_aside_and_the_window_carries_on()
{
    // The window that init opened is closed first, so that the next open() has to read the broken
    // file, which stops in the middle of a key.
    close();
    QFile file(History::DefaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\":\"dalvino-history\",\"entries\":[{\"expr");
    file.close();
    QVERIFY(open());

    calculate(QStringLiteral("2+3"));
    QCOMPARE(result(), QStringLiteral("5"));
    const QString aside = window().tools()->history().setAsidePath();
    QVERIFY(QFile::exists(aside));
    // A fresh History reads the file written after the damage and finds one whole entry, so it
    // sets nothing aside.
    History fromFile(History::DefaultFilePath());
    QCOMPARE(fromFile.entries().size(), 1);
    QVERIFY(fromFile.setAsidePath().isEmpty());

    HistoryWindow *history = openHistory();
    QVERIFY(history);
    auto *note = history->findChild<QLabel *>(QStringLiteral("note"));
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(aside));
    // init removes only the history file itself, so the copy set aside is removed here.
    QFile::remove(aside);
}

void RecallTest::results_are_listed_in_the_marks_in_force_whatever_the_marks_they_were_made_in()
{
    calculate(QStringLiteral("1/4"));
    QCOMPARE(result(), QStringLiteral("0.25"));
    window().setRegionalMarks(RegionalMarks::Greek());
    calculate(QStringLiteral("1/8"));
    QCOMPARE(result(), QStringLiteral("0,125"));
    HistoryWindow *history = openHistory();
    QVERIFY(history);
    auto *list = history->findChild<QTreeWidget *>(QStringLiteral("entries"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("0,125"));
    // 0.25 was calculated before the marks changed, yet it is listed with the comma like the newer
    // 0,125.
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("0,25"));

    // New regional settings while the window is open.
    window().setRegionalMarks(RegionalMarks::English());
    QEvent change(QEvent::LocaleChange);
    // sendEvent returns only after the window has handled the event, so the columns can be
    // compared at once.
    QApplication::sendEvent(history, &change);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("0.125"));
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("0.25"));
}

void RecallTest::shift_enter_or_the_button_puts_back_the_constants_too()
{
    type("NameText_1", QStringLiteral("k"));
    type("ValueText_1", QStringLiteral("2.5"));
    type("NameText_3", QStringLiteral("m"));
    type("ValueText_3", QStringLiteral("3"));
    calculate(QStringLiteral("k*m"));
    QCOMPARE(result(), QStringLiteral("7.5"));
    HistoryWindow *history = openHistory();
    QVERIFY(history);
    auto *list = history->findChild<QTreeWidget *>(QStringLiteral("entries"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("k=2.5  m=3"));

    const auto rows = [this] {
        QStringList texts;
        for (int row = 0; row < kConstantRows; ++row)
            texts << control<QLineEdit>(QStringLiteral("NameText_%1").arg(row).toLatin1())->text()
                  << control<QLineEdit>(QStringLiteral("ValueText_%1").arg(row).toLatin1())->text();
        return texts;
    };
    // k and m were typed in rows 1 and 3 but come back closed up in rows 0 and 1, and the rows
    // after them are emptied. Ten strings, a name and a value for each row, fit a kConstantRows of
    // 5.
    const QStringList restored{"k", "2.5", "m", "3", "", "", "", "", "", ""};
    for (bool button : {false, true}) {
        // Every value becomes 9 first, so one that is not put back or not emptied would show in
        // the comparison. The second round starts from the rows the first one restored.
        for (int row = 0; row < kConstantRows; ++row)
            type(QStringLiteral("ValueText_%1").arg(row).toLatin1(), QStringLiteral("9"));
        type("ExprText", QStringLiteral("other"));
        list->setCurrentItem(list->topLevelItem(0));
        if (button) {
            QTest::mouseClick(history->findChild<QPushButton *>(QStringLiteral("withConstants")), Qt::LeftButton);
        } else {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return, Qt::ShiftModifier);
        }
        QCOMPARE(box()->text(), QStringLiteral("k*m"));
        QCOMPARE(rows(), restored);
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(result(), QStringLiteral("7.5"));
    }
}

void RecallTest::clearing_asks_first_and_no_keeps_every_entry()
{
    calculate(QStringLiteral("2+3"));
    calculate(QStringLiteral("2+4"));
    HistoryWindow *history = openHistory();
    QVERIFY(history);
    MessageBoxWatcher watcher;
    watcher.answer(QMessageBox::No);
    history->findChild<QPushButton *>(QStringLiteral("clear"))->click();
    QCOMPARE(watcher.shown().size(), 1);
    const MessageBoxWatcher::Shown &question = watcher.shown().first();
    // Two entries are stored, so the question has to contain a 2.
    QVERIFY(question.text.contains(u'2'));
    QCOMPARE(question.buttonTexts.size(), 2);
    QVERIFY(question.buttonTexts.contains(QStringLiteral("Ναι")));
    // No is the default, so Enter alone keeps the history.
    QCOMPARE(question.defaultButtonText, QStringLiteral("Όχι"));
    QCOMPARE(history->findChild<QTreeWidget *>(QStringLiteral("entries"))->topLevelItemCount(), 2);
    QCOMPARE(History(History::DefaultFilePath()).entries().size(), 2);
}

QTEST_MAIN(RecallTest)
#include "recall_test.moc"
