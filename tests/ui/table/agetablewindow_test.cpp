/*
 * Opens the main window, calls up the table of values over a range of ages and checks what the
 * user gets from it. Most tests type an expression, open the table with Ctrl+T, set the range
 * through the spin boxes and compare the grid, the graph's runs of points, the clipboard or the
 * CSV with literal results. Others build outcomes by hand and pass them straight to the text
 * functions, so that odd headers and reasons can be tried without the calculator. The table window
 * must be open before the helpers that read it are called, since they look it up afresh through
 * the main window's tools.
 */
#include "cli/utf16.h"
#include "support/faultyfiles.h"
#include "ui/calculatorpanel.h"
#include "ui/expressionmenu.h"
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/mainmenu.h"
#include "ui/table/agechart.h"
#include "ui/table/agetabletext.h"
#include "ui/table/agetablewindow.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QChart>
#include <QAbstractAxis>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;

using Runs = QList<QList<QPointF>>;

// QObject comes first among the bases, as moc requires. The fixture is a private base that lends
// window(), type(), control(), open() and close(). Qt Test runs the private slots as tests, and a
// slot whose name ends in _data supplies the rows for the test of the same name.
class AgeTableWindowTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init();
    // Qt Test calls this after a test that failed as well, so the next one starts with a main
    // window of its own.
    void cleanup() { close(); }

    void ctrl_t_tabulates_the_expression_box_over_the_default_ages();
    void failing_ages_show_their_description_and_leave_gaps_in_the_graph();
    void main_window_constants_and_rounding_apply_and_a_row_named_x_gives_way();
    void ctrl_c_copies_the_table_as_tab_separated_text();
    void csv_follows_the_decimal_mark_data();
    void csv_follows_the_decimal_mark();
    void csv_quotes_the_fields_that_need_it();
    void a_file_that_cannot_be_written_is_reported();
    void csv_text_fields_that_a_spreadsheet_would_run_begin_with_an_apostrophe_data();
    void csv_text_fields_that_a_spreadsheet_would_run_begin_with_an_apostrophe();
    void csv_fields_holding_the_separator_are_quoted_data();
    void csv_fields_holding_the_separator_are_quoted();
    void a_csv_cut_short_by_a_full_disk_is_reported_and_the_old_file_stays();
    void an_impossible_range_is_reported_and_the_old_table_is_cleared();
    void the_expression_box_context_menu_offers_the_table();
    void values_of_the_table_are_not_history();
    void several_expressions_give_a_column_each_in_the_table_the_tsv_and_the_csv();
    void values_stand_right_aligned_in_digits_of_equal_width_and_reasons_from_the_left();
    void an_expression_that_fails_at_every_age_is_told_once_and_on_the_graph_data();
    void an_expression_that_fails_at_every_age_is_told_once_and_on_the_graph();
    void csv_quotes_a_field_that_holds_the_separator_data();
    void csv_quotes_a_field_that_holds_the_separator();

private:
    AgeTableWindow *openTable(const QString &expression);
    void setAges(int from, int to, int step) const;
    // Reads the text as displayed, so comparisons are of strings and include the number of digits
    // shown. Column 0 holds the age; the expressions start at column 1.
    QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
    // The children are found by object name, so renaming a widget in the window breaks these tests
    // at run time and not at compile time.
    QTableView *table() const { return tableWindow()->findChild<QTableView *>(QStringLiteral("table")); }
    // Here column 0 is the first expression, one less than the column that cell() takes for the
    // same values.
    const std::vector<AgeRow> &rows(std::size_t column = 0) const { return tableWindow()->columns().at(column).rows; }
    // Asked for anew at each use because the pointer is null while no table window is open.
    AgeTableWindow *tableWindow() const { return window().tools()->ageTableWindow(); }
    static QString Described(const QString &expression);
};

// The history file is deleted before the main window opens, so entries left by an earlier test or
// run cannot be loaded. The test that expects an empty history rests on this order.
void AgeTableWindowTest::init()
{
    QFile::remove(History::DefaultFilePath());
    // When this fails, Qt Test skips the test function, so the tests need not check the main
    // window themselves.
    QVERIFY(open());
}

// Goes the way of the user: types into the main window's box and presses Ctrl+T there. Gives null
// both when no window came and when it was not exposed in time, so callers wrap the call in
// QVERIFY before they read the table.
AgeTableWindow *AgeTableWindowTest::openTable(const QString &expression)
{
    type("ExprText", expression);
    QTest::keyClick(control("ExprText"), Qt::Key_T, Qt::ControlModifier);
    AgeTableWindow *tables = tableWindow();
    return tables && QTest::qWaitForWindowExposed(tables) ? tables : nullptr;
}

// Sets the ages and calculates with Enter in the step box, as a user would.
void AgeTableWindowTest::setAges(int from, int to, int step) const
{
    // QSpinBox pulls a value outside its limits back to the nearest one without a word, so a test
    // with extreme ages should check the row count afterwards.
    tableWindow()->findChild<QSpinBox *>(QStringLiteral("fromAge"))->setValue(from);
    tableWindow()->findChild<QSpinBox *>(QStringLiteral("toAge"))->setValue(to);
    auto *stepBox = tableWindow()->findChild<QSpinBox *>(QStringLiteral("step"));
    stepBox->setValue(step);
    stepBox->setFocus();
    // This key press starts the calculation. Setting the boxes must not do so by itself: the test
    // of an impossible range expects exactly one message from a call to this helper.
    QTest::keyClick(stepBox, Qt::Key_Return);
}

// What the main window's calculation says of the expression.
QString AgeTableWindowTest::Described(const QString &expression)
{
    // A calculator of its own, given nothing but the text: the constants and the rounding chosen
    // in the main window play no part. It suits expressions that fail, where the description is
    // the expected cell.
    Calculator calculator;
    CalculationRequest request;
    request.expressionText = ToStdString(expression);
    return ToQString(calculator.Calculate(request).errorDescription);
}

void AgeTableWindowTest::ctrl_t_tabulates_the_expression_box_over_the_default_ages()
{
    // Nothing is calculated by hand here: the table must be filled by the opening itself, over the
    // default range.
    AgeTableWindow *tables = openTable(QStringLiteral("a(x:10)"));
    QVERIFY(tables);
    QCOMPARE(tables->windowTitle(), QStringLiteral("ΠΙΝΑΚΑΣ ΤΙΜΩΝ"));
    QCOMPARE(tables->findChild<QLineEdit *>(QStringLiteral("expression_0"))->text(), QStringLiteral("a(x:10)"));
    QCOMPARE(tables->findChild<QSpinBox *>(QStringLiteral("fromAge"))->value(), 0);
    QCOMPARE(tables->findChild<QSpinBox *>(QStringLiteral("toAge"))->value(), 106);
    QCOMPARE(tables->findChild<QSpinBox *>(QStringLiteral("step"))->value(), 1);

    // Ages 0 to 106 in steps of 1, both ends included, make 107 rows. The row number therefore
    // equals the age, which the checks below rely on.
    QCOMPARE(table()->model()->rowCount(), 107);
    QCOMPARE(cell(30, 0), QStringLiteral("30"));
    QCOMPARE(cell(30, 1), QStringLiteral("8.27430313172703"));
    QCOMPARE(cell(98, 0), QStringLiteral("98"));
    QCOMPARE(cell(98, 1), QStringLiteral("1.96600955518565"));
    // From 99 on, the annuity's payments reach past the table.
    for (int age = 99; age <= 106; ++age)
        QCOMPARE(cell(age, 1), Described(QStringLiteral("a(%1:10)").arg(age)));
    // The loop compares the table with the calculator, so it would also pass if both changed
    // together. This pins the actual wording for one age.
    QCOMPARE(cell(99, 1), QStringLiteral("Δείκτης εκτός ορίων"));

    const Runs runs = tables->findChild<AgeChart *>()->drawnRuns();
    // Ages 0 to 98 have values and the rest fail at the end, so the graph holds one unbroken run
    // of 99 points and no empty run for the failures.
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].size(), 99);
    // The literal has 15 significant digits while the drawn point holds the full double. They
    // match because QPointF compares its coordinates approximately.
    QCOMPARE(runs[0][30], QPointF(30, 8.27430313172703));
    // No row of the main window is named x here, so there is no clash to tell of.
    QVERIFY(tables->findChild<QLabel *>(QStringLiteral("rowNote"))->isHidden());

    // The command again brings the same window with the box's new text.
    type("ExprText", QStringLiteral("l(x)"));
    // The menu's action is used this time instead of the key. The second expression must replace
    // the first in the open window and be calculated without a press of Enter.
    window().menu()->tableOverAges->trigger();
    QCOMPARE(tableWindow(), tables);
    QCOMPARE(cell(30, 1), QStringLiteral("9469.9"));
}

void AgeTableWindowTest::failing_ages_show_their_description_and_leave_gaps_in_the_graph()
{
    // Ages 2 and 4 make the divisor zero. The others give 1/3 at 1, since (-1)*(-3) is 3, then -1
    // at 3, 1/3 at 5 and 1/8 at 6.
    QVERIFY(openTable(QStringLiteral("1/((x-2)*(x-4))")));
    setAges(1, 6, 1);
    QCOMPARE(table()->model()->rowCount(), 6);
    const QStringList values{"0.333333333333333", "Διαίρεση με το μηδέν", "-1", "Διαίρεση με το μηδέν",
                             "0.333333333333333", "0.125"};
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(cell(row, 0), QString::number(row + 1));
        QCOMPARE(cell(row, 1), values[row]);
    }
    const Runs runs = tableWindow()->findChild<AgeChart *>()->drawnRuns();
    // The failures at 2 and 4 split the curve in three. The ages 1 and 3 stand alone, and a run of
    // one point must be kept, or their values would be missing from the graph.
    QCOMPARE(runs, (Runs{{QPointF(1, 1.0 / 3)}, {QPointF(3, -1)}, {QPointF(5, 1.0 / 3), QPointF(6, 0.125)}}));
}

void AgeTableWindowTest::main_window_constants_and_rounding_apply_and_a_row_named_x_gives_way()
{
    // The constant is a capital X and the variable a small x, so the clash must be found
    // regardless of case. The table's age wins: with 100 for x, both rows would show 83.333.
    type("NameText_1", QStringLiteral("X"));
    type("ValueText_1", QStringLiteral("100"));
    type("NameText_2", QStringLiteral("k"));
    type("ValueText_2", QStringLiteral("2.5"));
    // Rounding is a setting of the main window that the table has to take over: 1*2.5/3 shows as
    // 0.833 and 2*2.5/3 as 1.667.
    window().menu()->roundToThreeDecimals->trigger();
    QVERIFY(openTable(QStringLiteral("x*k/3")));
    setAges(1, 2, 1);
    QCOMPARE(cell(0, 1), QStringLiteral("0.833"));
    QCOMPARE(cell(1, 1), QStringLiteral("1.667"));
    auto *note = tableWindow()->findChild<QLabel *>(QStringLiteral("rowNote"));
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(u'x'));

    // Without the row, the note goes at the next calculation.
    control<QLineEdit>("ValueText_1")->selectAll();
    // Only the value is deleted. The name X stays in its box, so a row without a value must not
    // count as a constant that clashes.
    QTest::keyClick(control("ValueText_1"), Qt::Key_Delete);
    window().menu()->showInFull->trigger();
    setAges(1, 2, 1);
    QVERIFY(note->isHidden());
    QCOMPARE(cell(0, 1), QStringLiteral("0.833333333333333"));
}

void AgeTableWindowTest::ctrl_c_copies_the_table_as_tab_separated_text()
{
    // The decimal comma goes into the copied text too. It needs no quoting there, as the columns
    // are parted by tabs.
    window().setRegionalMarks(RegionalMarks::Greek());
    QVERIFY(openTable(QStringLiteral("l(x)/3")));
    // Four ages, three kinds of cell: small numbers with an exponent at 105 and 106, a plain zero
    // at 107 and a reason at 108, past the end of the mortality table.
    setAges(105, 108, 1);
    // Emptied first, so that text left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("x\tl(x)/3\n105\t1,33333333333333E-02\n106\t3,33333333333333E-03\n107\t0\n"
                            "108\tΔείκτης εκτός ορίων\n"));
}

void AgeTableWindowTest::csv_follows_the_decimal_mark_data()
{
    QTest::addColumn<RegionalMarks>("marks");
    QTest::addColumn<QByteArray>("csv");
    // The marks settle the separator: a comma beside the decimal point, a semicolon beside the
    // decimal comma. With a comma for both, 1,33 would fall apart into two fields. Lines end in CR
    // LF, unlike the LF of the tab-separated text.
    QTest::newRow("full stop") << RegionalMarks::English()
                               << QByteArray("x,l(x)/3\r\n105,1.33333333333333E-02\r\n107,0\r\n"
                                             "109,Δείκτης εκτός ορίων\r\n");
    QTest::newRow("comma") << RegionalMarks::Greek()
                           << QByteArray("x;l(x)/3\r\n105;1,33333333333333E-02\r\n107;0\r\n"
                                         "109;Δείκτης εκτός ορίων\r\n");
}

void AgeTableWindowTest::csv_follows_the_decimal_mark()
{
    QFETCH(RegionalMarks, marks);
    QFETCH(QByteArray, csv);
    window().setRegionalMarks(marks);
    QVERIFY(openTable(QStringLiteral("l(x)/3")));
    // A step of 2 gives the ages 105, 107 and 109, and the last age belongs to the range when the
    // step lands on it.
    setAges(105, 109, 2);
    QCOMPARE(tableWindow()->tableAsCsv(), csv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pinakas.csv"));
    QVERIFY(tableWindow()->saveCsv(path));
    QFile file(path);
    // Opened without QIODevice::Text, so line ends are read as they stand on the disk.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared with the same bytes as the text in memory, so a byte order mark
    // in front or a changed line end would fail here.
    QCOMPARE(file.readAll(), csv);
}

void AgeTableWindowTest::csv_quotes_the_fields_that_need_it()
{
    CalculationOutcome failed;
    failed.failed = true;
    // One reason with a quotation mark, a semicolon and a comma in it, so it needs quotes
    // whichever separator is in use.
    failed.errorDescription = u"Σφάλμα στον υπολογισμό της '\"a\";b,c' ως σταθεράς.";
    const std::vector<AgeRow> rows{{7, failed}};
    // A quoted field has its inner quotation marks doubled: k,"a" becomes "k,""a""", where the
    // last three marks are a doubled one and the closing one.
    QCOMPARE(AgeTableAsCsv(QStringLiteral("k,\"a\""), rows, RegionalMarks::English()),
             QStringLiteral("x,\"k,\"\"a\"\"\"\r\n7,\"Σφάλμα στον υπολογισμό της '\"\"a\"\";b,c' ως σταθεράς.\"\r\n")
                 .toUtf8());
    // With the semicolon as separator the comma in the header is an ordinary character, so k,a
    // stays bare. The reason still gets its quotes.
    QCOMPARE(AgeTableAsCsv(QStringLiteral("k,a"), rows, RegionalMarks::Greek()),
             QStringLiteral("x;k,a\r\n7;\"Σφάλμα στον υπολογισμό της '\"\"a\"\";b,c' ως σταθεράς.\"\r\n").toUtf8());
    // The tab-separated text has no quoting. A tab inside a header would start a new column, so it
    // turns into a space, and quotation marks stay single.
    QCOMPARE(AgeTableAsTsv(QStringLiteral("a\tb"), rows),
             QStringLiteral("x\ta b\n7\tΣφάλμα στον υπολογισμό της '\"a\";b,c' ως σταθεράς.\n"));
}

void AgeTableWindowTest::a_file_that_cannot_be_written_is_reported()
{
    QVERIFY(openTable(QStringLiteral("l(x)")));
    QTemporaryDir dir;
    // The folder "missing" does not exist and saving must not create it, so the file cannot be
    // opened at all. Failing halfway through the writing is a separate test.
    const QString path = dir.filePath(QStringLiteral("missing/pinakas.csv"));
    // In place before the save, because the message comes up while saveCsv is still running.
    MessageBoxWatcher watcher;
    QVERIFY(!tableWindow()->saveCsv(path));
    // Exactly one message, so a failure must not be told both where it happens and again by the
    // caller.
    QCOMPARE(watcher.shown().size(), 1);
    QVERIFY(watcher.shown().first().text.contains(QStringLiteral("pinakas.csv")));
    QVERIFY(!QFile::exists(path));
}

void AgeTableWindowTest::csv_text_fields_that_a_spreadsheet_would_run_begin_with_an_apostrophe_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("csv");
    // Spreadsheets take a field that begins with =, +, - or @ for a formula. Headers and reasons
    // are text and get an apostrophe in front; values are numbers and must go without, or -0.5
    // would arrive as text.
    QTest::newRow("a command after =")
        << QStringLiteral("=cmd|' /C calc'!A0") << QStringLiteral("=HYPERLINK(1)") << QStringLiteral("-0.5")
        << QByteArray("x,'=cmd|' /C calc'!A0\r\n1,'=HYPERLINK(1)\r\n2,-0.5\r\n");
    // The same kind of sign is treated by the kind of field: the reason +1 gets the apostrophe,
    // the value -1 does not.
    QTest::newRow("@, + and -") << QStringLiteral("@SUM(1)") << QStringLiteral("+1") << QStringLiteral("-1")
                                << QByteArray("x,'@SUM(1)\r\n1,'+1\r\n2,-1\r\n");
    // A leading minus is common in real expressions. The reason -2 gets its apostrophe though it
    // looks like a number: what counts is that the calculation failed, not how the text reads.
    QTest::newRow("a minus sign in the header") << QStringLiteral("-l(x)") << QStringLiteral("-2") << QStringLiteral("2")
                                                << QByteArray("x,'-l(x)\r\n1,'-2\r\n2,2\r\n");
    // The apostrophe is put in before the quoting, so it stands inside the quotes: "'\r=1". The CR
    // calls for quotes, while the tab in the header does not.
    QTest::newRow("a tab and a CR in front") << QStringLiteral("\tl(x)") << QStringLiteral("\r=1")
                                             << QStringLiteral("1")
                                             << QByteArray("x,'\tl(x)\r\n1,\"'\r=1\"\r\n2,1\r\n");
    // The first character alone decides. A sign further in cannot start a formula, and an
    // apostrophe there would spoil the text.
    QTest::newRow("a formula sign further in stays")
        << QStringLiteral("l(x)-1") << QStringLiteral("Σφάλμα '=1'") << QStringLiteral("1")
        << QByteArray("x,l(x)-1\r\n1,") + QStringLiteral("Σφάλμα '=1'").toUtf8() + QByteArray("\r\n2,1\r\n");
}

void AgeTableWindowTest::csv_text_fields_that_a_spreadsheet_would_run_begin_with_an_apostrophe()
{
    QFETCH(QString, header);
    QFETCH(QString, failure);
    QFETCH(QString, value);
    QFETCH(QByteArray, csv);
    CalculationOutcome failed;
    failed.failed = true;
    failed.errorDescription = ToStdString(failure);
    CalculationOutcome succeeded;
    succeeded.resultText = ToStdString(value);
    // Age 1 carries the reason and age 2 the value, so one table shows both treatments. The
    // succeeded outcome leaves its failed flag at the default.
    QCOMPARE(AgeTableAsCsv(header, {{1, failed}, {2, succeeded}}, RegionalMarks::English()), csv);
}

void AgeTableWindowTest::csv_fields_holding_the_separator_are_quoted_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<RegionalMarks>("marks");
    QTest::addColumn<QByteArray>("header");
    // Two expressions are crossed with two separators: each is quoted under the one that it
    // contains and left bare under the other.
    QTest::newRow("a comma with the comma separator") << QStringLiteral("1,000*x") << RegionalMarks::English()
                                                      << QByteArray("x,\"1,000*x\"\r\n");
    QTest::newRow("a comma with the semicolon separator") << QStringLiteral("1,000*x") << RegionalMarks::Greek()
                                                          << QByteArray("x;1,000*x\r\n");
    QTest::newRow("a semicolon with the semicolon separator") << QStringLiteral("x;1") << RegionalMarks::Greek()
                                                              << QByteArray("x;\"x;1\"\r\n");
    QTest::newRow("a semicolon with the comma separator") << QStringLiteral("x;1") << RegionalMarks::English()
                                                          << QByteArray("x,x;1\r\n");
}

void AgeTableWindowTest::csv_fields_holding_the_separator_are_quoted()
{
    QFETCH(QString, expression);
    QFETCH(RegionalMarks, marks);
    QFETCH(QByteArray, header);
    // An empty list of rows still gives the header line with its line end, which leaves the header
    // as the sole thing compared.
    QCOMPARE(AgeTableAsCsv(expression, {}, marks), header);
}

void AgeTableWindowTest::a_csv_cut_short_by_a_full_disk_is_reported_and_the_old_file_stays()
{
    QVERIFY(openTable(QStringLiteral("l(x)")));
    // Counting from age 0, the last age is one less than the number of rows, so this is the
    // largest table allowed.
    setAges(0, kMostAgeRows - 1, 1);
    // Also shows that the spin box accepted the last age; one pulled back to a lower limit would
    // give fewer rows.
    QCOMPARE(table()->model()->rowCount(), kMostAgeRows);
    const QByteArray csv = tableWindow()->tableAsCsv();
    // The limit below is a third of this size, so more than 33000 bytes fit before the writing
    // fails. The failure then falls amid the data and not at the opening of the file.
    QVERIFY(csv.size() > 100000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pinakas.csv"));
    const QByteArray old = "x,l(x)\r\n0,10000\r\n";
    {
        // The block closes the file before the save, so the old content is on the disk and no
        // handle of the test stands in the way.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    MessageBoxWatcher watcher;
    // Declared outside the block so that the result can be checked once the limit is lifted. It
    // starts as true, so the check below needs a real refusal from saveCsv.
    bool saved = true;
    {
        // The limit holds for the whole test process, so only around the save.
        dalvino::test::FileSizeLimit fullDisk(csv.size() / 3);
        QVERIFY(fullDisk.isSet());
        saved = tableWindow()->saveCsv(path);
    }
    QVERIFY(!saved);
    QCOMPARE(watcher.shown().size(), 1);
    QVERIFY(watcher.shown().first().text.startsWith(QStringLiteral("Αδυναμία αποθήκευσης του αρχείου")));
    QVERIFY(watcher.shown().first().text.contains(QStringLiteral("pinakas.csv")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A failed save must leave the earlier file byte for byte. Writing straight into it would have
    // emptied it before the failure showed.
    QCOMPARE(file.readAll(), old);
    // Nor may a half-written temporary file stay behind in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"pinakas.csv"});

    // With room again, the whole table.
    QVERIFY(tableWindow()->saveCsv(path));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), csv);
}

void AgeTableWindowTest::an_impossible_range_is_reported_and_the_old_table_is_cleared()
{
    QVERIFY(openTable(QStringLiteral("l(x)")));
    MessageBoxWatcher watcher;
    // The first age is above the last, so there is no row to calculate. The table for the default
    // ages is on show until then.
    setAges(10, 5, 1);
    QCOMPARE(watcher.shown().size(), 1);
    QCOMPARE(watcher.shown().first().text, QStringLiteral("Η αρχική ηλικία υπερβαίνει την τελική"));
    // The table of other ages would pass for the one asked for.
    QCOMPARE(table()->model()->rowCount(), 0);
    QVERIFY(tableWindow()->findChild<AgeChart *>()->drawnRuns().isEmpty());
    // With no rows there is nothing to write, so the button must not offer it.
    QVERIFY(!tableWindow()->findChild<QPushButton *>(QStringLiteral("save"))->isEnabled());
}

void AgeTableWindowTest::the_expression_box_context_menu_offers_the_table()
{
    auto *box = control<QLineEdit>("ExprText");
    // Qt leaves the deletion of this menu to the caller. It serves as the measure, since which
    // commands it has and their shortcuts are up to Qt.
    std::unique_ptr<QMenu> standard(box->createStandardContextMenu());
    std::unique_ptr<QMenu> menu(CreateExpressionMenu(box, window().menu()->tableOverAges));
    // The standard commands, in their order and with their shortcuts, in
    // Greek; then the table.
    const QStringList greek{"Αναίρεση", "Επανάληψη", "", "Αποκοπή", "Αντιγραφή", "Επικόλληση",
                            "Διαγραφή", "", "Επιλογή όλων"};
    // Two more than the standard menu: a separator and the table's command.
    QCOMPARE(menu->actions().size(), standard->actions().size() + 2);
    for (qsizetype i = 0; i < standard->actions().size(); ++i) {
        const QString shown = menu->actions().at(i)->text();
        const QString original = standard->actions().at(i)->text();
        // A menu text is the label, a tab and the shortcut. The label is compared without its &
        // mnemonic and the shortcut with Qt's own. Separators have empty text, hence the ""
        // entries; past the end of the list value() gives an empty string, so an unforeseen
        // command fails the comparison.
        QCOMPARE(shown.section(u'\t', 0, 0).remove(u'&'), greek.value(i));
        QCOMPARE(shown.section(u'\t', 1), original.section(u'\t', 1));
    }
    QVERIFY(menu->actions().at(standard->actions().size())->isSeparator());
    // The very action of the main menu and not a copy, so triggering it here does the same as
    // there.
    QCOMPARE(menu->actions().last(), window().menu()->tableOverAges);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("ΠΙΝΑΚΑΣ ΤΙΜΩΝ…"));

    type("ExprText", QStringLiteral("D(x)"));
    menu->actions().last()->trigger();
    QVERIFY(tableWindow());
    // The default ages again, 0 to 106, for the expression just typed.
    QCOMPARE(rows().size(), std::size_t(107));
}

void AgeTableWindowTest::values_of_the_table_are_not_history()
{
    QVERIFY(openTable(QStringLiteral("l(x)")));
    setAges(0, 10, 1);
    // Both the opening and the second calculation evaluate the expression at many ages, and none
    // of that may reach the list the user recalls entries from.
    QVERIFY(window().tools()->history().entries().isEmpty());
}

void AgeTableWindowTest::several_expressions_give_a_column_each_in_the_table_the_tsv_and_the_csv()
{
    QVERIFY(openTable(QStringLiteral("x")));
    const QList<QLineEdit *> boxes = tableWindow()->expressionEditors();
    QCOMPARE(boxes.size(), 5);
    // Boxes 1 and 3 stay empty and must leave no column. Box 0 already holds the x from the main
    // window, so there are three expressions and, with the age, four columns.
    boxes[2]->setText(QStringLiteral("x*x"));
    boxes[4]->setText(QStringLiteral("1/(x-1)"));
    setAges(0, 2, 1);
    QCOMPARE(table()->model()->columnCount(), 4);
    const QStringList headers{"x", "x", "x*x", "1/(x-1)"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(table()->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    // Listed row by row, four cells to an age: index 7 is row 1, column 3, where 1/(x-1) divides
    // by zero at age 1.
    const QStringList cells{"0", "0", "0", "-1", "1", "1", "1", Described(QStringLiteral("1/0")), "2", "2", "4", "1"};
    for (int i = 0; i < cells.size(); ++i)
        QCOMPARE(cell(i / 4, i % 4), cells[i]);
    QCOMPARE(tableWindow()->tableAsTsv(),
             QStringLiteral("x\tx\tx*x\t1/(x-1)\n0\t0\t0\t-1\n1\t1\t1\tΔιαίρεση με το μηδέν\n2\t2\t4\t1\n"));
    QCOMPARE(tableWindow()->tableAsCsv(),
             QStringLiteral("x,x,x*x,1/(x-1)\r\n0,0,0,-1\r\n1,1,1,Διαίρεση με το μηδέν\r\n2,2,4,1\r\n").toUtf8());
    // Each curve apart, in its row's colour.
    const auto *chart = tableWindow()->findChild<AgeChart *>();
    // The graph counts the filled boxes, not the boxes: x*x is in box 2 but is curve 1, and
    // 1/(x-1) is in box 4 but is curve 2.
    QCOMPARE(chart->drawnRuns(1), (Runs{{QPointF(0, 0), QPointF(1, 1), QPointF(2, 4)}}));
    QCOMPARE(chart->drawnRuns(2), (Runs{{QPointF(0, -1)}, {QPointF(2, 1)}}));
    // The colour goes by the box, so x*x takes colour 2 although it is the second expression. A
    // column keeps its colour when an empty box above it is filled. The corner pixel must belong
    // to the swatch itself.
    QCOMPARE(table()->model()->headerData(2, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(0, 0),
             AgeTableWindow::kColours[2]);
}

void AgeTableWindowTest::values_stand_right_aligned_in_digits_of_equal_width_and_reasons_from_the_left()
{
    // Gives -500, -1000, a division by zero and 1000, so values of different length and sign stand
    // around one reason.
    QVERIFY(openTable(QStringLiteral("1000/(x-2)")));
    setAges(0, 3, 1);
    const QAbstractItemModel *model = table()->model();
    const auto alignment = [model](int row, int column) {
        // The role may hold a vertical part as well; the mask leaves the horizontal one to
        // compare.
        return Qt::Alignment(model->index(row, column).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment(0, 0), Qt::AlignRight);
    QCOMPARE(alignment(0, 1), Qt::AlignRight);
    QCOMPARE(alignment(3, 1), Qt::AlignRight);
    QCOMPARE(alignment(2, 1), Qt::AlignLeft); // the reason
    const QFontMetricsF digits(model->index(0, 1).data(Qt::FontRole).value<QFont>());
    // Right alignment puts units under units only if the digits are equally wide, which many
    // proportional fonts do not grant by default. So the font the model hands out is measured.
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        QCOMPARE(digits.horizontalAdvance(QChar(digit)), digits.horizontalAdvance(u'0'));
}

void AgeTableWindowTest::an_expression_that_fails_at_every_age_is_told_once_and_on_the_graph_data()
{
    QTest::addColumn<QString>("expression");
    // The first can be parsed but has no value at any age; the second cannot be parsed at all.
    // Both must end in the same note and the same message.
    QTest::newRow("division by zero") << "x/0";
    QTest::newRow("a missing parenthesis") << "a(x";
}

void AgeTableWindowTest::an_expression_that_fails_at_every_age_is_told_once_and_on_the_graph()
{
    QFETCH(QString, expression);
    QVERIFY(openTable(expression));
    auto *note = tableWindow()->findChild<QLabel *>(QStringLiteral("failureNote"));
    // The reason most ages give, as the table shows it (0/0 fails otherwise).
    const QString reason = cell(30, 1);
    QCOMPARE(cell(50, 1), reason);
    QVERIFY(note->isVisible());
    // The reason fills the column but the note says it a single time, along with the expression it
    // belongs to.
    QCOMPARE(note->text().count(reason), 1);
    QVERIFY(note->text().contains(expression));
    auto *chart = tableWindow()->findChild<AgeChart *>();
    QCOMPARE(chart->message(), QStringLiteral("Καμία ηλικία δεν δίνει τιμή."));
    // Without values there is nothing to scale the axis by, so it is hidden while the message
    // stands.
    QVERIFY(!chart->chart()->axes(Qt::Vertical).first()->isVisible());

    // Beside an expression with values, the graph shows those.
    tableWindow()->expressionEditors()[1]->setText(QStringLiteral("l(x)"));
    setAges(0, 106, 1);
    QVERIFY(chart->message().isEmpty());
    QVERIFY(note->isVisible());
    // Curve 1 is l(x), which has a value at each age from 0 to 106, so it is one run of 107
    // points.
    QCOMPARE(chart->drawnRuns(1).first().size(), 107);
    // An emptied box is no failing expression: at the next calculation its column goes and the
    // note with it.
    tableWindow()->expressionEditors()[0]->clear();
    setAges(0, 106, 1);
    QVERIFY(note->isHidden());
}

void AgeTableWindowTest::csv_quotes_a_field_that_holds_the_separator_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<RegionalMarks>("marks");
    QTest::addColumn<QByteArray>("csv");
    CalculationOutcome five;
    five.resultText = u"5";
    // The reason repeats the expression with the age in place of x, so it brings the separator
    // along and needs quotes as the header does.
    QTest::newRow("1,000*x with the comma") << "1,000*x" << RegionalMarks::English()
                                            << QByteArray("x,\"1,000*x\"\r\n7,\"Σφάλμα στον υπολογισμό της '1,000*7' ως σταθεράς.\"\r\n");
    QTest::newRow("x;1 with the semicolon") << "x;1" << RegionalMarks::Greek()
                                            << QByteArray("x;\"x;1\"\r\n7;\"Σφάλμα στον υπολογισμό της '7;1' ως σταθεράς.\"\r\n");
}

void AgeTableWindowTest::csv_quotes_a_field_that_holds_the_separator()
{
    QFETCH(QString, expression);
    QFETCH(RegionalMarks, marks);
    QFETCH(QByteArray, csv);
    // The failure as the calculator words it for the age 7.
    CalculationOutcome failed;
    failed.failed = true;
    // The replacement works on a copy, because QString::replace changes the string it is called on
    // and the header below still needs the x.
    failed.errorDescription = ToStdString(QStringLiteral("Σφάλμα στον υπολογισμό της '%1' ως σταθεράς.")
                                              .arg(QString(expression).replace(u'x', u'7')));
    const std::vector<AgeRow> rows{{7, failed}};
    QCOMPARE(AgeTableAsCsv(expression, rows, marks), csv);
    // A single column must give the same bytes through the function for several columns, so the
    // two ways of writing cannot drift apart.
    QCOMPARE(AgeColumnsAsCsv({{expression, rows}}, marks), csv);
}

// Makes a main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(AgeTableWindowTest)
#include "agetablewindow_test.moc"
