/*
 * Exercises the log that appends calculations to a text file in the current directory, in
 * Windows-1253 bytes. The tests that open a log first enter a scratch working directory, because
 * the log's file name is relative. A log is opened, then given records; each append returns
 * nothing on success or the failure message. The exact bytes are fixed once in hexadecimal, and
 * the other tests build what they expect with the log's own encoder.
 */
#include "ui/filelog.h"
#include "ui/uitesthelpers.h"

#include <QDir>
#include <QFile>
#include <QTest>

using dalvino::FileLog;
using dalvino::kExpressionLabel;
using dalvino::kResultLabel;
using dalvino::test::ScratchWorkingDirectory;

// Tests that change the current directory rely on their scratch directory object, which must
// therefore be created before the log is opened.
class FileLogTest : public QObject {
    Q_OBJECT
private slots:
    void worked_example_is_written_byte_for_byte();
    void texts_are_encoded_in_windows_1253_with_question_marks_for_missing_characters_data();
    void texts_are_encoded_in_windows_1253_with_question_marks_for_missing_characters();
    void opening_appends_to_an_existing_file_and_creates_a_missing_one();
    void opening_an_open_log_does_not_open_it_twice();
    void each_record_reaches_the_file_before_the_next_one();
    void opening_fails_where_the_file_cannot_be_created_data();
    void opening_fails_where_the_file_cannot_be_created();
    void a_record_that_cannot_be_written_is_reported_and_the_log_stays_open();
};

void FileLogTest::worked_example_is_written_byte_for_byte()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    {
        // The inner block destroys the log before the file is read, so this also covers a log that
        // is never closed explicitly.
        FileLog log;
        QVERIFY(log.Open());
        QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")), std::nullopt);
        QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("5")), std::nullopt);
        QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1/0")), std::nullopt);
    }
    // Written out as bytes and not built with EncodeRecord, so that a mistake in the encoder
    // cannot hide itself. The record is 16 bytes up to the text, 3 for 2+3, and 3 for the closing
    // quote and line end: 22.
    const QByteArray firstLine = QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22322B33220D0A");
    QCOMPARE(firstLine.size(), 22);
    const QByteArray expected = firstLine
        + QByteArray::fromHex("22C1D0CFD4C5CBC5D3CCC1203D222C2235220D0A")
        + QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22312F30220D0A");
    QCOMPARE(cwd.read(FileLog::kFileName), expected);
}

void FileLogTest::texts_are_encoded_in_windows_1253_with_question_marks_for_missing_characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // An empty text still makes a whole record, with nothing between its quotes.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("quotes and commas stay as typed")
        << QStringLiteral("a\"b,c\"") << QByteArray("a\"b,c\"");
    // One byte per character: six characters, the space included, give six bytes.
    QTest::newRow("small Greek with accents") << QStringLiteral("άλφα ώ") << QByteArray::fromHex("dcebf6e120fe");
    QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray::fromHex("80");
    QTest::newRow("Cyrillic letter") << QStringLiteral("2*ж") << QByteArray("2*?");
    // This character takes two UTF-16 units in a QString, so replacing unit by unit would wrongly
    // give two question marks.
    QTest::newRow("character outside the basic plane is one question mark")
        << QString::fromUtf8("1+\xF0\x9F\x98\x80+2") << QByteArray("1+?+2");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // Some converters write this very byte in place of a character they lack. A genuine one in the
    // text must stay and not be turned into a question mark.
    QTest::newRow("the control character SUB itself") << QStringLiteral("\x1a") << QByteArray("\x1a");
}

void FileLogTest::texts_are_encoded_in_windows_1253_with_question_marks_for_missing_characters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FileLog::EncodeGreek(text), bytes);
    // The text goes between the quotes as it is: quotes and commas inside it are neither doubled
    // nor escaped, so the record is not strict CSV.
    QCOMPARE(FileLog::EncodeRecord(kResultLabel, text),
             QByteArray::fromHex("22C1D0CFD4C5CBC5D3CCC1203D222C22") + bytes + "\"\r\n");
}

void FileLogTest::opening_appends_to_an_existing_file_and_creates_a_missing_one()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    {
        FileLog log;
        QVERIFY(log.Open());
        QVERIFY(QFile::exists(cwd.filePath(FileLog::kFileName)));
        // Opening alone creates the file and writes no heading or byte order mark into it.
        QCOMPARE(cwd.read(FileLog::kFileName), QByteArray());
        QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), std::nullopt);
    }
    // A second log object stands for a later run of the program. The first record must survive its
    // opening.
    FileLog again;
    QVERIFY(again.Open());
    QCOMPARE(again.AppendRecord(kExpressionLabel, QStringLiteral("2")), std::nullopt);
    again.Close();
    QCOMPARE(cwd.read(FileLog::kFileName),
             FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("1"))
                 + FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2")));
}

void FileLogTest::opening_an_open_log_does_not_open_it_twice()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    FileLog log;
    QVERIFY(log.Open());
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), std::nullopt);
    // A second opening in another directory must keep the first handle.
    QVERIFY(QDir().mkdir(QStringLiteral("elsewhere")));
    // The log's name is relative, so a real second opening would now create a file in this other
    // directory. That makes an unwanted reopening visible.
    QVERIFY(QDir::setCurrent(cwd.filePath(QStringLiteral("elsewhere"))));
    QVERIFY(log.Open());
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2")), std::nullopt);
    log.Close();
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("elsewhere/katagrafi.txt"))));
    // The read goes to the scratch directory and not to the current one, and both records must be
    // there, in order.
    QCOMPARE(cwd.read(FileLog::kFileName),
             FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("1"))
                 + FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2")));
}

void FileLogTest::each_record_reaches_the_file_before_the_next_one()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    FileLog log;
    QVERIFY(log.Open());
    // Nothing is closed between this append and the read below, so a record left waiting in a
    // buffer would be missed.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")), std::nullopt);
    // Read through another handle while the log is still open.
    QCOMPARE(cwd.read(FileLog::kFileName), FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2+3")));
    QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("5")), std::nullopt);
    // The first record has 22 bytes and the second 20, its text being two characters shorter.
    QCOMPARE(cwd.read(FileLog::kFileName).size(), 22 + 20);
}

void FileLogTest::opening_fails_where_the_file_cannot_be_created_data()
{
    // The tests may run as root, for whom a read-only directory is still
    // writable; these two places refuse everyone.
    QTest::addColumn<bool>("directoryInTheWay");
    QTest::newRow("a directory named katagrafi.txt") << true;
    QTest::newRow("a working directory that was removed") << false;
}

void FileLogTest::opening_fails_where_the_file_cannot_be_created()
{
    QFETCH(bool, directoryInTheWay);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    if (directoryInTheWay) {
        // The name is taken by a directory, which cannot be opened for writing as a file.
        QVERIFY(QDir().mkdir(FileLog::kFileName));
    } else {
        QVERIFY(QDir().mkdir(QStringLiteral("gone")));
        QVERIFY(QDir::setCurrent(cwd.filePath(QStringLiteral("gone"))));
        // The process stays in a directory that no longer exists, where no file can be created. It
        // is removed by its absolute path, as the relative one has lost its base.
        QVERIFY(QDir(cwd.filePath(QString())).rmdir(QStringLiteral("gone")));
    }
    FileLog log;
    QVERIFY(!log.Open());
    QVERIFY(!log.isOpen());
    // Appending to a log that never opened is allowed and reports the ordinary write failure.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), FileLog::kWriteFailure);
}

// Writes to the full device fail for lack of space although opening it works. Linked under the
// log's name, it separates a failed write from a failed opening.
void FileLogTest::a_record_that_cannot_be_written_is_reported_and_the_log_stays_open()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no full device");
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), FileLog::kFileName));
    FileLog log;
    QVERIFY(log.Open());
    // The failure must be known when the append returns, which it would not be if the bytes were
    // only buffered.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")), FileLog::kWriteFailure);
    QVERIFY(log.isOpen());
    // The log still tries after a failure, and each lost record is reported.
    QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("5")), FileLog::kWriteFailure);
}

// The log needs no widgets, so the tests run without a graphical application.
QTEST_GUILESS_MAIN(FileLogTest)
#include "filelog_test.moc"
