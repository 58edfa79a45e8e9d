/*
 * Checks the log file down to its bytes: the form of a record, its Windows-1253 encoding, and what
 * happens when the file cannot be opened or written. The file name is relative, so a test that
 * opens a log first enters a scratch working directory and reads the file back from there.
 * AppendRecord() returns nothing on success and the message for the user on failure, and the tests
 * compare that message whole. Some tests change the file system under an open log, to see whether
 * it follows the file name, carries on or closes.
 */
#include "support/faultyfiles.h"
#include "ui/log/filelog.h"
#include "ui/log/windows1253.h"
#include "ui/uitesthelpers.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using dalvino::EncodeWindows1253;
using dalvino::FileLog;
using dalvino::kExpressionLabel;
using dalvino::kResultLabel;
using dalvino::test::ScratchWorkingDirectory;

namespace {
// The two messages mark different outcomes: after a failed write the log stays open, while a
// failed reopening closes it.
const QString kWriteFailure = QStringLiteral("Αδυναμία εγγραφής στο αρχείο katagrafi.txt");
const QString kOpenFailure = QStringLiteral("Αδυναμία ανοίγματος του αρχείου katagrafi.txt");

// The fields of one CSV line as a spreadsheet reads them: a quoted field
// runs to a quote that is not doubled, and a doubled quote in it is one.
QList<QByteArray> CsvFields(const QByteArray &line)
{
    // Starting with one empty field means that even an empty line has a field, and last() is valid
    // from the first byte on.
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // This must be tried before the plain quote below, which would take the pair as an end and
        // a new start and lose the quote. For example "a""b",c gives the two fields a"b and c.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.last() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            // Reached outside quotes only; a comma inside them falls through to the last branch
            // and stays in the text.
            fields.append(QByteArray());
        } else {
            fields.last() += c;
        }
    }
    return fields;
}
} // namespace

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
    void a_record_cut_short_by_a_full_disk_leaves_nothing_of_itself_data();
    void a_record_cut_short_by_a_full_disk_leaves_nothing_of_itself();
    void a_quote_in_a_text_is_written_doubled_data();
    void a_quote_in_a_text_is_written_doubled();
    void a_line_break_in_a_text_is_written_as_a_space_data();
    void a_line_break_in_a_text_is_written_as_a_space();
    void the_carried_code_page_agrees_with_the_toolkit_on_greek_and_basic_latin();
    void a_named_pipe_is_refused_at_once_data();
    void a_named_pipe_is_refused_at_once();
    void records_follow_the_file_name_when_the_file_is_deleted_or_replaced_data();
    void records_follow_the_file_name_when_the_file_is_deleted_or_replaced();
    void a_file_name_that_cannot_be_opened_again_closes_the_log_with_the_open_failure_data();
    void a_file_name_that_cannot_be_opened_again_closes_the_log_with_the_open_failure();
};

void FileLogTest::worked_example_is_written_byte_for_byte()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    {
        FileLog log;
        QVERIFY(log.Open());
        QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")), std::nullopt);
        QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("5")), std::nullopt);
        QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1/0")), std::nullopt);
    }
    // The expected bytes are spelled out rather than built with EncodeRecord(), so that a mistake
    // in the encoder cannot hide in the expectation.
    const QByteArray firstLine = QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22322B33220D0A");
    // fromHex() silently skips characters that are not hex digits, so the length is checked to
    // catch a slip in the literal.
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
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("commas stay as typed") << QStringLiteral("a,b,c") << QByteArray("a,b,c");
    // Six characters give six bytes, as the code page has one byte for each.
    QTest::newRow("small Greek with accents") << QStringLiteral("άλφα ώ") << QByteArray::fromHex("dcebf6e120fe");
    QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray::fromHex("80");
    QTest::newRow("Cyrillic letter") << QStringLiteral("2*ж") << QByteArray("2*?");
    // The character takes two UTF-16 units, so six units come in and five bytes go out. Replacing
    // unit by unit would give two question marks.
    QTest::newRow("character outside the basic plane is one question mark")
        << QString::fromUtf8("1+\xF0\x9F\x98\x80+2") << QByteArray("1+?+2");
    // Built from a QChar because half a pair cannot be written as proper text. It must be
    // replaced, not dropped.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // Some converters use SUB as their mark for a missing character, but here it is a character
    // like any other and must come through.
    QTest::newRow("the control character SUB itself") << QStringLiteral("\x1a") << QByteArray("\x1a");
}

void FileLogTest::texts_are_encoded_in_windows_1253_with_question_marks_for_missing_characters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeWindows1253(text), bytes);
    // None of the rows holds a quote or a line break, so the encoded text stands unchanged between
    // the opening bytes and the closing quote.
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
        // Opening alone creates the file, empty, before any record is written.
        QVERIFY(QFile::exists(cwd.filePath(FileLog::kFileName)));
        QCOMPARE(cwd.read(FileLog::kFileName), QByteArray());
        QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), std::nullopt);
    }
    // A second log on the same file has to add to its end; opening that truncated would lose the
    // first record.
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
    // The file name is relative, so a log that really opened again would now create a second file
    // here.
    QVERIFY(QDir::setCurrent(cwd.filePath(QStringLiteral("elsewhere"))));
    QVERIFY(log.Open());
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2")), std::nullopt);
    log.Close();
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("elsewhere/katagrafi.txt"))));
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
    // The read below happens before another record or Close() could push the bytes out, so a
    // record waiting in a buffer would be noticed.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")), std::nullopt);
    // Read through another handle while the log is still open.
    QCOMPARE(cwd.read(FileLog::kFileName), FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2+3")));
    QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("5")), std::nullopt);
    // Both labels take 12 bytes, and quotes, comma and line end add 7. With texts of 3 and 1
    // characters that makes 22 and 20.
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
        QVERIFY(QDir().mkdir(FileLog::kFileName));
    } else {
        // The process enters the folder and the folder is then removed from its parent, which
        // leaves a working directory where no file can be created.
        QVERIFY(QDir().mkdir(QStringLiteral("gone")));
        QVERIFY(QDir::setCurrent(cwd.filePath(QStringLiteral("gone"))));
        QVERIFY(QDir(cwd.filePath(QString())).rmdir(QStringLiteral("gone")));
    }
    FileLog log;
    QVERIFY(!log.Open());
    QVERIFY(!log.isOpen());
    // Appending to a log that never opened is allowed and reports a write failure.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), kWriteFailure);
}

void FileLogTest::a_record_that_cannot_be_written_is_reported_and_the_log_stays_open()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no full device");
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    // The device can be opened but refuses every write for lack of space, so opening succeeds and
    // the failure comes with the record.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), FileLog::kFileName));
    FileLog log;
    QVERIFY(log.Open());
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")), kWriteFailure);
    // A failed write does not close the log, and the next record is tried and reported afresh.
    QVERIFY(log.isOpen());
    QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("5")), kWriteFailure);
}

void FileLogTest::a_record_cut_short_by_a_full_disk_leaves_nothing_of_itself_data()
{
    // How many bytes of the second record still fit when the disk fills.
    QTest::addColumn<int>("bytesThatFit");
    // The first record takes 22 bytes, so the limits become 32 and 22. The second would need 35,
    // so it is cut after ten bytes or gets none at all.
    QTest::newRow("part of the record fits") << 10;
    QTest::newRow("none of it fits") << 0;
}

void FileLogTest::a_record_cut_short_by_a_full_disk_leaves_nothing_of_itself()
{
    QFETCH(int, bytesThatFit);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    // What the file should hold in the end: the records before and after the full disk, with no
    // trace of the one between.
    const QByteArray before = FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2+3"));
    const QByteArray after = FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("1+1"));

    // The limit on file sizes holds for a whole process, so the log is
    // driven in a child; each step that goes wrong sets its own bit.
    const int wrong = dalvino::test::ExitStatusOfChild([&] {
        // The checks of Qt Test would not reach the parent from here, so the outcome travels as
        // the exit status. The bits used stay below 256, which such a status can carry; 24, for
        // example, would mean 8 and 16 together.
        FileLog log;
        if (!log.Open())
            return 1;
        int failures = log.AppendRecord(kExpressionLabel, QStringLiteral("2+3")) ? 2 : 0;
        {
            // The log is declared outside this block, so the same open log meets the limit and
            // afterwards its removal.
            dalvino::test::FileSizeLimit fullDisk(before.size() + bytesThatFit);
            if (!fullDisk.isSet())
                return 4;
            if (log.AppendRecord(kExpressionLabel, QStringLiteral("1000*D(13)/D(10)")) != kWriteFailure)
                failures |= 8;
        }
        // Space is free again: the next record starts a line of its own.
        if (log.AppendRecord(kExpressionLabel, QStringLiteral("1+1")))
            failures |= 16;
        return failures;
    });
    // Compared before the file, because a status other than 0 tells which step went wrong.
    QCOMPARE(wrong, 0);
    QCOMPARE(cwd.read(FileLog::kFileName), before + after);
}

void FileLogTest::a_quote_in_a_text_is_written_doubled_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    // The comma stays single: inside a quoted field it needs no escape.
    QTest::newRow("quotes and commas") << QStringLiteral("a\"b,c\"") << QByteArray("a\"\"b,c\"\"");
    QTest::newRow("only a quote") << QStringLiteral("\"") << QByteArray("\"\"");
    QTest::newRow("two quotes") << QStringLiteral("\"\"") << QByteArray("\"\"\"\"");
    // Written unchanged, a reader would take this for an expression 1+1 and
    // a result 999.
    QTest::newRow("a result forged after a quote")
        << QStringLiteral("1+1\",\"ΑΠΟΤΕΛΕΣΜΑ =\",\"999")
        << QByteArray("1+1\"\",\"\"") + QByteArray::fromHex("C1D0CFD4C5CBC5D3CCC1203D") + QByteArray("\"\",\"\"999");
}

void FileLogTest::a_quote_in_a_text_is_written_doubled()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    {
        FileLog log;
        QVERIFY(log.Open());
        QCOMPARE(log.AppendRecord(kExpressionLabel, text), std::nullopt);
    }
    // The line is checked twice, as bytes and through CsvFields(), which gets it without the two
    // bytes of the line end. Written raw, the last row would read as four fields; with its quotes
    // doubled it reads as two.
    const QByteArray line = cwd.read(FileLog::kFileName);
    QCOMPARE(line, QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22") + written + "\"\r\n");
    // Read as CSV, the line is two fields: the label and the whole text.
    QCOMPARE(CsvFields(line.chopped(2)), (QList<QByteArray>{EncodeWindows1253(kExpressionLabel), EncodeWindows1253(text)}));
}

void FileLogTest::a_line_break_in_a_text_is_written_as_a_space_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("LF") << QStringLiteral("2+3\n") << QByteArray("2+3 ");
    QTest::newRow("CR") << QStringLiteral("2\r+3") << QByteArray("2 +3");
    // The log replaces each character on its own, so CR LF leaves two spaces here, whereas a box
    // of the window makes one of the pair.
    QTest::newRow("CR LF, one space each") << QStringLiteral("2+3\r\n") << QByteArray("2+3  ");
    // Both rules apply at once: the break turns into two spaces and the four quotes are doubled.
    QTest::newRow("a record forged after the break")
        << QStringLiteral("1+1\r\n\"ΑΠΟΤΕΛΕΣΜΑ =\",\"999\"")
        << QByteArray("1+1  \"\"") + QByteArray::fromHex("C1D0CFD4C5CBC5D3CCC1203D") + QByteArray("\"\",\"\"999\"\"");
}

void FileLogTest::a_line_break_in_a_text_is_written_as_a_space()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    {
        FileLog log;
        QVERIFY(log.Open());
        QCOMPARE(log.AppendRecord(kExpressionLabel, text), std::nullopt);
    }
    const QByteArray line = cwd.read(FileLog::kFileName);
    QCOMPARE(line, QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22") + written + "\"\r\n");
    // The one LF and the one CR are those that end the record, so a text can never start a second
    // line.
    QCOMPARE(line.count('\n'), 1);
    QCOMPARE(line.count('\r'), 1);
}

void FileLogTest::the_carried_code_page_agrees_with_the_toolkit_on_greek_and_basic_latin()
{
    // Stateless, so that a call does not depend on what an earlier one left unfinished.
    QStringEncoder encoder("windows-1253", QStringConverter::Flag::Stateless);
    QStringDecoder decoder("windows-1253", QStringConverter::Flag::Stateless);
    if (!encoder.isValid() || !decoder.isValid())
        QSKIP("this Qt has no Windows-1253 converter to compare with");
    // The toolkit marks a character it cannot convert with SUB (1A).
    const auto toolkitBytes = [&encoder](char16_t character) {
        // A SUB in the output counts as a missing character unless SUB was also the input. Without
        // that exception the loop over basic Latin would fail at 1A.
        const QByteArray bytes = encoder.encode(QStringView(&character, 1));
        return bytes.size() == 1 && (bytes[0] != '\x1a' || character == 0x1a) ? bytes : QByteArray("?");
    };
    for (char16_t character = 0x0000; character <= 0x007F; ++character)
        QCOMPARE(EncodeWindows1253(QString(QChar(character))), toolkitBytes(character));
    // The whole Greek block is tried, including characters the code page lacks; for those both
    // sides must come to a question mark.
    for (char16_t character = 0x0370; character <= 0x03FF; ++character)
        QCOMPARE(EncodeWindows1253(QString(QChar(character))), toolkitBytes(character));
    // Every byte of the upper half that the toolkit assigns a character to
    // comes back from that character; D2 and FF stand for none.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // The loop counts in an int because a char could not go past FF to end it.
        const char encoded = static_cast<char>(byte);
        const QString character = decoder.decode(QByteArrayView(&encoded, 1));
        // One byte must give exactly one character, which also makes the access to character[0]
        // below valid.
        QCOMPARE(character.size(), 1);
        if (character[0] == QChar::ReplacementCharacter)
            QVERIFY2(byte == 0xD2 || byte == 0xFF, qPrintable(QString::number(byte, 16)));
        else
            QCOMPARE(EncodeWindows1253(character), QByteArray(1, encoded));
    }
}

void FileLogTest::a_named_pipe_is_refused_at_once_data()
{
    QTest::addColumn<bool>("withReader");
    // Opening a pipe for writing normally blocks until somebody reads from it, and the window
    // would hang for that long.
    QTest::newRow("no reader, where opening would wait for one") << false;
    // With a reader the opening would succeed, but a write after the reader has gone fails and by
    // default ends the process with a signal.
    QTest::newRow("a reader that may go away") << true;
}

void FileLogTest::a_named_pipe_is_refused_at_once()
{
    QFETCH(bool, withReader);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    QVERIFY(dalvino::test::MakeNamedPipe(FileLog::kFileName));
    dalvino::test::NamedPipeReader reader(withReader ? FileLog::kFileName : QString());
    // Makes sure that the pipe really is in the state the row names before the log meets it.
    QCOMPARE(reader.isOpen(), withReader);
    FileLog log;
    QVERIFY(!log.Open());
    QVERIFY(!log.isOpen());
}

void FileLogTest::records_follow_the_file_name_when_the_file_is_deleted_or_replaced_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced by another file") << true;
}

void FileLogTest::records_follow_the_file_name_when_the_file_is_deleted_or_replaced()
{
    QFETCH(bool, replaced);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    FileLog log;
    QVERIFY(log.Open());
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), std::nullopt);
    // Content that the log did not write. It must survive, so a reopened file has to be appended
    // to and not emptied.
    const QByteArray other = "kept\r\n";
    if (replaced) {
        QFile newer(QStringLiteral("newer.txt"));
        QVERIFY(newer.open(QIODevice::WriteOnly));
        QCOMPARE(newer.write(other), other.size());
        newer.close();
        // The renames put another file under the log's name while the old one lives on as
        // older.txt. A log that simply kept writing to its handle would send the new records
        // there.
        QVERIFY(QFile::rename(QStringLiteral("katagrafi.txt"), QStringLiteral("older.txt")));
        QVERIFY(QFile::rename(QStringLiteral("newer.txt"), FileLog::kFileName));
    } else {
        // Here a kept handle would still accept the records, but they would go to a file without a
        // name and be lost.
        QVERIFY(QFile::remove(FileLog::kFileName));
    }
    // Even from another working directory, the log's place stays where it
    // was opened.
    QVERIFY(QDir().mkdir(QStringLiteral("elsewhere")));
    QVERIFY(QDir::setCurrent(cwd.filePath(QStringLiteral("elsewhere"))));
    // This call has to notice the change and open the name again; the one after it must find
    // things in order and add to the same file.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2")), std::nullopt);
    QCOMPARE(log.AppendRecord(kResultLabel, QStringLiteral("2")), std::nullopt);
    QVERIFY(log.isOpen());
    log.Close();
    // The first record is missing from the expectation because it went away with the old file.
    const QByteArray later = FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2"))
        + FileLog::EncodeRecord(kResultLabel, QStringLiteral("2"));
    QCOMPARE(cwd.read(FileLog::kFileName), (replaced ? other : QByteArray()) + later);
    if (replaced)
        QCOMPARE(cwd.read(QStringLiteral("older.txt")), FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("1")));
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("elsewhere/katagrafi.txt"))));
}

void FileLogTest::a_file_name_that_cannot_be_opened_again_closes_the_log_with_the_open_failure_data()
{
    QTest::addColumn<bool>("byDirectory");
    QTest::newRow("replaced by a directory") << true;
    QTest::newRow("replaced by a named pipe with a reader") << false;
}

void FileLogTest::a_file_name_that_cannot_be_opened_again_closes_the_log_with_the_open_failure()
{
    QFETCH(bool, byDirectory);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    FileLog log;
    QVERIFY(log.Open());
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("1")), std::nullopt);
    // The name is freed first, so that something that cannot serve as a log can take its place.
    QVERIFY(QFile::remove(FileLog::kFileName));
    if (byDirectory)
        QVERIFY(QDir().mkdir(FileLog::kFileName));
    else
        QVERIFY(dalvino::test::MakeNamedPipe(FileLog::kFileName));
    // Opened before the record is appended. With a reader waiting, a plain opening for writing
    // would succeed, so the pipe has to be refused for being a pipe.
    dalvino::test::NamedPipeReader reader(byDirectory ? QString() : FileLog::kFileName);
    // The open failure is expected, not the write failure: the record never got as far as a file.
    // The log then closes itself, unlike on a full device.
    QCOMPARE(log.AppendRecord(kExpressionLabel, QStringLiteral("2")), kOpenFailure);
    QVERIFY(!log.isOpen());
}

// The log needs no window, so a QCoreApplication is enough to run these tests.
QTEST_GUILESS_MAIN(FileLogTest)
#include "filelog_test.moc"
