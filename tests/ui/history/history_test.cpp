/*
 * Exercises the calculation history, which lives in memory and in a JSON file that several windows
 * may share. Each test gets an empty temporary folder, and a second History on the same path plays
 * a later run or another window. Adding and clearing save at once, under a lock file, and merge
 * with what others have written since. Unreadable files, full disks, held locks and blocked
 * folders are staged from outside; the history must then keep its entries in memory, report the
 * problem and never destroy the file it found.
 */
#include "support/addressspacelimit.h"
#include "support/faultyfiles.h"
#include "ui/history/history.h"
#include "ui/history/historyentrytext.h"

#include <cstring>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dalvino;

// The test object owns only the temporary folder. Each History is local to its test, so its life
// marks the beginning and end of a run.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void calculations_come_back_in_order_in_a_new_run();
    void only_the_newest_thousand_are_kept();
    void a_bad_file_is_set_aside_and_a_new_one_started_data();
    void a_bad_file_is_set_aside_and_a_new_one_started();
    void a_bad_file_that_cannot_be_set_aside_is_never_written_over();
    void clearing_empties_the_file_too();
    void a_folder_that_cannot_be_made_is_reported_and_the_history_goes_on();
    void a_save_cut_short_by_a_full_disk_leaves_the_old_file_and_is_told_once_data();
    void a_save_cut_short_by_a_full_disk_leaves_the_old_file_and_is_told_once();
    void two_windows_keep_each_others_calculations_in_the_order_made();
    void a_clear_in_one_window_removes_what_every_window_made_before_it();
    void two_processes_calculating_at_once_lose_nothing();
    void a_lock_held_by_another_window_delays_the_save_and_is_told();
    void a_lock_left_by_a_window_that_ended_is_taken_at_once();
    void a_file_that_is_not_a_small_regular_file_is_set_aside_without_waiting_data();
    void a_file_that_is_not_a_small_regular_file_is_set_aside_without_waiting();
    void a_file_at_the_size_bound_is_read();
    void an_expression_longer_than_the_box_holds_is_dropped_on_reading();
    void values_are_kept_as_numbers_and_shown_in_the_marks_in_force_data();
    void values_are_kept_as_numbers_and_shown_in_the_marks_in_force();

private:
    // The data folder in this path does not exist at first. The history makes it when saving, but
    // a test that places a file itself must make the folder before.
    QString path() const { return dir_->filePath(QStringLiteral("data/history.json")); }
    // The fields are the expression, the constants, the result and the reason of a failure. The
    // number behind the result is left unset, as in an entry that has only text.
    static HistoryEntry Entry(const QString &expression, const QString &result = QStringLiteral("1"))
    {
        return {expression, {}, result, {}};
    }
    static QStringList Expressions(const QList<HistoryEntry> &entries)
    {
        QStringList expressions;
        for (const HistoryEntry &entry : entries)
            expressions << entry.expression;
        return expressions;
    }
    // Reads the file through a new History, just as a new run would. This is not a pure look: a
    // file that cannot be read is set aside by it.
    QStringList expressionsInTheFile() const
    {
        History fromFile(path());
        return Expressions(fromFile.entries());
    }
    // Gives empty bytes both for an empty file and for one that cannot be opened, so compare it
    // with content known not to be empty.
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed check here returns only from this helper, so the calling test goes on although it
    // is already marked failed.
    void writeFile(const QByteArray &bytes) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

// Putting in a new folder deletes the one of the previous test or row with all it holds.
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
    // The quote, the backslash and the Greek letters have to survive being written as JSON and
    // read back.
    const HistoryEntry failed{QStringLiteral("1/0 \"\\ ΑΒΓ"), {}, {}, QStringLiteral("Διαίρεση με το μηδέν")};
    {
        History history(path());
        // Connected before the first add, so that every change is counted: one signal for each
        // entry.
        QSignalSpy changes(&history, &History::changed);
        history.add(withConstants);
        history.add(failed);
        QCOMPARE(changes.size(), 2);
        QVERIFY(!history.saveProblem());
    }
    // Written whole: no temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"history.json"});

    History again(path());
    // Whole entries are compared, with their constants and failure reasons, and in the order they
    // were added.
    QCOMPARE(again.entries(), (QList<HistoryEntry>{withConstants, failed}));
    QVERIFY(again.entries().last().failed());
    QVERIFY(again.setAsidePath().isEmpty());
}

// Five entries too many are put in the file without passing through add, so the limit must hold
// for reading too. Entries 0 to 4 fall away and the oldest left is 5; one more add pushes that out
// and leaves 6.
void HistoryTest::only_the_newest_thousand_are_kept()
{
    QList<HistoryEntry> many;
    for (int i = 0; i < History::kCapacity + 5; ++i)
        many.append(Entry(QString::number(i)));
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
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

    History again(path());
    QCOMPARE(again.entries(), history.entries());
    QCOMPARE(again.entries().last().expression, QStringLiteral("new"));
}

// Every row must be refused as a whole, whether the JSON is broken, the format or version is
// foreign, or one field has the wrong type.
void HistoryTest::a_bad_file_is_set_aside_and_a_new_one_started_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{\"entries\": [");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the content starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4);
    QTest::newRow("another format") << QByteArray(R"({"format":"other","version":1,"entries":[]})");
    // A version this code does not know is kept aside unread, so a newer program's history is not
    // overwritten by an older one.
    QTest::newRow("a later version") << QByteArray(R"({"format":"dalvino-history","version":2,"entries":[]})");
    // One faulty entry condemns the whole file. Contrast the expression that is merely too long,
    // which is dropped alone.
    QTest::newRow("an entry without expression")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"result":"1"}]})");
    QTest::newRow("a constant that is not a pair")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"expression":"k","constants":[["k"]]}]})");
    // The types are strict in both directions: the value must be a number, and the result, in the
    // next row, a text.
    QTest::newRow("a value that is a text")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"expression":"k","result":"1","value":"1"}]})");
    QTest::newRow("a result that is a number")
        << QByteArray(R"({"format":"dalvino-history","version":1,"entries":[{"expression":"k","result":1}]})");
}

void HistoryTest::a_bad_file_is_set_aside_and_a_new_one_started()
{
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    History history(path());
    QVERIFY(history.entries().isEmpty());
    const QString aside = history.setAsidePath();
    // Only the beginning of the new name is fixed, so the test takes the full name from the
    // history and does not build it.
    QVERIFY(aside.startsWith(path() + QStringLiteral(".unreadable-")));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Set aside means renamed with every byte intact, so the user can still recover something from
    // it.
    QCOMPARE(kept.readAll(), content);

    // The path is free after the renaming, so the next calculation starts a new file there.
    history.add(Entry(QStringLiteral("2+3"), QStringLiteral("5")));
    History again(path());
    QCOMPARE(again.entries(), QList<HistoryEntry>{Entry(QStringLiteral("2+3"), QStringLiteral("5"))});
}

// The folder is made unchangeable: read-only for an ordinary user, and
// immutable for root, where the file system allows it.
static bool Unchangeable(const QString &folder, bool on)
{
    QFile::setPermissions(folder, on ? QFile::ReadOwner | QFile::ExeOwner
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Whether this works depends on the user and the file system, so its result is not checked
    // here; the probe below decides.
    QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
    const QString probe = folder + QStringLiteral("/probe");
    QFile file(probe);
    // Tries to create a file instead of trusting the permissions, since root may write where they
    // forbid it. The function returns whether the wanted state was really reached.
    const bool writable = file.open(QIODevice::WriteOnly);
    file.close();
    QFile::remove(probe);
    return on ? !writable : writable;
}

// The bad file can be neither renamed nor replaced. The history goes on in memory and reports each
// failed save, and it must leave the file alone for as long as this object lives.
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
    // Leaving by the skip still runs the guard above, so a half-changed folder is put back too.
    if (!Unchangeable(folder, true))
        QSKIP("the folder cannot be made unchangeable here");

    History history(path());
    QVERIFY(history.entries().isEmpty());
    // An empty path tells a caller that the file is still in its old place.
    QVERIFY(history.setAsidePath().isEmpty());
    history.add(Entry(QStringLiteral("2+3")));
    QVERIFY(history.saveProblem());
    QVERIFY(history.saveProblem()->contains(path()));
    QCOMPARE(history.entries().size(), 1);
    QVERIFY(Unchangeable(folder, false));

    // Even once the folder could be written again.
    history.add(Entry(QStringLiteral("2+4")));
    QFile kept(path());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The folder was writable for the second add, so only the history's own refusal can have kept
    // these bytes.
    QCOMPARE(kept.readAll(), QByteArray("not a history"));
}

void HistoryTest::clearing_empties_the_file_too()
{
    History history(path());
    history.add(Entry(QStringLiteral("2+3")));
    // Connected after the add, so that the single signal counted is the one from clearing.
    QSignalSpy changes(&history, &History::changed);
    history.clear();
    QCOMPARE(changes.size(), 1);
    QVERIFY(history.entries().isEmpty());
    History again(path());
    QVERIFY(again.entries().isEmpty());
    // A cleared file is still a valid history without entries; an empty file of zero bytes would
    // have been set aside.
    QVERIFY(again.setAsidePath().isEmpty());
}

void HistoryTest::a_folder_that_cannot_be_made_is_reported_and_the_history_goes_on()
{
    // A plain file where the folder should be.
    QFile blocker(dir_->filePath(QStringLiteral("data")));
    // With a file called data in the way, the folder of the same name cannot be made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    History history(path());
    history.add(Entry(QStringLiteral("2+3")));
    QVERIFY(history.saveProblem());
    // The message names the folder, because that is what the user has to put right here.
    QVERIFY(history.saveProblem()->contains(QFileInfo(path()).absolutePath()));
    QCOMPARE(history.entries().size(), 1);
}

// The share is multiplied by the old file's length to get the size at which writing stops.
void HistoryTest::a_save_cut_short_by_a_full_disk_leaves_the_old_file_and_is_told_once_data()
{
    // How much of the new file fits before the disk is full, against the
    // old file's length.
    QTest::addColumn<double>("share");
    QTest::newRow("a third of the old length") << 1.0 / 3;
    QTest::newRow("nothing") << 0.0;
}

void HistoryTest::a_save_cut_short_by_a_full_disk_leaves_the_old_file_and_is_told_once()
{
    QFETCH(double, share);
    QList<HistoryEntry> earlier;
    // Many entries make the file long enough for a third of it to be thousands of bytes, so a save
    // really breaks off in the middle.
    for (int i = 0; i < 500; ++i)
        earlier.append(Entry(QStringLiteral("1000*D(%1)/D(10)").arg(i)));
    writeFile(History::Encode(earlier));
    const QByteArray before = fileBytes();
    History history(path());
    QVERIFY(before.size() > 20000);
    QSignalSpy told(&history, &History::saveFailed);
    {
        // The limit holds for files written by this process while the object lives, and ends with
        // the block. It stands in for a disk that fills up.
        dalvino::test::FileSizeLimit fullDisk(qint64(before.size() * share));
        QVERIFY(fullDisk.isSet());
        history.add(Entry(QStringLiteral("2+3"), QStringLiteral("5")));
        history.add(Entry(QStringLiteral("2+4"), QStringLiteral("6")));
    }
    // The old file is untouched after two broken saves, so the new content cannot have been
    // written over it directly.
    QCOMPARE(fileBytes(), before);
    // Two saves failed but the signal came once, so the user is not told again at each calculation
    // while the problem lasts.
    QCOMPARE(told.size(), 1);
    QVERIFY(history.saveProblem());
    QCOMPARE(told.first().first().toString(), *history.saveProblem());
    QVERIFY(history.saveProblem()->contains(path()));
    QCOMPARE(history.entries().last().expression, QStringLiteral("2+4"));
    // No part of the new file is left beside the old one.
    QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
             QStringList{"history.json"});

    // Space again: the next save brings the calculations that waited.
    history.add(Entry(QStringLiteral("2+5"), QStringLiteral("7")));
    QVERIFY(!history.saveProblem());
    const QStringList saved = expressionsInTheFile();
    // The 500 old entries, the two that waited in memory and the new one.
    QCOMPARE(saved.size(), 503);
    // The cut starts at index 499, the last of the old entries, to show that the waiting ones
    // follow it in the order they were made.
    QCOMPARE(saved.mid(499), (QStringList{"1000*D(499)/D(10)", "2+3", "2+4", "2+5"}));

    // A new run of failures is told again.
    {
        dalvino::test::FileSizeLimit fullDisk(0);
        history.add(Entry(QStringLiteral("2+6")));
    }
    // The successful save in between ended the first run of failures, so this one is announced as
    // new.
    QCOMPARE(told.size(), 2);
}

void HistoryTest::two_windows_keep_each_others_calculations_in_the_order_made()
{
    // Both are opened before anything is saved, so neither knows the other's entries. Each save
    // must take in what the file holds by then and not just write its own list.
    History first(path());
    History second(path());
    QStringList made;
    for (int i = 0; i < 10; ++i) {
        first.add(Entry(QStringLiteral("first %1").arg(i)));
        second.add(Entry(QStringLiteral("second %1").arg(i)));
        made << QStringLiteral("first %1").arg(i) << QStringLiteral("second %1").arg(i);
    }
    QVERIFY(!first.saveProblem());
    QVERIFY(!second.saveProblem());
    QCOMPARE(expressionsInTheFile(), made);
    // Each window shows what the file held at its last save.
    QCOMPARE(Expressions(second.entries()), made);
    // The first window last saved at first 9, just before second 9 was made, so it shows 19 of the
    // 20.
    QCOMPARE(Expressions(first.entries()), made.mid(0, 19));
}

void HistoryTest::a_clear_in_one_window_removes_what_every_window_made_before_it()
{
    History first(path());
    History second(path());
    first.add(Entry(QStringLiteral("first 1")));
    second.add(Entry(QStringLiteral("second 1")));
    // This one cannot be saved: another window holds the file for a moment.
    {
        // Both histories use the same path and so the same lock file. Holding it here blocks the
        // second window's save.
        QLockFile other(first.lockFilePath());
        QVERIFY(other.tryLock());
        second.add(Entry(QStringLiteral("second 2, unsaved")));
        QVERIFY(second.saveProblem());
    }
    QTest::qWait(2); // the clear comes after, on any clock
    // Clearing reaches further than the entries in the file: it also has to count against the one
    // the second window still holds unsaved.
    first.clear();
    QVERIFY(expressionsInTheFile().isEmpty());

    // The other window still shows what it had; its next calculation writes
    // none of it back.
    QCOMPARE(second.entries().size(), 3);
    // The save has to notice the clear and drop all three older entries from memory as well;
    // otherwise its usual merging would bring them back.
    second.add(Entry(QStringLiteral("second 3")));
    QVERIFY(!second.saveProblem());
    QCOMPARE(expressionsInTheFile(), QStringList{"second 3"});
    QCOMPARE(Expressions(second.entries()), QStringList{"second 3"});
    first.add(Entry(QStringLiteral("first 2")));
    QCOMPARE(expressionsInTheFile(), (QStringList{"second 3", "first 2"}));
}

void HistoryTest::two_processes_calculating_at_once_lose_nothing()
{
    constexpr int kEach = 40;
    // Each child returns how many of its saves failed.
    const auto calculating = [this](const QString &name) {
        return [this, name] {
            // Made inside the child, so each process has its own history and they meet only at the
            // file and its lock.
            History history(path());
            int failed = 0;
            for (int i = 0; i < kEach; ++i) {
                history.add(Entry(QStringLiteral("%1 %2").arg(name).arg(i)));
                failed += history.saveProblem() ? 1 : 0;
            }
            return failed;
        };
    };
    {
        // Both children are started before either status is asked for, so their saves overlap.
        dalvino::test::ChildProcess first(calculating(QStringLiteral("first")));
        dalvino::test::ChildProcess second(calculating(QStringLiteral("second")));
        QCOMPARE(first.exitStatus(), 0);
        QCOMPARE(second.exitStatus(), 0);
    }
    const QStringList saved = expressionsInTheFile();
    QCOMPARE(saved.size(), 2 * kEach);
    for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
        QStringList expected;
        for (int i = 0; i < kEach; ++i)
            expected << QStringLiteral("%1 %2").arg(name).arg(i);
        // How the two mix depends on timing, so only the order within each name is checked. The
        // space after the name keeps the filter to whole names.
        QCOMPARE(saved.filter(name + u' '), expected);
    }
}

// A save waits a short time for the lock and then gives up. The entry stays in memory, the user is
// told once, and the first save after the lock is free brings everything that waited.
void HistoryTest::a_lock_held_by_another_window_delays_the_save_and_is_told()
{
    History history(path());
    history.add(Entry(QStringLiteral("1")));
    const QByteArray before = fileBytes();
    QSignalSpy told(&history, &History::saveFailed);
    {
        QLockFile other(history.lockFilePath());
        QVERIFY(other.tryLock());
        QElapsedTimer waited;
        waited.start();
        history.add(Entry(QStringLiteral("2")));
        history.add(Entry(QStringLiteral("3")));
        // A short wait, not for ever.
        QVERIFY(waited.elapsed() < 5000);
        // Nothing may be written without the lock, even after the wait is over.
        QCOMPARE(fileBytes(), before);
        QCOMPARE(told.size(), 1);
        QVERIFY(history.saveProblem()->contains(path()));
        // The entries are in the window's list although neither of the last two could be saved.
        QCOMPARE(Expressions(history.entries()), (QStringList{"1", "2", "3"}));
    }
    history.add(Entry(QStringLiteral("4")));
    QVERIFY(!history.saveProblem());
    QCOMPARE(expressionsInTheFile(), (QStringList{"1", "2", "3", "4"}));
}

void HistoryTest::a_lock_left_by_a_window_that_ended_is_taken_at_once()
{
    History history(path());
    history.add(Entry(QStringLiteral("1")));
    // The child ends without letting go, as a window that crashed.
    QCOMPARE(dalvino::test::ExitStatusOfChild([&] {
                 // Allocated and deliberately not deleted, because the destructor would release
                 // the lock and remove its file.
                 auto *left = new QLockFile(history.lockFilePath());
                 return left->tryLock() ? 0 : 1;
             }),
             0);
    // Makes sure that the lock file is really left behind, so the next save meets a stale lock and
    // not a missing one.
    QVERIFY(QFile::exists(history.lockFilePath()));
    QElapsedTimer waited;
    waited.start();
    history.add(Entry(QStringLiteral("2")));
    QVERIFY(!history.saveProblem());
    // QLockFile records which process holds the lock, so it can see that the owner is gone and
    // need not wait for the lock to grow old.
    QVERIFY(waited.elapsed() < 1000);
    QCOMPARE(expressionsInTheFile(), (QStringList{"1", "2"}));
}

void HistoryTest::a_file_that_is_not_a_small_regular_file_is_set_aside_without_waiting_data()
{
    QTest::addColumn<QString>("kind");
    // Opening a pipe for reading normally blocks until a writer comes, so the kind of file must be
    // settled before any ordinary opening.
    QTest::newRow("a named pipe with no writer") << QStringLiteral("pipe");
    // Reading to the end would never finish and would use up the memory.
    QTest::newRow("a link to an endless device") << QStringLiteral("zero");
    QTest::newRow("a good history one byte past the bound") << QStringLiteral("large");
}

void HistoryTest::a_file_that_is_not_a_small_regular_file_is_set_aside_without_waiting()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    if (kind == u"pipe") {
        QVERIFY(dalvino::test::MakeNamedPipe(path()));
    } else if (kind == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path()));
    } else {
        QByteArray large = History::Encode({Entry(QStringLiteral("2+3"))});
        // JSON allows blanks at the end, so the padded content is still a valid history and only
        // its size can be the reason for refusing it.
        large += QByteArray(History::kLargestFile + 1 - large.size(), ' ');
        writeFile(large);
    }
    // Read in a child with little memory to spare, which is ended if it
    // waits.
    const std::optional<QString> read = dalvino::test::RunUnderAddressSpaceLimit(
        dalvino::test::AddressSpaceInUse() + 256 * 1024 * 1024, [this] {
            // Turns endless waiting into a failed test after ten seconds instead of a test run
            // that hangs.
            dalvino::test::EndThisProcessAfter(10);
            History history(path());
            const qsizetype count = history.entries().size();
            // The child has its own memory, so both answers come back as one text: the number of
            // entries, a line break, then the path.
            return QString::number(count) + u'\n' + history.setAsidePath();
        });
    QVERIFY(read);
    const QString aside = read->section(u'\n', 1, 1);
    QCOMPARE(read->section(u'\n', 0, 0), QStringLiteral("0"));
    QVERIFY(aside.startsWith(path() + QStringLiteral(".unreadable-")));
    // The first check follows links, and a link with a missing target would pass as absent. The
    // second asks about the link itself.
    QVERIFY(!QFileInfo::exists(path()) && !QFileInfo(path()).isSymLink());

    History history(path());
    history.add(Entry(QStringLiteral("1+1")));
    QVERIFY(!history.saveProblem());
    QCOMPARE(expressionsInTheFile(), QStringList{"1+1"});
    // The link is renamed as a link; the device it points to is neither copied nor touched.
    QCOMPARE(QFileInfo(aside).isSymLink(), kind == u"zero");
}

// The bound itself is still allowed: padded to exactly that many bytes the file is read, and one
// byte more, tested above, sets it aside.
void HistoryTest::a_file_at_the_size_bound_is_read()
{
    QByteArray largest = History::Encode({Entry(QStringLiteral("2+3"))});
    largest += QByteArray(History::kLargestFile - largest.size(), ' ');
    writeFile(largest);
    History history(path());
    QCOMPARE(Expressions(history.entries()), QStringList{"2+3"});
    QVERIFY(history.setAsidePath().isEmpty());
}

// An expression of exactly the longest length is kept, and one character more drops that entry
// alone. Its neighbours stay in order and the file is not treated as bad.
void HistoryTest::an_expression_longer_than_the_box_holds_is_dropped_on_reading()
{
    const QString longest(History::kLongestExpression, u'1');
    writeFile(History::Encode({Entry(QStringLiteral("first")), Entry(longest), Entry(longest + u'1'),
                               Entry(QStringLiteral("last"))}));
    History history(path());
    QCOMPARE(Expressions(history.entries()), (QStringList{"first", longest, "last"}));
    QVERIFY(history.setAsidePath().isEmpty());
}

void HistoryTest::values_are_kept_as_numbers_and_shown_in_the_marks_in_force_data()
{
    QTest::addColumn<QString>("written");       // the result box's text in the run that calculated
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shownGreek");    // the list's text later, with the decimal comma
    QTest::addColumn<QString>("shownEnglish");  // and with the full stop
    QTest::newRow("a third, calculated with the full stop") << "0.333333333333333" << 1.0 / 3
                                                             << "0,333333333333333" << "0.333333333333333";
    // As a double this sum is not exactly 0.3, though its 15-digit text is. Keeping only the text
    // would lose the difference.
    QTest::newRow("0.1+0.2, calculated with the comma") << "0,3" << 0.1 + 0.2 << "0,3" << "0.3";
    // The row is written with the full stop, so showing it with the comma proves that the text is
    // made anew from the number and not copied.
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
    // Set separately because the helper leaves the number out.
    entry.value = value;
    {
        History history(path());
        history.add(entry);
    }
    History again(path());
    const HistoryEntry read = again.entries().first();
    // Bit for bit, not as 15 digits of text.
    QCOMPARE(read.value.has_value(), true);
    // Compared as bytes because QCOMPARE allows doubles a small difference, and would take 0.1+0.2
    // for 0.3.
    QVERIFY(std::memcmp(&*read.value, &value, sizeof value) == 0);
    QCOMPARE(HistoryOutcomeText(read, RegionalMarks::Greek()), shownGreek);
    QCOMPARE(HistoryOutcomeText(read, RegionalMarks::English()), shownEnglish);

    // An entry from before values were kept shows its text; a failure its reason.
    QCOMPARE(HistoryOutcomeText(Entry(QStringLiteral("k"), written), RegionalMarks::Greek()), written);
    const HistoryEntry failed{QStringLiteral("1/0"), {}, {}, QStringLiteral("Διαίρεση με το μηδέν")};
    // A failed entry has neither result nor number, and the marks have no effect on its reason.
    QCOMPARE(HistoryOutcomeText(failed, RegionalMarks::Greek()), failed.failure);
}

// The history is tested without its windows, so no graphical application is needed.
QTEST_GUILESS_MAIN(HistoryTest)
#include "history_test.moc"
