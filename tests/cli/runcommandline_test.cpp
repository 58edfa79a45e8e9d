#include "cli/exitstatus.h"
#include "cli/runcommandline.h"
#include "cli/memorystreams.h"
#include "support/evalharness.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace dalvino::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

struct RunOutcome {
    int status = -1;
    QString out;
    QString err;
};

RunOutcome RunWith(const QStringList &options, const QByteArray &input = {})
{
    std::vector<std::string> pieces;
    if (!input.isEmpty())
        pieces.push_back(input.toStdString());
    test::PiecewiseSource in(pieces);
    std::string outBytes;
    std::string errBytes;
    test::RecordingSink out(outBytes);
    test::RecordingSink err(errBytes);
    const int status = RunCommandLine(QStringList{u"dalvino"_s} + options, in, out, err);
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

void ExpectRuns(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutcome run = RunWith(c.options, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

const QString kSeeHelp = u"Δείτε: dalvino --help\n"_s;

TEST(CommandLineEval, PrintsTheValueAsTheResultBoxShowsIt)
{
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
    });
}

TEST(CommandLineEval, WritesAFailureToStandardErrorAndExitsWithOne)
{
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
    ASSERT_EQ(lines.size(), 97);
    for (int age : {0, 30, 96}) {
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
    EXPECT_TRUE(help.out.startsWith(u"Χρήση: dalvino [επιλογές]\n"_s)) << help.out.toStdString();
    for (const QString &option : {u"--eval"_s, u"--const"_s, u"--round3"_s, u"--marks"_s, u"--table"_s,
                                  u"--from"_s, u"--to"_s, u"--step"_s, u"--batch"_s, u"--help"_s, u"--version"_s})
        EXPECT_TRUE(help.out.contains(option)) << option.toStdString();

    const RunOutcome version = RunWith({u"--version"_s});
    EXPECT_EQ(version.status, kExitSuccess);
    EXPECT_EQ(version.out, u"dalvino " DALVINO_VERSION "\n"_s);
    EXPECT_TRUE(version.err.isEmpty());
}

} // namespace
} // namespace dalvino::cli
