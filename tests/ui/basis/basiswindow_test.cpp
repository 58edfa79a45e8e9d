/*
 * Drives the real window through its menu, boxes and buttons and checks where a chosen basis, a
 * rate together with a life table, shows up: title, basis line, result, log, history and the table
 * over ages. Each test starts without stored tables or history and with a newly opened window.
 * choose applies a basis, calculate enters an expression, and the result is often compared with
 * CoreValue, which runs the core alone on a given basis. A table read from a file outlives the
 * window, while the choice of basis does not.
 */
#include "actuarial/messages.h"
#include "calculator/basistext.h"
#include "cli/utf16.h"
#include "ui/basis/basisstore.h"
#include "ui/basis/basiswindow.h"
#include "ui/calculatorpanel.h"
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/history/historywindow.h"
#include "ui/log/windows1253.h"
#include "ui/mainmenu.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;

namespace {

const QString kTitle = QStringLiteral("ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ");

// The percent must be one that RateFromPercent accepts, because the rate is dereferenced without a
// check.
InterestRate Rate(double percent)
{
    return *RateFromPercent(percent).rate;
}

// The value the core gives on the basis, with the window's marks.
QString CoreValue(const std::u16string &expression, const std::shared_ptr<const Basis> &basis)
{
    Calculator calculator;
    CalculationRequest request;
    request.expressionText = expression;
    // The texts are compared character by character, so the marks must be those the window uses.
    request.marks = RegionalMarks::English();
    request.basis = basis;
    return ToQString(calculator.Calculate(request).resultText);
}

} // namespace

class BasisWindowTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    // QTest calls init before and cleanup after each test, and for each data row too, so every
    // refused rate meets a fresh window.
    void init();
    void cleanup() { close(); }

    void the_default_basis_is_named_nowhere();
    void a_chosen_rate_shows_and_gives_its_values_in_the_log_history_and_table();
    void a_refused_rate_is_reported_and_the_basis_stays_data();
    void a_refused_rate_is_reported_and_the_basis_stays();
    void a_table_from_a_file_is_chosen_and_kept_for_the_next_run();
    void a_file_that_breaks_a_rule_is_refused_with_its_line();
    void an_entry_put_back_from_another_basis_says_so();
    void the_history_file_names_only_a_basis_other_than_the_default();

private:
    BasisWindow *openBasisWindow();
    void choose(const QString &rate, const QString &table = {});
    void calculate(const QString &expression);
    QLabel *basisLine() const { return control<QLabel>("lblBasis"); }

    // One directory serves the whole run, so each test that writes here uses a file name of its
    // own.
    QTemporaryDir files_;
};

void BasisWindowTest::init()
{
    // Both files go before the window opens. A table stored by an earlier test would otherwise
    // appear among the choices and upset the counts checked below.
    QFile::remove(BasisStore::DefaultFilePath());
    QFile::remove(History::DefaultFilePath());
    QVERIFY(open());
}

BasisWindow *BasisWindowTest::openBasisWindow()
{
    window().menu()->chooseBasis->trigger();
    // A window closed before is gone once its deletion has run.
    for (BasisWindow *basis : window().findChildren<BasisWindow *>(QStringLiteral("frmvasi"))) {
        if (basis->isVisible())
            return basis;
    }
    return nullptr;
}

void BasisWindowTest::choose(const QString &rate, const QString &table)
{
    BasisWindow *basis = openBasisWindow();
    QVERIFY(basis);
    QVERIFY(basis->isVisible());
    // Without a table name the current choice stays, so choose("3") changes the rate alone.
    if (!table.isEmpty()) {
        auto *tables = basis->findChild<QComboBox *>(QStringLiteral("tableChoice"));
        tables->setCurrentIndex(tables->findText(table));
    }
    auto *box = basis->findChild<QLineEdit *>(QStringLiteral("rateBox"));
    box->setText(rate);
    QTest::mouseClick(basis->findChild<QPushButton *>(QStringLiteral("applyBasis")), Qt::LeftButton);
}

void BasisWindowTest::calculate(const QString &expression)
{
    type("ExprText", expression);
    QTest::keyClick(control<QLineEdit>("ExprText"), Qt::Key_Return);
}

void BasisWindowTest::the_default_basis_is_named_nowhere()
{
    // Made before OpenLog, since the log is read back from this directory.
    dalvino::test::ScratchWorkingDirectory scratch;
    window().OpenLog();
    calculate(QStringLiteral("a(30)"));
    // Chosen again by hand, the default is still the default.
    choose(QStringLiteral("4.25"));
    QVERIFY(window().basis()->IsDefault());
    calculate(QStringLiteral("a(30)"));
    window().CloseLog();

    QCOMPARE(result(), CoreValue(u"a(30)", DefaultBasis()));
    QCOMPARE(window().windowTitle(), kTitle);
    QVERIFY(!basisLine()->isVisible());
    const QByteArray record = "\"" + EncodeWindows1253(u"ΠΑΡΑΣΤΑΣΗΣ =") + "\",\"a(30)\"\r\n\"" + EncodeWindows1253(u"ΑΠΟΤΕΛΕΣΜΑ =")
                              + "\",\"" + result().toLatin1() + "\"\r\n";
    // Two bare records, one per calculation: choosing 4.25 by hand between them must not add a
    // ΒΑΣΗ record.
    QCOMPARE(scratch.read(QStringLiteral("katagrafi.txt")), record + record);
    for (const HistoryEntry &entry : window().tools()->history().entries())
        QVERIFY(entry.basis.isEmpty());
}

void BasisWindowTest::a_chosen_rate_shows_and_gives_its_values_in_the_log_history_and_table()
{
    dalvino::test::ScratchWorkingDirectory scratch;
    choose(QStringLiteral("3"));
    // The same table as the default with another rate, so a difference in the values comes from
    // the interest alone.
    const auto atThree = BasisOf(DefaultBasis()->Table(), Rate(3));
    QCOMPARE(window().windowTitle(), kTitle + QStringLiteral(" — ΒΑΣΗ: 3 %, PM 60/64"));
    QVERIFY(basisLine()->isVisible());
    QCOMPARE(basisLine()->text(), QStringLiteral("ΒΑΣΗ: 3 %, PM 60/64"));

    window().OpenLog();
    calculate(QStringLiteral("a(30)"));
    window().CloseLog();
    QCOMPARE(result(), CoreValue(u"a(30)", atThree));
    // Without this, the check above would also pass if the rate had no effect at all.
    QVERIFY(result() != CoreValue(u"a(30)", DefaultBasis()));
    // On another basis the log names it first, then the expression and the result, each as a
    // quoted label and a quoted text.
    QCOMPARE(scratch.read(QStringLiteral("katagrafi.txt")),
             "\"" + EncodeWindows1253(u"ΒΑΣΗ =") + "\",\"3 %, PM 60/64\"\r\n\"" + EncodeWindows1253(u"ΠΑΡΑΣΤΑΣΗΣ =")
                 + "\",\"a(30)\"\r\n\"" + EncodeWindows1253(u"ΑΠΟΤΕΛΕΣΜΑ =") + "\",\"" + result().toLatin1() + "\"\r\n");
    QCOMPARE(window().tools()->history().entries().last().basis, QStringLiteral("3 %, PM 60/64"));

    type("ExprText", QStringLiteral("a(x:10)"));
    window().menu()->tableOverAges->trigger();
    auto *table = window().tools()->ageTableWindow()->findChild<QTableView *>(QStringLiteral("table"));
    QVERIFY(table);
    const QAbstractItemModel *cells = table->model();
    // The age is read from the first column and put in place of x: a row that shows 30 must hold
    // the value of a(30:10).
    for (int row : {0, 30, 60}) {
        const std::u16string expression = u"a(" + ToStdString(cells->index(row, 0).data().toString()) + u":10)";
        QCOMPARE(cells->index(row, 1).data().toString(), CoreValue(expression, atThree));
    }
}

void BasisWindowTest::a_refused_rate_is_reported_and_the_basis_stays_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("no number") << QStringLiteral("τρία");
    QTest::newRow("empty") << QString();
    // The lower bound itself is refused, while 100.5 lies just past the upper one. A rate of 0 is
    // valid and is used in a later test.
    QTest::newRow("minus 100 %") << QStringLiteral("-100");
    QTest::newRow("above 100 %") << QStringLiteral("100.5");
}

void BasisWindowTest::a_refused_rate_is_reported_and_the_basis_stays()
{
    QFETCH(QString, rate);
    // Has to exist before choose, whose click brings up the message.
    MessageBoxWatcher boxes;
    choose(rate);
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, ToQString(messages::kRateOutOfRange));
    // Looked up directly and not through openBasisWindow, whose menu action could show the window
    // again and hide that it had closed.
    auto *basis = window().findChild<BasisWindow *>(QStringLiteral("frmvasi"));
    QVERIFY(basis && basis->isVisible());
    QVERIFY(window().basis()->IsDefault());
    QCOMPARE(window().windowTitle(), kTitle);
}

void BasisWindowTest::a_table_from_a_file_is_chosen_and_kept_for_the_next_run()
{
    const QString path = files_.filePath(QStringLiteral("short.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A heading line, then ages 20 to 22 with 100, 50 and 10 lives, few enough to work out the
    // values by hand.
    file.write("ηλικία;lx\n20;100\n21;50\n22;10\n");
    file.close();

    BasisWindow *basis = openBasisWindow();
    basis->loadFile(path);
    auto *tables = basis->findChild<QComboBox *>(QStringLiteral("tableChoice"));
    // The built-in table and the new one, which takes the file's name without its ending and is
    // selected at once.
    QCOMPARE(tables->count(), 2);
    QCOMPARE(tables->currentText(), QStringLiteral("short"));
    basis->findChild<QLineEdit *>(QStringLiteral("rateBox"))->setText(QStringLiteral("0"));
    basis->apply();
    QCOMPARE(window().basisText(), QStringLiteral("0 %, short"));
    calculate(QStringLiteral("a(20)"));
    QCOMPARE(result(), QStringLiteral("1.6")); // 1 + (50 + 10) / 100 at no interest

    // The next run starts on the default basis and offers the table again.
    QVERIFY(QFile::exists(BasisStore::DefaultFilePath()));
    // Closed and opened without init, so the stored tables stay on disk as they would between two
    // runs.
    close();
    QVERIFY(open());
    QVERIFY(window().basis()->IsDefault());
    choose(QStringLiteral("6"), QStringLiteral("short"));
    QCOMPARE(window().basisText(), QStringLiteral("6 %, short"));
    calculate(QStringLiteral("D(21)"));
    // basisText has just shown which basis is in force, so the window's own basis can serve for
    // the expected value.
    QCOMPARE(result(), CoreValue(u"D(21)", window().basis()));

    // ΠΙΝΑΚΑΣ ΤΙΜΩΝ runs over the ages of the chosen table.
    type("ExprText", QStringLiteral("l(x)"));
    window().menu()->tableOverAges->trigger();
    auto *table = window().tools()->ageTableWindow()->findChild<QTableView *>(QStringLiteral("table"));
    QVERIFY(table);
    const QAbstractItemModel *cells = table->model();
    // One row for each age in the file: the first shows age 20, and the last shows the 10 lives of
    // age 22.
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->index(0, 0).data().toString(), QStringLiteral("20"));
    QCOMPARE(cells->index(2, 1).data().toString(), QStringLiteral("10"));
}

void BasisWindowTest::a_file_that_breaks_a_rule_is_refused_with_its_line()
{
    const QString path = files_.filePath(QStringLiteral("rising.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0 100\n1 120\n");
    file.close();

    MessageBoxWatcher boxes;
    BasisWindow *basis = openBasisWindow();
    basis->loadFile(path);
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Ο πίνακας 'rising' δεν έγινε δεκτός: ")
                                             + ToQString(messages::OnLine(2, messages::kLivesIncrease))
                                             + QStringLiteral("."));
    // Only the built-in table is left to choose. Since init removed the store, its absence shows
    // that the refused table was not written either.
    QCOMPARE(basis->findChild<QComboBox *>(QStringLiteral("tableChoice"))->count(), 1);
    QVERIFY(!QFile::exists(BasisStore::DefaultFilePath()));
}

void BasisWindowTest::an_entry_put_back_from_another_basis_says_so()
{
    choose(QStringLiteral("3"));
    calculate(QStringLiteral("a(30)"));
    // Back to the default, so that the entry and the window differ in basis when the entry is put
    // back.
    choose(QStringLiteral("4.25"));
    QVERIFY(window().basis()->IsDefault());

    MessageBoxWatcher boxes;
    window().menu()->showHistory->trigger();
    auto *list = window().tools()->historyWindow()->findChild<QTreeWidget *>();
    QVERIFY(list && list->topLevelItemCount() > 0);
    // The signal is emitted directly because the clicks that activate an item depend on the
    // platform's style.
    emit list->itemActivated(list->topLevelItem(0), 0);
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text,
             QStringLiteral("Ο υπολογισμός αυτός έγινε με βάση 3 %, PM 60/64· τώρα ισχύει η βάση 4.25 %, PM 60/64."));
    QCOMPARE(control<QLineEdit>("ExprText")->text(), QStringLiteral("a(30)"));
}

void BasisWindowTest::the_history_file_names_only_a_basis_other_than_the_default()
{
    HistoryEntry onDefault{QStringLiteral("a(30)"), {}, QStringLiteral("19.3196497167192"), {}, {}, 1};
    HistoryEntry atThree = onDefault;
    atThree.result = QStringLiteral("23.3193455050654");
    atThree.basis = QStringLiteral("3 %, PM 60/64");
    atThree.madeAt = 2;
    const QByteArray onlyDefault = History::Encode({onDefault});
    QVERIFY(!onlyDefault.contains("basis"));
    const QByteArray both = History::Encode({onDefault, atThree});
    // Two entries but one key: the entry at 3 % writes its basis and the default one leaves it
    // out.
    QCOMPARE(both.count("\"basis\""), 1);

    const std::optional<HistoryFile> again = History::Decode(both);
    QVERIFY(again);
    QCOMPARE(again->entries, (QList<HistoryEntry>{onDefault, atThree}));
    // A basis that is no text makes the file no history.
    QByteArray broken = both;
    // The quotes are part of what is replaced, so a bare number stands where the text was.
    broken.replace("\"3 %, PM 60/64\"", "3");
    QVERIFY(!History::Decode(broken));
}

QTEST_MAIN(BasisWindowTest)
#include "basiswindow_test.moc"
