// The real program, started as a script would start it: no display, no
// window platform, a working directory of its own.

#include "cli/childstreams.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

// What is left of a program that has ended: its exit code and the raw bytes of both outputs, not
// decoded, so that tests can compare line ends and UTF-8 exactly.
struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class ProgramTest : public ::testing::Test {
protected:
    // The program's environment: no display, the given regional settings.
    void Prepare(QProcess &process, const QString &locale = u"el_GR.UTF-8"_s)
    {
        // The language variables of the machine are removed and LC_ALL is set, which goes before
        // LC_NUMERIC and LANG, so the marks depend on `locale` alone.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"LANG"_s,
                                    u"LANGUAGE"_s, u"LC_NUMERIC"_s})
            environment.remove(name);
        environment.insert(u"LC_ALL"_s, locale);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.path());
    }

    Finished Start(const QStringList &arguments, const QByteArray &input = {},
                   const QString &locale = u"el_GR.UTF-8"_s)
    {
        // An empty function stands for no extra set-up; StartWith tests for it before the call.
        return StartWith({}, arguments, input, locale);
    }

    // The same, with `setUp` applied to the process before it starts (it may
    // name another program to start).
    Finished StartWith(const std::function<void(QProcess &)> &setUp, const QStringList &arguments,
                       const QByteArray &input = {}, const QString &locale = u"el_GR.UTF-8"_s)
    {
        QProcess process;
        Prepare(process, locale);
        process.setProgram(QStringLiteral(DALVINO_PROGRAM));
        process.setArguments(arguments);
        // This runs after the defaults are in place, so `setUp` may replace the program, the
        // arguments or the output file. It has to come before start(), which uses these settings.
        if (setUp)
            setUp(process);
        process.start();
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        // Closing the channel takes effect once the input has been written. Without it, --batch
        // would go on waiting for more lines and the wait below would run out.
        process.closeWriteChannel();
        // While waiting, QProcess also collects what the child writes, so a long output does not
        // block the child on a full pipe.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // New for each test, so what a test finds here was written during that test.
    QTemporaryDir workingDirectory;
};

TEST_F(ProgramTest, CalculatesWithoutADisplay)
{
    const Finished sum = Start({u"--eval"_s, u"2+3"_s});
    EXPECT_EQ(sum.status, 0);
    EXPECT_EQ(sum.out, "5\n");
    EXPECT_EQ(sum.err, "");

    const Finished table = Start({u"--table"_s, u"x^2"_s, u"--from"_s, u"0"_s, u"--to"_s, u"2"_s});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, "0\t0\n1\t1\n2\t4\n");
}

TEST_F(ProgramTest, WritesFailuresInUtf8ToStandardErrorWithTheirExitStatus)
{
    // A calculation that fails ends with 1, while arguments that are not understood end with 2, so
    // a script can tell the two apart.
    const Finished failed = Start({u"--eval"_s, u"1/0"_s});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(QString::fromUtf8(failed.err), u"Διαίρεση με το μηδέν\n"_s);

    const Finished refused = Start({u"--bogus"_s});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(QString::fromUtf8(refused.err).startsWith(u"Άγνωστη επιλογή '--bogus'."_s));
}

TEST_F(ProgramTest, ReadsStandardInputLineByLine)
{
    // The first line ends in CR LF, and the CR must not become part of the expression. The line
    // foo fails and gives an empty line, yet 2^10 after it is still calculated; the failure shows
    // in the final status 1.
    const Finished batch = Start({u"--batch"_s}, "1,5*2\r\nfoo\n2^10\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "3\n\n1024\n");
    EXPECT_EQ(QString::fromUtf8(batch.err), u"line 2: Σφάλμα στον υπολογισμό της 'foo' ως σταθεράς.\n"_s);
}

TEST_F(ProgramTest, TakesTheSystemsMarksUnlessTold)
{
    EXPECT_EQ(Start({u"--eval"_s, u"1/4"_s}, {}, u"el_GR.UTF-8"_s).out, "0,25\n");
    EXPECT_EQ(Start({u"--eval"_s, u"1/4"_s}, {}, u"en_US.UTF-8"_s).out, "0.25\n");
    // The explicit option wins over a Greek environment.
    EXPECT_EQ(Start({u"--marks"_s, u"english"_s, u"--eval"_s, u"1/4"_s}, {}, u"el_GR.UTF-8"_s).out, "0.25\n");
}

TEST_F(ProgramTest, WritesNoFileInTheWorkingDirectory)
{
    Start({u"--eval"_s, u"2+3"_s});
    Start({u"--eval"_s, u"1/0"_s});
    Start({u"--batch"_s}, "1\n");
    // Hidden entries are listed too, so a settings or lock file with a leading dot would also be
    // noticed.
    EXPECT_EQ(QDir(workingDirectory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}

// The next line of the program's standard output, waiting for it at most
// ten seconds; empty when none came.
QByteArray NextOutputLine(QProcess &process)
{
    // The output may arrive in parts that end in the middle of a line, so one signal that data
    // came is not enough and the loop goes on until a line end is there.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return {};
    }
    return process.readLine();
}

TEST_F(ProgramTest, AnswersAProgramThatWaitsForEachAnswer)
{
    // Start cannot be used here, because it closes standard input before it reads any answer.
    QProcess process;
    Prepare(process);
    process.start(QStringLiteral(DALVINO_PROGRAM), {u"--batch"_s});
    ASSERT_TRUE(process.waitForStarted());
    // Each answer arrives while standard input is still open.
    process.write("2+3\n");
    EXPECT_EQ(NextOutputLine(process), "5\n");
    process.write("1/0\n");
    EXPECT_EQ(NextOutputLine(process), "\n");
    process.write("2^10\n");
    EXPECT_EQ(NextOutputLine(process), "1024\n");
    // Three answers have come and the input is open, so the program must still be waiting, even
    // after the line that failed.
    EXPECT_EQ(process.state(), QProcess::Running);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), u"line 2: Διαίρεση με το μηδέν\n"_s);
}

TEST_F(ProgramTest, WaitsOnANonBlockingStandardInput)
{
    QProcess process;
    Prepare(process);
    // The modifier has to be set before start(), since it runs in the child on the way to the
    // program.
    process.setChildProcessModifier(dalvino::cli::test::NonBlockingInput());
    process.start(QStringLiteral(DALVINO_PROGRAM), {u"--batch"_s});
    ASSERT_TRUE(process.waitForStarted());
    process.write("2+3\n");
    EXPECT_EQ(NextOutputLine(process), "5\n");
    // A moment with nothing to read is not the end of the input.
    QThread::msleep(300);
    EXPECT_EQ(process.state(), QProcess::Running);
    process.write("1+1\n");
    EXPECT_EQ(NextOutputLine(process), "2\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
}

TEST_F(ProgramTest, WaitsOnANonBlockingStandardOutputThatIsFull)
{
    // 10000 ages: more than a pipe holds while nobody reads it.
    const QStringList table = {u"--table"_s, u"x"_s, u"--from"_s, u"-32768"_s, u"--to"_s, u"-22769"_s};
    // Run first through an ordinary pipe to get the expected bytes. A row such as "-32768", tab,
    // "-32768" and line end takes 14 bytes, so 10000 rows make 140000, above the 64 KiB a Linux
    // pipe usually holds.
    const Finished whole = Start(table);
    ASSERT_EQ(whole.status, 0);
    QProcess process;
    Prepare(process);
    process.setChildProcessModifier(dalvino::cli::test::NonBlockingOutput());
    process.start(QStringLiteral(DALVINO_PROGRAM), table);
    ASSERT_TRUE(process.waitForStarted());
    // The sleep does not run QProcess, so nobody empties the pipe; only the wait that follows
    // starts to read. A program that took the refused write for a failure would end with lost rows
    // or a message.
    QThread::msleep(300); // the pipe fills and stays full meanwhile
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
    EXPECT_EQ(process.readAllStandardOutput(), whole.out);
}

TEST_F(ProgramTest, ReportsOutputThatCouldNotBeWrittenWithExitOne)
{
    const QString noSpace = u"Η τυπική έξοδος δεν γράφτηκε: δεν υπάρχει χώρος στον δίσκο.\n"_s;
    for (const QStringList &options :
         {QStringList{u"--eval"_s, u"2+3"_s}, QStringList{u"--table"_s, u"x"_s, u"--from"_s, u"0"_s, u"--to"_s, u"9"_s},
          QStringList{u"--batch"_s}, QStringList{u"--help"_s}, QStringList{u"--version"_s}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        // Each write to /dev/full fails for lack of space. The input matters only to --batch,
        // which needs a line to answer.
        const Finished run =
            StartWith([](QProcess &process) { process.setStandardOutputFile(u"/dev/full"_s); }, options, "2+3\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(QString::fromUtf8(run.err), noSpace);
    }

    // A table cut short where its file may grow no further.
    const QStringList table = {u"--table"_s, u"x"_s, u"--from"_s, u"0"_s, u"--to"_s, u"9999"_s};
    // Ages 0 to 99 take 580 bytes and each later row up to 999 takes 8, so a limit of 4096 falls
    // inside the row of age 539, just after its tab. The file must hold exactly that beginning.
    const Finished whole = Start(table);
    const QString path = workingDirectory.filePath(u"table.txt"_s);
    const Finished cut = StartWith(
        [&](QProcess &process) {
            process.setStandardOutputFile(path);
            // The limit counts for files and not for pipes, so the message on standard error still
            // arrives.
            process.setChildProcessModifier(dalvino::cli::test::FileSizeLimit(4096));
        },
        table);
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(QString::fromUtf8(cut.err),
              u"Η τυπική έξοδος δεν γράφτηκε: το αρχείο έφτασε το μεγαλύτερο μέγεθος που του επιτρέπεται.\n"_s);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), whole.out.first(4096));
}

TEST_F(ProgramTest, TreatsClosedOrUnreadableStandardStreamsAsFailures)
{
    // One way to start the program with a broken stream, and what must come of it. A stream that
    // is broken but not needed must not change the result, so closed input with --eval still gives
    // 5 and status 0.
    struct Case {
        const char *what;
        const char *redirection; // as a shell writes it
        QStringList options;
        int status;
        QByteArray out;
        QString err;
    };
    const Case cases[] = {
        {"closed output", ">&-", {u"--eval"_s, u"2+3"_s}, 1, "",
         u"Η τυπική έξοδος δεν γράφτηκε: είναι κλειστή.\n"_s},
        {"closed input", "<&-", {u"--batch"_s}, 1, "", u"Η τυπική είσοδος δεν διαβάστηκε: είναι κλειστή.\n"_s},
        {"a folder for input", "< /", {u"--batch"_s}, 1, "", u"Η τυπική είσοδος δεν διαβάστηκε: είναι φάκελος.\n"_s},
        {"closed input, never read", "<&-", {u"--eval"_s, u"2+3"_s}, 0, "5\n", {}},
        {"closed error, nothing to say", "2>&-", {u"--eval"_s, u"2+3"_s}, 0, "5\n", {}},
        {"closed error, a failure to say", "2>&-", {u"--eval"_s, u"1/0"_s}, 1, "", {}},
        {"error to a full disk", "2>/dev/full", {u"--eval"_s, u"1/0"_s}, 1, "", {}},
        {"error to a full disk, nothing to say", "2>/dev/full", {u"--eval"_s, u"2+3"_s}, 0, "5\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The shell closes or redirects the stream, then becomes the program.
        const Finished run = StartWith(
            [&](QProcess &process) {
                process.setProgram(u"/bin/sh"_s);
                // After -c and its script, sh takes the next argument as $0 and the rest as "$@",
                // so the options arrive unchanged without quoting. Only the redirection is part of
                // the script, because the shell has to interpret it. With exec the program takes
                // the place of the shell, so the exit status is its own.
                process.setArguments(QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + QString::fromLatin1(c.redirection),
                                                 QStringLiteral(DALVINO_PROGRAM)}
                                     + c.options);
            },
            {});
        // When standard error cannot be written, the status is all that tells of the failure, so
        // it must be 1 even though the message is lost.
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(QString::fromUtf8(run.err), c.err);
    }
}

TEST_F(ProgramTest, KeepsValuesAndMessagesInOrderWhereBothReachOneFile)
{
    const QByteArray input = "2+3\nfoo\n4\n1/0\n";
    // For a line that fails, the empty line of standard output comes before the message, and both
    // come before the answer to the next line. Output held back until the end would put the
    // messages in the wrong place.
    const QByteArray together = u"5\n\nline 2: Σφάλμα στον υπολογισμό της 'foo' ως σταθεράς.\n4\n\n"
                                u"line 4: Διαίρεση με το μηδέν\n"_s.toUtf8();
    const QString both = workingDirectory.filePath(u"both.txt"_s);
    const Finished run = StartWith(
        [&](QProcess &process) {
            process.setProgram(u"/bin/sh"_s);
            // Here $1 is the path of the file. With 2>&1 both streams share one open file and one
            // position in it, so neither writes over the other and the file shows the order of the
            // writes.
            process.setArguments({u"-c"_s, u"exec \"$0\" --batch > \"$1\" 2>&1"_s, QStringLiteral(DALVINO_PROGRAM), both});
        },
        {}, input);
    EXPECT_EQ(run.status, 1);
    QFile file(both);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), together);

    // Apart, each stream has its own lines, whenever they were written.
    const Finished apart = Start({u"--batch"_s}, input);
    EXPECT_EQ(apart.status, 1);
    EXPECT_EQ(apart.out, "5\n\n4\n\n");
    EXPECT_EQ(QString::fromUtf8(apart.err),
              u"line 2: Σφάλμα στον υπολογισμό της 'foo' ως σταθεράς.\nline 4: Διαίρεση με το μηδέν\n"_s);
}

TEST_F(ProgramTest, ShowsControlCharactersOfItsInputAsEscapes)
{
    // The input starts with a real escape byte, which a terminal would take as a change of colour.
    // The message must show it as the four visible characters \x1B, while the rest of the text
    // stays as it was.
    const Finished run = Start({u"--batch"_s}, "\x1b[31mred\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.contains('\x1b'));
    EXPECT_EQ(QString::fromUtf8(run.err), u"line 1: Σφάλμα στον υπολογισμό της '\\x1B[31mred' ως σταθεράς.\n"_s);
}

} // namespace
