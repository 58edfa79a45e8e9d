/*
 * Drives the window's log menu and runs calculations while the log's name belongs to a named pipe,
 * to a file that has been deleted, or to a folder. A test that touches the log first enters a
 * scratch directory, because the log is opened under a relative name, and then sets a message box
 * watcher before raising any box. From there it checks three things that must agree: the
 * calculator's own log state, the pair of menu marks and the number of boxes shown. One test
 * leaves the window alone and only checks writing to a pipe that nobody reads.
 */
#include "support/faultyfiles.h"
#include "ui/frmdalvino.h"
#include "ui/log/filelog.h"
#include "ui/mainmenu.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;
using dalvino::test::ScratchWorkingDirectory;

// The window's log when its file is not an ordinary file, or stops being the
// file that logging was switched on with.
class LogFaultsTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void a_named_pipe_as_the_log_gets_the_open_failure_at_once_data();
    void a_named_pipe_as_the_log_gets_the_open_failure_at_once();
    void a_write_to_a_pipe_whose_reader_has_gone_does_not_end_the_program();
    void a_log_file_deleted_while_logging_is_on_gets_the_later_records();
    void a_log_file_that_cannot_be_opened_again_reports_the_open_failure_and_shows_closed();

private:
    // Return in the expression box has finished its calculation by the time this returns, so
    // callers can compare the result or the boxes straight away.
    void calculate(const QString &expression)
    {
        type("ExprText", expression);
        QTest::keyClick(control("ExprText"), Qt::Key_Return);
    }
    // A failed check in here leaves only this helper: the test is marked as failed, but the caller
    // carries on with its next line.
    void checkClosed() const
    {
        QVERIFY(!window().calculator().LogOpen());
        QVERIFY(window().menu()->closeLog->isChecked());
        QVERIFY(!window().menu()->openLog->isChecked());
    }
};

void LogFaultsTest::a_named_pipe_as_the_log_gets_the_open_failure_at_once_data()
{
    QTest::addColumn<bool>("withReader");
    QTest::newRow("no reader") << false;
    QTest::newRow("a reader") << true;
}

void LogFaultsTest::a_named_pipe_as_the_log_gets_the_open_failure_at_once()
{
    QFETCH(bool, withReader);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    QVERIFY(dalvino::test::MakeNamedPipe(FileLog::kFileName));
    dalvino::test::NamedPipeReader reader(withReader ? FileLog::kFileName : QString());
    // Both rows run the same steps, so this makes sure that the pipe really is in the state the
    // row names before the log is opened.
    QCOMPARE(reader.isOpen(), withReader);
    MessageBoxWatcher boxes;
    window().menu()->openLog->trigger();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Αδυναμία ανοίγματος του αρχείου katagrafi.txt"));
    checkClosed();

    // The reader goes; calculations go on without a log and without a word.
    reader.close();
    calculate(QStringLiteral("2+3"));
    QCOMPARE(result(), QStringLiteral("5"));
    QCOMPARE(boxes.shown().size(), 1);
}

void LogFaultsTest::a_write_to_a_pipe_whose_reader_has_gone_does_not_end_the_program()
{
    QVERIFY(dalvino::test::WriteToPipeWithoutReaderFails());
}

void LogFaultsTest::a_log_file_deleted_while_logging_is_on_gets_the_later_records()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MessageBoxWatcher boxes;
    window().menu()->openLog->trigger();
    calculate(QStringLiteral("2+3"));
    // The records of 2+3 go with this file. The comparison at the end therefore finds only the two
    // records of 1+1, in a new file under the old name.
    QVERIFY(QFile::remove(FileLog::kFileName));

    calculate(QStringLiteral("1+1"));
    QCOMPARE(result(), QStringLiteral("2"));
    QCOMPARE(boxes.shown().size(), 0);
    QVERIFY(window().calculator().LogOpen());
    QVERIFY(window().menu()->openLog->isChecked());
    QCOMPARE(cwd.read(FileLog::kFileName),
             FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("1+1"))
                 + FileLog::EncodeRecord(kResultLabel, QStringLiteral("2")));
}

void LogFaultsTest::a_log_file_that_cannot_be_opened_again_reports_the_open_failure_and_shows_closed()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MessageBoxWatcher boxes;
    window().menu()->openLog->trigger();
    calculate(QStringLiteral("2+3"));
    QVERIFY(QFile::remove(FileLog::kFileName));
    // The name has to be free before the folder can take it. A folder cannot be opened for
    // writing, so logging cannot start again at the next calculation.
    QVERIFY(QDir().mkdir(FileLog::kFileName));

    calculate(QStringLiteral("1+1"));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("dalvino"));
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Αδυναμία ανοίγματος του αρχείου katagrafi.txt"));
    checkClosed();

    calculate(QStringLiteral("4*2"));
    QCOMPARE(result(), QStringLiteral("8"));
    // Still the one box from 1+1: once the log shows closed, a calculation no longer tries the
    // file, and 4*2 gives 8 as usual.
    QCOMPARE(boxes.shown().size(), 1);
}

QTEST_MAIN(LogFaultsTest)
#include "logfaults_test.moc"
