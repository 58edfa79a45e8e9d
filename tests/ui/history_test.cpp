/*
 * Runs the calculation history against real files in a temporary folder. A test typically adds
 * entries through one History and then builds a second one on the same path, which plays the part
 * of the next run and can know the entries only from the file. Damaged files and blocked folders
 * are prepared by hand before the History is built, so that it meets them as it would at program
 * start. The last test also passes the entry it read back through HistoryOutcomeText(), to check
 * how a stored number is shown.
 */
#include "ui/history.h"
#include "ui/historyentrytext.h"

#include <cstring>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dalvino;

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // a file left by another.
    void init();

    void calculations_come_back_in_order_in_a_new_run();
    void only_the_newest_thousand_are_kept();
    void a_bad_file_is_set_aside_and_a_new_one_started_data();
    void a_bad_file_is_set_aside_and_a_new_one_started();
    void a_bad_file_that_cannot_be_set_aside_is_never_written_over();
    void clearing_empties_the_file_too();
    void a_folder_that_cannot_be_made_is_reported_and_the_history_goes_on();
    void values_are_kept_as_numbers_and_shown_in_the_marks_in_force_data();
    void values_are_kept_as_numbers_and_shown_in_the_marks_in_force();

private:
    // The data folder does not exist at first. A test that writes the file itself must make the
    // folder, while the others leave that to History.
    QString path() const { return dir_->filePath(QStringLiteral("data/history.json")); }
    // Gives a successful entry: no constants, an empty failure text and no number in value. A test
    // that needs the number sets it afterwards.
    static HistoryEntry Entry(const QString &expression, const QString &result = QStringLiteral("1"))
    {
        return {expression, {}, result, {}};
    }

    // Replacing the pointer destroys the previous QTemporaryDir, which removes that folder with
    // its contents.
    std::unique_ptr<QTemporaryDir> dir_;
};

void HistoryTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void HistoryTest::calculations_come_back_in_order_in_a_new_run()
{
    const HistoryEntry withConstants{QStringLiteral("k*2+m"),
                                     {{QStringLiteral("k"), QStringLiteral("4")}, {QStringLiteral("M"), QStringLiteral("0,5")}},
                                     QStringLiteral("8,5"),
                                     {}};
    // The quote and the backslash have to be escaped in JSON, and the Greek letters lie outside
    // ASCII, so this entry tries the writing and the reading together.
    const HistoryEntry failed{QStringLiteral("1/0 \"\\ ΑΒΓ"), {}, {}, QStringLiteral("Διαίρεση με το μηδέν")};
    {
        History history(path());
        // One signal is expected for each add(), hence two below.
        QSignalSpy changes(&history, &History::changed);
        history.add(withConstants);
        history.add(failed);
        QCOMPARE(changes.size(), 2);
        QVERIFY(!history.saveProblem());
    }
    // Written whole: no temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"history.json"});

    // Built after the first History is gone. The entries must come back oldest first, and an empty
    // setAsidePath() shows that the file was accepted.
    History again(path());
    QCOMPARE(again.entries(), (QList<HistoryEntry>{withConstants, failed}));
    QVERIFY(again.entries().last().failed());
    QVERIFY(again.setAsidePath().isEmpty());
}

void HistoryTest::only_the_newest_thousand_are_kept()
{
    QList<HistoryEntry> many;
    // The expressions count up from 0. With five entries too many, 0 to 4 have to go and "5"
    // becomes the oldest one kept.
    for (int i = 0; i < History::kCapacity + 5; ++i)
        many.append(Entry(QString::number(i)));
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    // The file is written directly, not with add(), so that the limit is tried on loading as well
    // as on adding.
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(History::Encode(many));
    file.close();

    History history(path());
    QCOMPARE(history.entries().size(), History::kCapacity);
    QCOMPARE(history.entries().first().expression, QStringLiteral("5"));
    // One more drops the oldest.
    history.add(Entry(QStringLiteral("new")));
    QCOMPARE(history.entries().size(), History::kCapacity);
    QCOMPARE(history.entries().first().expression, QStringLiteral("6"));

    // The first History is still alive here, so add() itself must have saved the list; saving on
    // destruction would be too late for this reader.
    History again(path());
    QCOMPARE(again.entries(), history.entries());
    QCOMPARE(again.entries().last().expression, QStringLiteral("new"));
}

void HistoryTest::a_bad_file_is_set_aside_and_a_new_one_started_data()
{
    QTest::addColumn<QByteArray>("content");
    // JSON that breaks off in the middle, as a half-written file would.
    QTest::newRow("not JSON") << QByteArray("{\"entries\": [");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the content begins with a zero byte. Without it QByteArray would
    // stop there and the row would repeat the empty one.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4);
    // The version and the entries are in order here, so the format name alone has to cause the
    // refusal.
    QTest::newRow("another format") << QByteArray(R"({"format":"other","version":1,"entries":[]})");
    QTest::newRow("a later version") << QByteArray(R"({"format":"dalvino-history","version":2,"entries":[]})");
    // In the rows from here on the header is good and a single entry is malformed. That is enough
    // to set the whole file aside; the entry is not just skipped.
    QTest::newRow("an entry without expression")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"result":"1"}]})");
    // A constant is stored as a name with its value, so a list of one element cannot be read.
    QTest::newRow("a constant that is not a pair")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"expression":"k","constants":[["k"]]}]})");
    // In the file the value is a JSON number and the result a JSON text. This row and the next
    // each break one half of that rule.
    QTest::newRow("a value that is a text")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"expression":"k","result":"1","value":"1"}]})");
    QTest::newRow("a result that is a number")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"expression":"k","result":1}]})");
}

void HistoryTest::a_bad_file_is_set_aside_and_a_new_one_started()
{
    QFETCH(QByteArray, content);
    // QFile::open() does not create missing folders, so this has to come first.
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    History history(path());
    QVERIFY(history.entries().isEmpty());
    // Only the beginning of the new name is checked; what follows the dash is left open.
    const QString aside = history.setAsidePath();
    QVERIFY(aside.startsWith(path() + QStringLiteral(".unreadable-")));
    // The set-aside file must hold the old content byte for byte, so that nothing is lost by
    // starting anew.
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);

    // The old name is free again, so saving works, and the next run finds just this entry.
    history.add(Entry(QStringLiteral("2+3"), QStringLiteral("5")));
    History again(path());
    QCOMPARE(again.entries(), QList<HistoryEntry>{Entry(QStringLiteral("2+3"), QStringLiteral("5"))});
}

// The folder is made unchangeable: read-only for an ordinary user, and
// immutable for root, where the file system allows it.
static bool Unchangeable(const QString &folder, bool on)
{
    // The execute bit stays on in both cases, because without it the files inside the folder could
    // not be reached at all.
    QFile::setPermissions(folder, on ? QFile::ReadOwner | QFile::ExeOwner
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The exit code is ignored on purpose of the probe below: chattr may be missing or refused,
    // and only an attempt to create a file tells whether the folder really changed.
    QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
    const QString probe = folder + QStringLiteral("/probe");
    QFile file(probe);
    const bool writable = file.open(QIODevice::WriteOnly);
    file.close();
    QFile::remove(probe);
    // True means that the state asked for was reached, in either direction.
    return on ? !writable : writable;
}

void HistoryTest::a_bad_file_that_cannot_be_set_aside_is_never_written_over()
{
    const QString folder = QFileInfo(path()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a history");
    file.close();
    // Changeable again however the test ends, so that it can be removed.
    const auto restore = qScopeGuard([&] { Unchangeable(folder, false); });
    // The guard above is already in place, so a change that took hold only in part is undone even
    // when the test is skipped here.
    if (!Unchangeable(folder, true))
        QSKIP("the folder cannot be made unchangeable here");

    History history(path());
    QVERIFY(history.entries().isEmpty());
    // An empty path means that the bad file still lies under its own name, where an ordinary save
    // would replace it.
    QVERIFY(history.setAsidePath().isEmpty());
    // The save has to fail with a message that names the file, yet the entry stays in the list in
    // memory.
    history.add(Entry(QStringLiteral("2+3")));
    QVERIFY(history.saveProblem());
    QVERIFY(history.saveProblem()->contains(path()));
    QCOMPARE(history.entries().size(), 1);
    // Checked, not assumed: from here on a write would succeed, so an unchanged file can only mean
    // that History held back.
    QVERIFY(Unchangeable(folder, false));

    // Even once the folder could be written again.
    history.add(Entry(QStringLiteral("2+4")));
    QFile kept(path());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("not a history"));
}

void HistoryTest::clearing_empties_the_file_too()
{
    History history(path());
    history.add(Entry(QStringLiteral("2+3")));
    // The spy is set up after add(), so the one signal it counts comes from clear().
    QSignalSpy changes(&history, &History::changed);
    history.clear();
    QCOMPARE(changes.size(), 1);
    QVERIFY(history.entries().isEmpty());
    // The new run must find no entries and also nothing to set aside, so clearing may not leave
    // behind a file that counts as bad.
    History again(path());
    QVERIFY(again.entries().isEmpty());
    QVERIFY(again.setAsidePath().isEmpty());
}

void HistoryTest::a_folder_that_cannot_be_made_is_reported_and_the_history_goes_on()
{
    // A plain file where the folder should be.
    QFile blocker(dir_->filePath(QStringLiteral("data")));
    // Opening for writing creates the file, and its name then blocks the making of a folder called
    // data.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    History history(path());
    history.add(Entry(QStringLiteral("2+3")));
    QVERIFY(history.saveProblem());
    // The message has to name the folder, which is where the trouble lies.
    QVERIFY(history.saveProblem()->contains(QFileInfo(path()).absolutePath()));
    QCOMPARE(history.entries().size(), 1);
}

void HistoryTest::values_are_kept_as_numbers_and_shown_in_the_marks_in_force_data()
{
    QTest::addColumn<QString>("written");       // the result box's text in the run that calculated
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shownGreek");    // the list's text later, with the decimal comma
    QTest::addColumn<QString>("shownEnglish");  // and with the full stop
    QTest::newRow("a third, calculated with the full stop") << "0.333333333333333" << 1.0 / 3
                                                             << "0,333333333333333" << "0.333333333333333";
    // The sum is the double 0.30000000000000004, while its text reads 0,3. Parsing that text again
    // would give a different double, so this row fails if only the text is stored.
    QTest::newRow("0.1+0.2, calculated with the comma") << "0,3" << 0.1 + 0.2 << "0,3" << "0.3";
    // The exponent has to survive the change of marks; just the decimal mark differs between the
    // two texts.
    QTest::newRow("a small value") << "2.01582043986464E-02" << 2.01582043986464e-2 << "2,01582043986464E-02"
                                   << "2.01582043986464E-02";
}

void HistoryTest::values_are_kept_as_numbers_and_shown_in_the_marks_in_force()
{
    QFETCH(QString, written);
    QFETCH(double, value);
    QFETCH(QString, shownGreek);
    QFETCH(QString, shownEnglish);
    HistoryEntry entry = Entry(QStringLiteral("k"), written);
    entry.value = value;
    {
        History history(path());
        history.add(entry);
    }
    History again(path());
    const HistoryEntry read = again.entries().first();
    // Bit for bit, not as 15 digits of text.
    QCOMPARE(read.value.has_value(), true);
    // QCOMPARE compares doubles with a tolerance and would accept 0.3 for 0.30000000000000004, so
    // the bytes are compared. The check before it makes the dereference valid, since a failed
    // QCOMPARE leaves the function.
    QVERIFY(std::memcmp(&*read.value, &value, sizeof value) == 0);
    QCOMPARE(HistoryOutcomeText(read, RegionalMarks::Greek()), shownGreek);
    QCOMPARE(HistoryOutcomeText(read, RegionalMarks::English()), shownEnglish);

    // An entry from before values were kept shows its text; a failure its reason.
    QCOMPARE(HistoryOutcomeText(Entry(QStringLiteral("k"), written), RegionalMarks::Greek()), written);
    // With a failure there is neither result nor value, and the reason is shown unchanged whatever
    // the marks.
    const HistoryEntry failed{QStringLiteral("1/0"), {}, {}, QStringLiteral("Διαίρεση με το μηδέν")};
    QCOMPARE(HistoryOutcomeText(failed, RegionalMarks::Greek()), failed.failure);
}

// No window is needed here, so the tests run on a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(HistoryTest)
#include "history_test.moc"
