/*
 * Runs RunCommandLine inside the test process, with memory streams in place of standard input,
 * output and error, and compares the exit status and the exact text of both outputs. The tests of
 * values, tables, batches and refused options hand lists of cases to ExpectRuns, which gives each
 * case fresh streams through RunWith. The stream tests build their own source and sinks instead,
 * because they also look at what was shown during a wait, how large each write was, and what
 * happens when a read or a write fails. No state passes from one case to the next, so cases can be
 * added or reordered freely.
 */
#include "cli/blockoutput.h"
#include "cli/exitstatus.h"
#include "cli/linereader.h"
#include "cli/runcommandline.h"
#include "cli/arguments.h"
#include "cli/memorystreams.h"
#include "support/evalharness.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace dalvino::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

struct RunOutcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the driver once on new streams. The program's name is put before the options, as in a real
// argument list, so callers pass only what follows it. The collected bytes are decoded from UTF-8
// after the run has ended, which lets expectations be written as ordinary Greek text.
RunOutcome RunWith(const QStringList &options, const QByteArray &input = {})
{
    std::vector<std::string> pieces;
    // Empty input becomes a source with no pieces at all, not a source with one piece of length
    // zero.
    if (!input.isEmpty())
        pieces.push_back(input.toStdString());
    test::PiecewiseSource in(pieces);
    // The sinks write into these two strings while the run goes on, so the strings are declared
    // first and outlive them.
    std::string outBytes;
    std::string errBytes;
    test::RecordingSink out(outBytes);
    test::RecordingSink err(errBytes);
    const int status = RunCommandLine(test::Arguments(QStringList{u"dalvino"_s} + options), in, out, err);
    return {status, QString::fromStdString(outBytes), QString::fromStdString(errBytes)};
}

struct Case {
    const char *what;
    QStringList options;
    QByteArray input;
    int status;
    QString out;
    QString err;
};

// Uses EXPECT, not ASSERT, so a failing case does not hide the ones after it; the trace adds the
// case's description to each failure.
void ExpectRuns(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutcome run = RunWith(c.options, c.input);
        EXPECT_EQ(run.status, c.status);
        // A case that leaves a text as {} holds a null QString, which Qt compares equal to an
        // empty one. Such a case therefore demands that the stream stays silent.
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// Ends the message for options that cannot be used, the cases with kExitUsage. A failed
// calculation, with kExitFailure, is reported without it.
const QString kSeeHelp = u"Δείτε: dalvino --help\n"_s;

TEST(CommandLineEval, PrintsTheValueAsTheResultBoxShowsIt)
{
    // Some results show how the text is taken apart. The sign binds before the power, so -2^2 is
    // (-2)^2 = 4, and --5 is 5 negated twice. A constant is split at its first equals sign: k=1=2
    // gives k the text 1=2, which fails only when k is calculated. Names match without regard to
    // case, final sigma included, so σας=3 makes ΣΑΣ*2 equal 6. With Greek marks the decimal sign
    // is a comma both ways: a*b+1 with b = 0,5 is 2*0,5+1 = 2.
    ExpectRuns({
        {"a sum", {u"--eval"_s, u"2+3"_s}, {}, kExitSuccess, u"5\n"_s, {}},
        {"the option's value after an equals sign", {u"--eval=2*3"_s}, {}, kExitSuccess, u"6\n"_s, {}},
        {"an expression that begins with a sign", {u"--eval"_s, u"-2^2"_s}, {}, kExitSuccess, u"4\n"_s, {}},
        {"Greek marks", {u"--marks"_s, u"greek"_s, u"--eval"_s, u"1000*D(13)/D(10)"_s}, {}, kExitSuccess,
         u"881,569240939108\n"_s, {}},
        {"English marks", {u"--marks"_s, u"english"_s, u"--eval"_s, u"10*1.1"_s}, {}, kExitSuccess, u"11\n"_s, {}},
        {"rounded to three decimals", {u"--round3"_s, u"--marks"_s, u"english"_s, u"--eval"_s, u"2/3"_s}, {},
         kExitSuccess, u"0.667\n"_s, {}},
        {"a shown result read back", {u"--marks"_s, u"english"_s, u"--eval"_s, u"2.01582043986464E-02*1000"_s},
         {}, kExitSuccess, u"20.1582043986464\n"_s, {}},
        {"constants filling the rows in order",
         {u"--const"_s, u"a=2"_s, u"--const"_s, u"b = 0,5"_s, u"--marks"_s, u"greek"_s, u"--eval"_s, u"a*b+1"_s},
         {},
         kExitSuccess,
         u"2\n"_s,
         {}},
        {"a value that holds an equals sign", {u"--const"_s, u"k=1=2"_s, u"--eval"_s, u"k"_s}, {}, kExitFailure, {},
         u"Ασυμφωνία τύπων\n"_s},
        {"a Greek constant name", {u"--const"_s, u"σας=3"_s, u"--eval"_s, u"ΣΑΣ*2"_s}, {}, kExitSuccess, u"6\n"_s, {}},
        {"an option's name after an equals sign, taken as written", {u"--eval=--round3"_s}, {}, kExitFailure, {},
         u"Σφάλμα στον υπολογισμό της 'round3' ως σταθεράς.\n"_s},
        {"a value that begins with two signs but names no option", {u"--eval"_s, u"--5"_s}, {}, kExitSuccess,
         u"5\n"_s, {}},
    });
}

TEST(CommandLineEval, WritesAFailureToStandardErrorAndExitsWithOne)
{
    // A failed --eval prints nothing on standard output, not even an empty line; tables and
    // batches differ, because there each value has a place to keep. The duplicate is found
    // although the cases of a and A differ, and the message quotes the later spelling.
    ExpectRuns({
        {"division by zero", {u"--eval"_s, u"1/0"_s}, {}, kExitFailure, {}, u"Διαίρεση με το μηδέν\n"_s},
        {"an unknown name", {u"--eval"_s, u"1 + foo bar"_s}, {}, kExitFailure, {},
         u"Σφάλμα στον υπολογισμό της 'foobar' ως σταθεράς.\n"_s},
        {"a name given twice", {u"--const"_s, u"a=1"_s, u"--const"_s, u"A=2"_s, u"--eval"_s, u"a"_s}, {},
         kExitFailure, {}, u"Η σταθερά 'A' ορίζεται δύο φορές\n"_s},
    });
}

TEST(CommandLineTable, PrintsEveryAgeWithATabAndItsValue)
{
    // The last age is included only when a step lands on it: from 1 to 6 by 2 gives 1, 3, 5. A
    // step too large for 32 bits is accepted and leaves just the first age. The table's x hides a
    // constant of that name, so x+k at -1 is -1+3 = 2, not 103. A failing age keeps its row with
    // an empty value, its message goes to standard error, and the later ages are still calculated,
    // yet the run as a whole fails.
    ExpectRuns({
        {"a step of two", {u"--table"_s, u"x*2"_s, u"--from"_s, u"1"_s, u"--to"_s, u"6"_s, u"--step"_s, u"2"_s}, {},
         kExitSuccess, u"1\t2\n3\t6\n5\t10\n"_s, {}},
        {"the survivors at the oldest ages", {u"--table"_s, u"l(x)"_s, u"--from"_s, u"0"_s, u"--to"_s, u"0"_s}, {},
         kExitSuccess, u"0\t10000\n"_s, {}},
        {"x wins over a row of that name",
         {u"--const"_s, u"x=100"_s, u"--const"_s, u"k=3"_s, u"--table"_s, u"x+k"_s, u"--from"_s, u"-1"_s, u"--to"_s,
          u"1"_s},
         {},
         kExitSuccess,
         u"-1\t2\n0\t3\n1\t4\n"_s,
         {}},
        {"a step beyond the range", {u"--table"_s, u"x"_s, u"--from"_s, u"7"_s, u"--to"_s, u"9"_s, u"--step"_s,
                                     u"99999999999"_s},
         {}, kExitSuccess, u"7\t7\n"_s, {}},
        {"failing ages", {u"--table"_s, u"1/(x-2)"_s, u"--from"_s, u"1"_s, u"--to"_s, u"3"_s}, {}, kExitFailure,
         u"1\t-1\n2\t\n3\t1\n"_s, u"x=2: Διαίρεση με το μηδέν\n"_s},
        {"rounded", {u"--round3"_s, u"--marks"_s, u"greek"_s, u"--table"_s, u"1/x"_s, u"--from"_s, u"3"_s, u"--to"_s,
                     u"3"_s},
         {}, kExitSuccess, u"3\t0,333\n"_s, {}},
    });
}

TEST(CommandLineTable, AgreesWithTheCalculationAtEachAge)
{
    const RunOutcome run = RunWith({u"--marks"_s, u"greek"_s, u"--table"_s, u"a(x:10)"_s, u"--from"_s, u"0"_s, u"--to"_s,
                             u"96"_s});
    ASSERT_EQ(run.status, kExitSuccess) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // From 0 to 96 with no --step means steps of one, so there are 97 rows and row n belongs to
    // age n. This has to be an ASSERT, because the loop below indexes the list by age.
    ASSERT_EQ(lines.size(), 97);
    for (int age : {0, 30, 96}) {
        // The same formula with the age written in place of x. Trimming removes the line feed that
        // --eval adds, which the split has already taken from the table's rows.
        const RunOutcome single = RunWith({u"--marks"_s, u"greek"_s, u"--eval"_s, u"a(%1:10)"_s.arg(age)});
        EXPECT_EQ(lines[age], QString::number(age) + u'\t' + single.out.trimmed());
    }
}

TEST(CommandLineBatch, PrintsOneLineForEveryLineRead)
{
    ExpectRuns({
        {"values, a failure, an empty line and no final line feed", {u"--batch"_s, u"--marks"_s, u"greek"_s},
         "2+3\r\n1/0\n\n1,5*2", kExitFailure, u"5\n\n0\n3\n"_s, u"line 2: Διαίρεση με το μηδέν\n"_s},
        {"UTF-8 in and out", {u"--batch"_s, u"--const"_s, u"σας=3"_s}, "ΣΑΣ*2\nσας σας\n", kExitFailure,
         u"6\n\n"_s, u"line 2: Σφάλμα στον υπολογισμό της 'σας σας' ως σταθεράς.\n"_s},
        {"no input at all", {u"--batch"_s}, "", kExitSuccess, {}, {}},
        {"every failure numbered", {u"--batch"_s}, "x\n1\ny\n", kExitFailure, u"\n1\n\n"_s,
         u"line 1: Σφάλμα στον υπολογισμό της 'x' ως σταθεράς.\nline 3: Σφάλμα στον υπολογισμό της 'y' ως σταθεράς.\n"_s},
    });
}

TEST(CommandLineOptions, RefusesOptionsThatCannotBeUsedWithExitTwo)
{
    // One more than the five constants the driver takes. The expression itself is valid, so the
    // count is the only reason to refuse.
    const QStringList sixConstants = {u"--const"_s, u"a=1"_s, u"--const"_s, u"b=1"_s, u"--const"_s, u"c=1"_s,
                                      u"--const"_s, u"d=1"_s, u"--const"_s, u"e=1"_s, u"--const"_s, u"f=1"_s,
                                      u"--eval"_s,  u"1"_s};
    ExpectRuns({
        {"an unknown option", {u"--bogus"_s}, {}, kExitUsage, {}, u"Άγνωστη επιλογή '--bogus'.\n"_s + kSeeHelp},
        {"a missing value", {u"--eval"_s}, {}, kExitUsage, {}, u"Λείπει η τιμή της επιλογής '--eval'.\n"_s + kSeeHelp},
        {"a value for a switch", {u"--round3=1"_s, u"--eval"_s, u"1"_s}, {}, kExitUsage, {},
         u"Η επιλογή '--round3' δεν παίρνει τιμή.\n"_s + kSeeHelp},
        {"a constant without an equals sign", {u"--const"_s, u"a"_s, u"--eval"_s, u"1"_s}, {}, kExitUsage, {},
         u"Η επιλογή '--const' θέλει NAME=VALUE, όχι 'a'.\n"_s + kSeeHelp},
        {"six constants", sixConstants, {}, kExitUsage, {},
         u"Η επιλογή '--const' δίνεται έως 5 φορές, όσες οι γραμμές του πίνακα σταθερών.\n"_s + kSeeHelp},
        {"unknown marks", {u"--marks"_s, u"french"_s, u"--eval"_s, u"1"_s}, {}, kExitUsage, {},
         u"Η επιλογή '--marks' δέχεται greek ή english, όχι 'french'.\n"_s + kSeeHelp},
        {"an age that is no integer", {u"--table"_s, u"x"_s, u"--from"_s, u"1.5"_s, u"--to"_s, u"3"_s}, {},
         kExitUsage, {}, u"Η τιμή της επιλογής '--from' πρέπει να είναι ακέραιος: '1.5'.\n"_s + kSeeHelp},
        {"a step that is no integer", {u"--table"_s, u"x"_s, u"--from"_s, u"1"_s, u"--to"_s, u"3"_s, u"--step"_s,
                                       u"a"_s},
         {}, kExitUsage, {}, u"Η τιμή της επιλογής '--step' πρέπει να είναι ακέραιος: 'a'.\n"_s + kSeeHelp},
        {"an age beyond every age", {u"--table"_s, u"x"_s, u"--from"_s, u"0"_s, u"--to"_s, u"99999999999"_s}, {},
         kExitUsage, {}, u"Οι ηλικίες πρέπει να είναι ακέραιοι από -32768 έως 32767.\n"_s + kSeeHelp},
        {"ages in the wrong order", {u"--table"_s, u"x"_s, u"--from"_s, u"5"_s, u"--to"_s, u"1"_s}, {}, kExitUsage,
         {}, u"Η αρχική ηλικία υπερβαίνει την τελική.\n"_s + kSeeHelp},
        {"a step of zero", {u"--table"_s, u"x"_s, u"--from"_s, u"1"_s, u"--to"_s, u"5"_s, u"--step"_s, u"0"_s}, {},
         kExitUsage, {}, u"Το βήμα πρέπει να είναι θετικός ακέραιος.\n"_s + kSeeHelp},
        {"a table without its last age", {u"--table"_s, u"x"_s, u"--from"_s, u"1"_s}, {}, kExitUsage, {},
         u"Η επιλογή '--table' θέλει και τις '--from' και '--to'.\n"_s + kSeeHelp},
        {"ages without a table", {u"--eval"_s, u"1"_s, u"--from"_s, u"1"_s}, {}, kExitUsage, {},
         u"Οι επιλογές '--from', '--to' και '--step' δίνονται μόνο με την '--table'.\n"_s + kSeeHelp},
        {"a step without a table", {u"--eval"_s, u"1+1"_s, u"--step"_s, u"2"_s}, {}, kExitUsage, {},
         u"Οι επιλογές '--from', '--to' και '--step' δίνονται μόνο με την '--table'.\n"_s + kSeeHelp},
        {"a step with a batch", {u"--batch"_s, u"--step"_s, u"5"_s}, "2\n", kExitUsage, {},
         u"Οι επιλογές '--from', '--to' και '--step' δίνονται μόνο με την '--table'.\n"_s + kSeeHelp},
        {"an option in place of the marks", {u"--marks"_s, u"--eval"_s, u"1"_s}, {}, kExitUsage, {},
         u"Λείπει η τιμή της επιλογής '--marks': το '--eval' είναι άλλη επιλογή.\n"_s + kSeeHelp},
        {"a switch in place of an expression", {u"--eval"_s, u"--round3"_s}, {}, kExitUsage, {},
         u"Λείπει η τιμή της επιλογής '--eval': το '--round3' είναι άλλη επιλογή.\n"_s + kSeeHelp},
        {"an option with its value in place of a constant", {u"--const"_s, u"--eval=1"_s}, {}, kExitUsage, {},
         u"Λείπει η τιμή της επιλογής '--const': το '--eval=1' είναι άλλη επιλογή.\n"_s + kSeeHelp},
        {"an option in place of an age", {u"--table"_s, u"x"_s, u"--from"_s, u"--to"_s, u"3"_s}, {}, kExitUsage,
         {}, u"Λείπει η τιμή της επιλογής '--from': το '--to' είναι άλλη επιλογή.\n"_s + kSeeHelp},
        {"eval with table", {u"--eval"_s, u"1"_s, u"--table"_s, u"x"_s, u"--from"_s, u"1"_s, u"--to"_s, u"2"_s}, {},
         kExitUsage, {}, u"Οι επιλογές --eval, --table και --batch δεν δίνονται μαζί.\n"_s + kSeeHelp},
        {"eval with batch", {u"--eval"_s, u"1"_s, u"--batch"_s}, "2\n", kExitUsage, {},
         u"Οι επιλογές --eval, --table και --batch δεν δίνονται μαζί.\n"_s + kSeeHelp},
        {"eval given twice", {u"--eval"_s, u"1"_s, u"--eval"_s, u"2"_s}, {}, kExitUsage, {},
         u"Η επιλογή '--eval' δίνεται μία φορά μόνο.\n"_s + kSeeHelp},
        {"nothing to calculate", {u"--round3"_s}, {}, kExitUsage, {},
         u"Δώστε μία από τις επιλογές --eval, --table ή --batch.\n"_s + kSeeHelp},
        {"an expression without its option", {u"2+3"_s}, {}, kExitUsage, {},
         u"Απρόσμενο όρισμα '2+3'. Μια παράσταση δίνεται με την επιλογή --eval.\n"_s + kSeeHelp},
    });
}

TEST(CommandLineOptions, ShowsHelpAndVersionOnStandardOutput)
{
    const RunOutcome help = RunWith({u"--help"_s});
    EXPECT_EQ(help.status, kExitSuccess);
    EXPECT_TRUE(help.err.isEmpty());
    // Only the first line and the presence of each option are checked, so the wording of the help
    // can change without touching this test.
    EXPECT_TRUE(help.out.startsWith(u"Χρήση: dalvino [επιλογές]\n"_s)) << help.out.toStdString();
    for (const QString &option : {u"--eval"_s, u"--const"_s, u"--round3"_s, u"--marks"_s, u"--table"_s,
                                  u"--from"_s, u"--to"_s, u"--step"_s, u"--batch"_s, u"--help"_s, u"--version"_s})
        EXPECT_TRUE(help.out.contains(option)) << option.toStdString();

    const RunOutcome version = RunWith({u"--version"_s});
    EXPECT_EQ(version.status, kExitSuccess);
    // Adjacent literals join into one, and the prefix and suffix then apply to the whole. This
    // works only while DALVINO_VERSION is a plain string literal.
    EXPECT_EQ(version.out, u"dalvino " DALVINO_VERSION "\n"_s);
    EXPECT_TRUE(version.err.isEmpty());
}


// Standard output and standard error written into one string, as a terminal
// shows them.
struct SharedTerminal {
    // Must stay the first member: members are initialised in the order of declaration, and both
    // sinks are bound to this string.
    std::string shown;
    test::RecordingSink out{shown};
    test::RecordingSink err{shown};
};

TEST(CommandLineStreams, AnswersEachLineBeforeWaitingForTheNext)
{
    // A program that writes one line and waits for its answer before it
    // writes the next, and closes its end after the last answer.
    test::PiecewiseSource in({"2+3\n", "1/0\n", "2^1", "0\n"});
    SharedTerminal terminal;
    std::vector<std::string> shownWhileWaiting;
    // Each wait stores a copy of what the terminal shows at that moment. The first copy already
    // holds the answer to the first piece, so four pieces give four copies, the last taken while
    // waiting for the end of input.
    in.onWait = [&] { shownWhileWaiting.push_back(terminal.shown); };
    const int status = RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), in, terminal.out, terminal.err);
    EXPECT_EQ(status, kExitFailure);
    const std::string failure = QString(u"line 2: Διαίρεση με το μηδέν\n"_s).toStdString();
    // A line cut in two waits for its end; nothing new is answered meanwhile.
    EXPECT_EQ(shownWhileWaiting,
              (std::vector<std::string>{"5\n", "5\n\n" + failure, "5\n\n" + failure, "5\n\n" + failure + "1024\n"}));
    EXPECT_EQ(terminal.shown, "5\n\n" + failure + "1024\n");
}

TEST(CommandLineStreams, KeepsValuesAndMessagesInTheirOrder)
{
    // All three lines arrive in one read, so no wait separates the answers; the message alone
    // forces the values out ahead of it. The first write is the 5, its line feed and the empty
    // line of the failed foo, 3 bytes; the second is the 4 and its line feed, 2 bytes.
    test::PiecewiseSource in({"2+3\nfoo\n4\n"});
    SharedTerminal terminal;
    EXPECT_EQ(RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), in, terminal.out, terminal.err), kExitFailure);
    EXPECT_EQ(QString::fromStdString(terminal.shown),
              u"5\n\nline 2: Σφάλμα στον υπολογισμό της 'foo' ως σταθεράς.\n4\n"_s);
    // The values before the message in one write, the rest in another.
    EXPECT_EQ(terminal.out.writes, (std::vector<std::size_t>{3, 2}));
}

TEST(CommandLineStreams, KeepsMessagesInBlocksWhereTheyHaveAReaderOfTheirOwn)
{
    // A file of failing lines: one write for the values, one for the messages.
    std::string lines;
    std::string expectedErr;
    for (int line = 1; line <= 1000; ++line) {
        lines += "1/0\n";
        expectedErr += "line " + std::to_string(line) + ": " + QString(u"Διαίρεση με το μηδέν"_s).toStdString() + '\n';
    }
    test::PiecewiseSource file({lines});
    std::string outBytes;
    std::string errBytes;
    test::RecordingSink out(outBytes);
    test::RecordingSink err(errBytes);
    // With InBlocks a message no longer forces the values out, so each stream can gather its text.
    // The calls without this argument expect values and messages in one common order, as the test
    // before this one shows.
    EXPECT_EQ(RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), file, out, err, MessagePacing::InBlocks),
              kExitFailure);
    EXPECT_EQ(outBytes, std::string(1000, '\n'));
    EXPECT_EQ(errBytes, expectedErr);
    EXPECT_EQ(out.writes, (std::vector<std::size_t>{1000}));
    ASSERT_EQ(err.writes.size(), 1u);

    // A program that waits for each answer still gets the message at once.
    test::PiecewiseSource asked({"2+3\n", "1/0\n", "4\n"});
    std::string shownOut;
    std::string shownErr;
    test::RecordingSink waitedOut(shownOut);
    test::RecordingSink waitedErr(shownErr);
    std::vector<std::pair<std::string, std::string>> shownWhileWaiting;
    // Copies both streams at each wait. The second pair matters most: the empty line and its
    // message must both be out before the third line is asked for, although messages are gathered
    // in blocks.
    asked.onWait = [&] { shownWhileWaiting.emplace_back(shownOut, shownErr); };
    EXPECT_EQ(RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), asked, waitedOut, waitedErr,
                             MessagePacing::InBlocks),
              kExitFailure);
    const std::string failure = QString(u"line 2: Διαίρεση με το μηδέν\n"_s).toStdString();
    EXPECT_EQ(shownWhileWaiting, (std::vector<std::pair<std::string, std::string>>{
                                     {"5\n", ""}, {"5\n\n", failure}, {"5\n\n4\n", failure}}));
}

TEST(CommandLineStreams, WritesValuesInBlocks)
{
    // 10000 ages: more than two blocks of output.
    std::string expected;
    // Each row is 14 bytes: twice the six characters of the age, a tab and a line feed. The 10000
    // rows make 140000 bytes.
    for (int age = -32768; age <= -22769; ++age)
        expected += std::to_string(age) + '\t' + std::to_string(age) + '\n';
    test::PiecewiseSource noInput({});
    std::string outBytes;
    std::string errBytes;
    test::RecordingSink out(outBytes);
    test::RecordingSink err(errBytes);
    const int status = RunCommandLine(test::Arguments({u"dalvino"_s, u"--table"_s, u"x"_s, u"--from"_s, u"-32768"_s, u"--to"_s,
                                       u"-22769"_s}),
                                      noInput, out, err);
    EXPECT_EQ(status, kExitSuccess);
    EXPECT_EQ(outBytes, expected);
    ASSERT_GE(out.writes.size(), 2u);
    // The last write is left out, since it carries whatever remains. A block sent because the next
    // 14-byte row did not fit has at most 13 bytes free, so the margin of 16 allows for whole rows
    // but not for an early write.
    for (std::size_t i = 0; i + 1 < out.writes.size(); ++i) {
        EXPECT_LE(out.writes[i], BlockOutput::kBlockSize);
        EXPECT_GT(out.writes[i], BlockOutput::kBlockSize - 16) << "a block written before it was full";
    }

    // A batch read from a file answers in one write, however many lines.
    std::string lines;
    for (int i = 0; i < 1000; ++i)
        lines += "1+1\n";
    test::PiecewiseSource file({lines});
    std::string batchBytes;
    test::RecordingSink batchOut(batchBytes);
    EXPECT_EQ(RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), file, batchOut, err), kExitSuccess);
    EXPECT_EQ(batchBytes.size(), 2000u);
    EXPECT_EQ(batchOut.writes, (std::vector<std::size_t>{2000}));
}

TEST(CommandLineStreams, ReadsLinesAcrossReadsOfAnyLength)
{
    // A line longer than one read, and lines cut between reads.
    const std::string longLine = "1" + std::string(LineReader::kReadSize * 2, ' ') + "\n";
    // The pieces also cut an expression in two and part a carriage return from its line feed. The
    // reader must join them into 2*3 with one line ending, giving 6 and no empty line between it
    // and the 7.
    test::PiecewiseSource in({longLine + "2*", "3\r", "\n7"});
    std::string outBytes;
    std::string errBytes;
    test::RecordingSink out(outBytes);
    test::RecordingSink err(errBytes);
    EXPECT_EQ(RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), in, out, err), kExitSuccess);
    EXPECT_EQ(outBytes, "1\n6\n7\n");
    EXPECT_EQ(errBytes, "");
}

struct FullDiskCase {
    const char *what;
    QStringList options;
    std::size_t room; // bytes that fit on the disk
};

TEST(CommandLineStreams, ReportsOutputThatCouldNotBeWritten)
{
    const std::string noSpace = QString(u"Η τυπική έξοδος δεν γράφτηκε: δεν υπάρχει χώρος στον δίσκο.\n"_s).toStdString();
    // Each room must be smaller than the output of its case, or the write would succeed. The
    // batch, for example, has 4 bytes to write, 5 and 9 with their line feeds, and room for 1.
    const FullDiskCase cases[] = {
        {"a value", {u"--eval"_s, u"2+3"_s}, 0},
        {"a table that fills the disk", {u"--table"_s, u"x"_s, u"--from"_s, u"-32768"_s, u"--to"_s, u"-22769"_s}, 4096},
        {"a batch", {u"--batch"_s}, 1},
        {"the help", {u"--help"_s}, 100},
        {"the version", {u"--version"_s}, 0},
    };
    for (const FullDiskCase &c : cases) {
        SCOPED_TRACE(c.what);
        test::PiecewiseSource in({"2+3\n4+5\n"});
        std::string outBytes;
        std::string errBytes;
        test::RecordingSink out(outBytes, c.room);
        test::RecordingSink err(errBytes);
        EXPECT_EQ(RunCommandLine(test::Arguments(QStringList{u"dalvino"_s} + c.options), in, out, err), kExitFailure);
        EXPECT_EQ(errBytes, noSpace);
        // The part that fitted is kept. Its size is compared and not its text, because the cut may
        // fall inside a Greek character.
        EXPECT_EQ(outBytes.size(), c.room);
        // Nothing more is tried once a write has failed.
        EXPECT_EQ(out.writes.size(), 1u);
    }
}

TEST(CommandLineStreams, ReportsInputThatCouldNotBeRead)
{
    struct Case {
        const char *what;
        std::vector<std::string> pieces;
        StreamFailure failure;
        std::string out;
        QString err;
    };
    // A last line without a line feed is answered at a normal end of input, so the reader has to
    // tell a fault from an end: 4+ and 4 would otherwise join and print 8. The system's number
    // appears in the message only for a fault with no wording of its own, so 5 is shown, but 21
    // and 9 are not.
    const Case cases[] = {
        {"a folder", {}, {StreamFault::Directory, 21}, "", u"Η τυπική είσοδος δεν διαβάστηκε: είναι φάκελος.\n"_s},
        {"a closed input", {}, {StreamFault::Closed, 9}, "", u"Η τυπική είσοδος δεν διαβάστηκε: είναι κλειστή.\n"_s},
        // The lines read before are answered; the unfinished one is not
        // taken for a whole expression.
        {"a fault after some lines", {"2+3\n1/0\n4+", "4"}, {StreamFault::Other, 5}, "5\n\n",
         u"line 2: Διαίρεση με το μηδέν\nΗ τυπική είσοδος δεν διαβάστηκε: σφάλμα συστήματος αρ. 5.\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::PiecewiseSource in(c.pieces, c.failure);
        std::string outBytes;
        std::string errBytes;
        test::RecordingSink out(outBytes);
        test::RecordingSink err(errBytes);
        EXPECT_EQ(RunCommandLine(test::Arguments({u"dalvino"_s, u"--batch"_s}), in, out, err), kExitFailure);
        EXPECT_EQ(outBytes, c.out);
        EXPECT_EQ(QString::fromStdString(errBytes), c.err);
    }
}

TEST(CommandLineStreams, AMessageThatCannotBeWrittenStillFailsTheRun)
{
    struct Case {
        const char *what;
        QStringList options;
        int status;
    };
    // The error sink has no room at all, so any message is lost. The status must still be the one
    // the run earned, 1/0 and --bogus keeping their different codes, and a run with nothing to
    // report still succeeds.
    const Case cases[] = {
        {"a failed calculation", {u"--eval"_s, u"1/0"_s}, kExitFailure},
        {"options that cannot be used", {u"--bogus"_s}, kExitUsage},
        {"a value, and no message to write", {u"--eval"_s, u"2+3"_s}, kExitSuccess},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::PiecewiseSource in({});
        std::string outBytes;
        std::string errBytes;
        test::RecordingSink out(outBytes);
        test::RecordingSink err(errBytes, 0);
        EXPECT_EQ(RunCommandLine(test::Arguments(QStringList{u"dalvino"_s} + c.options), in, out, err), c.status);
    }
}

TEST(CommandLineStreams, ShowsControlCharactersAsEscapes)
{
    // Text quoted from the user is escaped in each kind of message: batch, single value, table and
    // refused option. In the second batch line only the carriage return next to the line feed
    // belongs to the line ending; the one before it stays in the expression and is shown as \x0D.
    // The tab after a table's age is the driver's own and is written as it is.
    ExpectRuns({
        {"an escape sequence in a batch line", {u"--batch"_s}, "\x1b[31mred\n1+\r\r\n", kExitFailure, u"\n\n"_s,
         u"line 1: Σφάλμα στον υπολογισμό της '\\x1B[31mred' ως σταθεράς.\n"
         u"line 2: Σφάλμα στον υπολογισμό της '\\x0D' ως σταθεράς.\n"_s},
        {"a bell in an expression", {u"--eval"_s, u"1+\a"_s}, {}, kExitFailure, {},
         u"Σφάλμα στον υπολογισμό της '\\x07' ως σταθεράς.\n"_s},
        {"a table's failing age", {u"--table"_s, u"x+\x1b"_s, u"--from"_s, u"1"_s, u"--to"_s, u"1"_s}, {},
         kExitFailure, u"1\t\n"_s, u"x=1: Σφάλμα στον υπολογισμό της '\\x1B' ως σταθεράς.\n"_s},
        {"an option's value", {u"--marks"_s, u"\x1b]0;title\a"_s, u"--eval"_s, u"1"_s}, {}, kExitUsage, {},
         u"Η επιλογή '--marks' δέχεται greek ή english, όχι '\\x1B]0;title\\x07'.\n"_s + kSeeHelp},
    });
}

} // namespace
} // namespace dalvino::cli
