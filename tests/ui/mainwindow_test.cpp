/*
 * Works the whole main window by key, mouse and menu, and compares the result box, the menu marks,
 * the message boxes and the log file with what the user should get. A test fills the boxes by
 * name, sets off a calculation and reads the result at once, since the calculation is over when
 * the key or click returns. Tests that use the log move to a scratch directory before they open
 * it, so the relative file name cannot touch a real log. Tests that expect a box set the watcher
 * first, because the box is modal.
 */
#include "cli/utf16.h"
#include "ui/calculatorpanel.h"
#include "ui/frmdalvino.h"
#include "ui/log/filelog.h"
#include "ui/mainmenu.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;
using dalvino::test::ScratchWorkingDirectory;

// QTest calls init() and cleanup() around every data row as well as every test, so typed text,
// round mode and log state start afresh each time.
class MainWindowTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void enter_in_any_control_runs_one_calculation_data();
    void enter_in_any_control_runs_one_calculation();
    void enter_with_ctrl_or_shift_in_the_expression_box_calculates_nothing_data();
    void enter_with_ctrl_or_shift_in_the_expression_box_calculates_nothing();
    void calculation_uses_the_constants_table();
    void failure_shows_a_plain_modal_box_and_empties_the_result();
    void rounding_marks_follow_the_round_mode_and_apply_from_the_next_calculation();
    void logging_menu_writes_the_worked_example_and_closes_the_file();
    void logging_that_cannot_open_reports_and_returns_the_marks_to_closed();
    void a_record_that_cannot_be_written_fails_the_request_and_logging_stays_on();
    void ending_closes_the_log_and_every_window_data();
    void ending_closes_the_log_and_every_window();
    void end_command_is_reached_from_the_keyboard_through_the_menu_bar();
};

void MainWindowTest::enter_in_any_control_runs_one_calculation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    // The three fixed controls and two boxes for each constants row, each tried with two keys: n
    // constants rows give 2 * (3 + 2n) data rows. The names must match the object names in the
    // panel, as the test looks the controls up by them.
    QStringList names{"ExprText", "CmdEvaluate", "txtResult"};
    for (int row = 0; row < kConstantRows; ++row)
        names << QStringLiteral("NameText_%1").arg(row) << QStringLiteral("ValueText_%1").arg(row);
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name + " Return")) << name << int(Qt::Key_Return);
        QTest::newRow(qPrintable(name + " keypad Enter")) << name << int(Qt::Key_Enter);
    }
}

void MainWindowTest::enter_in_any_control_runs_one_calculation()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    // Typed before the focus moves, so that the key pressed in another control has an expression
    // to calculate.
    type("ExprText", QStringLiteral("2+3"));
    QSignalSpy requests(window().panel(), &CalculatorPanel::calculateRequested);
    QWidget *widget = window().findChild<QWidget *>(name);
    widget->setFocus();
    // Qt reports the Enter key of the keypad with the keypad modifier set, so a handler that
    // accepts only unmodified keys would miss it. The simulated key has to carry it too.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(widget, Qt::Key(key), modifiers);
    // The result alone would not show a key handled twice, by the control and again by the panel,
    // because a second calculation would also give 5. The count of requests does.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(result(), QStringLiteral("5"));
}

void MainWindowTest::enter_with_ctrl_or_shift_in_the_expression_box_calculates_nothing_data()
{
    QTest::addColumn<int>("modifier");
    QTest::newRow("Ctrl+Return") << int(Qt::ControlModifier);
    QTest::newRow("Shift+Return") << int(Qt::ShiftModifier);
}

void MainWindowTest::enter_with_ctrl_or_shift_in_the_expression_box_calculates_nothing()
{
    QFETCH(int, modifier);
    type("ExprText", QStringLiteral("2+3"));
    QSignalSpy requests(window().panel(), &CalculatorPanel::calculateRequested);
    control("ExprText")->setFocus();
    QTest::keyClick(control("ExprText"), Qt::Key_Return, Qt::KeyboardModifiers(modifier));
    QCOMPARE(requests.size(), 0);
    // No calculation has run in this fresh window, so the result box is still as empty as it was
    // at the start.
    QCOMPARE(result(), QString());
}

void MainWindowTest::calculation_uses_the_constants_table()
{
    type("ExprText", QStringLiteral("k*2+m"));
    // The name is typed with spaces around it and the other one in capitals, while the expression
    // has plain k and m. Rows 0, 2 and 3 stay empty, so gaps in the table must do no harm. The sum
    // is 4*2 + 0.5 = 8.5.
    type("NameText_1", QStringLiteral(" k "));
    type("ValueText_1", QStringLiteral("4"));
    type("NameText_4", QStringLiteral("M"));
    type("ValueText_4", QStringLiteral("0.5"));
    QTest::mouseClick(control("CmdEvaluate"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("8.5"));
}

void MainWindowTest::failure_shows_a_plain_modal_box_and_empties_the_result()
{
    // A good result has to stand in the box first; otherwise the empty result at the end would
    // prove nothing.
    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("5"));

    // A description that quotes markup must be shown as the characters typed.
    const QString expression = QStringLiteral("<b>x");
    type("ExprText", expression);
    // The expected description comes from a second calculator given the same request, so the test
    // does not depend on the wording. Its marks are set to the English ones here.
    Calculator reference;
    CalculationRequest request = window().panel()->request();
    request.marks = RegionalMarks::English();
    const CalculationOutcome expected = reference.Calculate(request);
    QVERIFY(expected.failed);
    // Makes sure the description really quotes the tag. Without it in the text, the plain text
    // check below would pass without testing anything.
    QVERIFY(ToQString(expected.errorDescription).contains(u"<b>x"));

    MessageBoxWatcher boxes;
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(boxes.shown().size(), 1);
    const MessageBoxWatcher::Shown &box = boxes.shown().first();
    QCOMPARE(box.title, QStringLiteral("dalvino"));
    QCOMPARE(box.text, ToQString(expected.errorDescription));
    // With automatic or rich text, Qt would take the quoted tag as markup and the box would no
    // longer show the characters as typed.
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.modal);
    QCOMPARE(result(), QString());
}

void MainWindowTest::rounding_marks_follow_the_round_mode_and_apply_from_the_next_calculation()
{
    MainMenu *menu = window().menu();
    // The calculator's mode and the two menu marks are separate states that must move together,
    // and exactly one mark may be set. A failed check leaves only the lambda, not the test.
    auto checkMarks = [&](RoundMode mode) {
        QCOMPARE(window().calculator().roundMode(), mode);
        QCOMPARE(menu->roundToThreeDecimals->isChecked(), mode == RoundMode::ThreeDecimals);
        QCOMPARE(menu->showInFull->isChecked(), mode == RoundMode::Full);
    };
    type("ExprText", QStringLiteral("2/3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("0.666666666666667"));

    menu->roundToThreeDecimals->trigger();
    checkMarks(RoundMode::ThreeDecimals);
    // Changing the mode does not recalculate or reformat what is shown. The 0.667 appears only
    // after the next Return.
    QCOMPARE(result(), QStringLiteral("0.666666666666667"));
    // Choosing a checkable command a second time could clear its mark. The mark and the mode must
    // both stay as they are.
    menu->roundToThreeDecimals->trigger();
    checkMarks(RoundMode::ThreeDecimals);
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("0.667"));

    menu->showInFull->trigger();
    checkMarks(RoundMode::Full);
    menu->showInFull->trigger();
    checkMarks(RoundMode::Full);
    QCOMPARE(result(), QStringLiteral("0.667"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("0.666666666666667"));
}

void MainWindowTest::logging_menu_writes_the_worked_example_and_closes_the_file()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MainMenu *menu = window().menu();
    MessageBoxWatcher boxes;

    type("ExprText", QStringLiteral("7"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return); // logging still off
    // With logging off, a calculation must not even create the file.
    QVERIFY(!QFile::exists(cwd.filePath(FileLog::kFileName)));

    menu->openLog->trigger();
    QVERIFY(window().calculator().LogOpen());
    QVERIFY(menu->openLog->isChecked());
    QVERIFY(!menu->closeLog->isChecked());
    // A second choice of the open command leaves logging on and its mark set, and shows no box:
    // the count of boxes below is still one, from 1/0.
    menu->openLog->trigger();
    QVERIFY(menu->openLog->isChecked());

    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    type("ExprText", QStringLiteral("1/0"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    // 2+3 succeeds without a word; the division by zero accounts for the single box.
    QCOMPARE(boxes.shown().size(), 1);

    menu->closeLog->trigger();
    QVERIFY(!window().calculator().LogOpen());
    QVERIFY(menu->closeLog->isChecked());
    QVERIFY(!menu->openLog->isChecked());
    type("ExprText", QStringLiteral("4"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return); // off again

    // Compares the whole file, so anything written for 7 or 4, calculated with the log off, would
    // make it fail. The bytes are spelt out instead of built with EncodeRecord, so a change in the
    // encoding is caught here too.
    QCOMPARE(cwd.read(FileLog::kFileName),
             QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22322B33220D0A")
                 + QByteArray::fromHex("22C1D0CFD4C5CBC5D3CCC1203D222C2235220D0A")
                 + QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22312F30220D0A"));
}

void MainWindowTest::logging_that_cannot_open_reports_and_returns_the_marks_to_closed()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    // A folder that already has the log's name makes opening fail without any change to
    // permissions, so it works for every user account.
    QVERIFY(QDir().mkdir(FileLog::kFileName));
    MessageBoxWatcher boxes;
    MainMenu *menu = window().menu();
    menu->openLog->trigger();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("dalvino"));
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Αδυναμία ανοίγματος του αρχείου katagrafi.txt"));
    QCOMPARE(boxes.shown().first().icon, QMessageBox::NoIcon);
    QVERIFY(!window().calculator().LogOpen());
    // Choosing the open command may already have moved the mark to it, so after the failure both
    // marks have to be put back, not just the log left closed.
    QVERIFY(menu->closeLog->isChecked());
    QVERIFY(!menu->openLog->isChecked());

    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("5"));
    // The failed opening is reported once. The calculation that follows works without a log and
    // adds no second box.
    QCOMPARE(boxes.shown().size(), 1);
}

void MainWindowTest::a_record_that_cannot_be_written_fails_the_request_and_logging_stays_on()
{
    // /dev/full can be opened like a file, but every write to it fails as if the disk were full.
    // Systems without that device cannot stage the fault this way.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no full device");
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    // The link gives the device the log's name: opening succeeds, as checked below, and the first
    // failure comes when a record is written.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), FileLog::kFileName));
    MessageBoxWatcher boxes;
    MainMenu *menu = window().menu();
    menu->openLog->trigger();
    QVERIFY(window().calculator().LogOpen());

    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("dalvino"));
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Αδυναμία εγγραφής στο αρχείο katagrafi.txt"));
    // 2+3 could be calculated, yet a request whose record cannot be written counts as failed and
    // shows no result. Logging stays on, unlike the case where the file cannot be opened.
    QCOMPARE(result(), QString());
    QVERIFY(window().calculator().LogOpen());
    QVERIFY(menu->openLog->isChecked());
}

void MainWindowTest::ending_closes_the_log_and_every_window_data()
{
    // The number picks the branch in the test: 0 triggers the command, 1 clicks it on the menu
    // bar, and any other value closes the window itself.
    QTest::addColumn<int>("way");
    QTest::newRow("ΤΕΛΟΣ chosen") << 0;
    QTest::newRow("ΤΕΛΟΣ clicked on the menu bar") << 1;
    QTest::newRow("closing the window") << 2;
}

void MainWindowTest::ending_closes_the_log_and_every_window()
{
    QFETCH(int, way);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MainMenu *menu = window().menu();
    menu->openLog->trigger();
    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    // The three help pages are windows of their own. They are opened here so that the test can see
    // them go when the main window ends.
    menu->instructionsPage->trigger();
    menu->annuitiesPage->trigger();
    menu->generalPage->trigger();
    // A page may be deleted on closing as well as hidden. QPointer turns null in that case, so the
    // check at the end accepts either without reading a dead object.
    QList<QPointer<QWidget>> pages;
    for (HelpTopic topic : {HelpTopic::Instructions, HelpTopic::Annuities, HelpTopic::General})
        pages << window().helpPages().page(topic);
    for (const QPointer<QWidget> &page : pages)
        QVERIFY(page && page->isVisible());

    MessageBoxWatcher boxes;
    if (way == 0) {
        menu->endProgram->trigger();
    } else if (way == 1) {
        QMenuBar *bar = window().menuBar();
        // The command sits directly on the bar, so its rectangle there is what has to be clicked;
        // the centre keeps the click clear of its neighbours.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->endProgram).center());
    } else {
        QVERIFY(window().close());
    }
    QVERIFY(!window().isVisible());
    QVERIFY(!window().calculator().LogOpen());
    // Ending with an open log and open pages asks nothing and reports nothing.
    QVERIFY(boxes.shown().isEmpty());
    for (const QPointer<QWidget> &page : pages)
        QVERIFY(!page || !page->isVisible());
    // Both records of the one calculation are in the file once the log is closed, whichever way
    // the program ended.
    QCOMPARE(cwd.read(FileLog::kFileName),
             FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2+3"))
                 + FileLog::EncodeRecord(kResultLabel, QStringLiteral("5")));
}

void MainWindowTest::end_command_is_reached_from_the_keyboard_through_the_menu_bar()
{
    QWidget *expression = control("ExprText");
    // Alt pressed and released alone puts the keyboard on the menu bar.
    QTest::keyPress(expression, Qt::Key_Alt, Qt::AltModifier);
    // The menu bar takes the focus on release, provided that no other key came between. From here
    // on the keys go to whichever widget has the focus, no longer to the expression box.
    QTest::keyRelease(expression, Qt::Key_Alt);
    QMenuBar *bar = window().menuBar();
    QCOMPARE(bar->activeAction(), bar->actions().first());
    // Leftwards from the first menu wraps round to the End command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // Going left from the first entry lands on the last, so this holds only while the End command
    // stays last on the bar.
    QCOMPARE(bar->activeAction(), window().menu()->endProgram);
    // The End command has no menu to open, so Return on it acts at once and the window is gone
    // when the key click returns.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window().isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
