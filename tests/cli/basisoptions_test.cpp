/*
 * Runs the command line in memory on streams that live in strings and checks how --rate and
 * --life-table choose the basis of a calculation. RunWith puts together the arguments and collects
 * the exit status and both outputs, while CoreValue asks the calculator directly for the same
 * expression on a basis built in the test. The two texts must match to the last digit, so a
 * difference points at the way the options reach the core. Refused options are checked by exit
 * status and by their whole Greek message.
 */
#include "actuarial/basis.h"
#include "actuarial/messages.h"
#include "calculator/basistext.h"
#include "calculator/calculator.h"
#include "cli/exitstatus.h"
#include "cli/lifetablefileread.h"
#include "cli/arguments.h"
#include "cli/memorystreams.h"
#include "cli/runcommandline.h"
#include "cli/utf16.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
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

// The marks go in front of the options, so by default a result is written with English marks
// whatever the environment of the test says.
RunOutcome RunWith(const QStringList &options, const QString &marks = u"english"_s)
{
    // A source without pieces reports its end at the first read, so a command that read its input
    // here would not hang.
    test::PiecewiseSource in(std::vector<std::string>{});
    std::string outBytes;
    std::string errBytes;
    test::RecordingSink out(outBytes);
    test::RecordingSink err(errBytes);
    const int status = RunCommandLine(test::Arguments(QStringList{u"dalvino"_s, u"--marks"_s, marks} + options), in, out, err);
    return {status, QString::fromStdString(outBytes), QString::fromStdString(errBytes)};
}

// The value the core gives for the expression on the basis, as --eval prints it.
QString CoreValue(const std::u16string &expression, const std::shared_ptr<const Basis> &basis)
{
    // A new calculator for each call keeps one expression from influencing the next. The line end
    // is added because --eval closes its value with one.
    Calculator calculator;
    CalculationRequest request;
    request.expressionText = expression;
    request.marks = RegionalMarks::English();
    request.basis = basis;
    return ToQString(calculator.Calculate(request).resultText) + u"\n"_s;
}

InterestRate Rate(double percent)
{
    // The result is dereferenced unchecked, so pass only a percentage that RateFromPercent
    // accepts.
    return *RateFromPercent(percent).rate;
}

class BasisOptions : public ::testing::Test {
protected:
    QString Write(const QString &name, const QByteArray &text)
    {
        // The file is closed, and so flushed, when `file` goes out of scope, before the caller
        // hands the path to the command line. The check is an EXPECT because an ASSERT cannot be
        // used in a function that returns a value.
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QString Fixture(const char *name) const { return QString::fromUtf8(DALVINO_ACTUARIAL_FIXTURES) + u'/' + QString::fromUtf8(name); }

    // GoogleTest makes a new fixture for each test, so the files of one test are not there for the
    // next, and the folder goes away with the fixture.
    QTemporaryDir dir_;
};

TEST_F(BasisOptions, RateGivesTheValuesOfItsBasis)
{
    const RunOutcome run = RunWith({u"--rate"_s, u"3"_s, u"--eval"_s, u"a(30)"_s});
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, CoreValue(u"a(30)", BasisOf(DefaultBasis()->Table(), Rate(3))));

    // The annuity-due at 3 % summed here from the table's own lives.
    const LifeTable &lx = DefaultBasis()->Table();
    // Summing from the oldest age down adds the smallest terms first, which keeps the rounding
    // error low.
    double sum = 0.0;
    for (int age = lx.Omega(); age >= 30; --age)
        sum += lx.At(age) * std::pow(1.03, -(age - 30));
    EXPECT_NEAR(run.out.trimmed().toDouble(), sum / lx.At(30), 1e-12 * sum);
    // And it is not the value at 4.25 %.
    EXPECT_NE(run.out, RunWith({u"--eval"_s, u"a(30)"_s}).out);
}

TEST_F(BasisOptions, AppliesToEveryCommand)
{
    const QString shortTable = Write(u"short.txt"_s, "age\tlx\n20\t100\n21\t50\n22\t10\n");
    // The table is built here from the same text as the file, so reading it through --life-table
    // is compared with parsing it directly.
    const auto basis = BasisOf(*LifeTableOfText("age\tlx\n20\t100\n21\t50\n22\t10\n", u"short"_s).table, Rate(0));
    const QStringList onBasis = {u"--rate"_s, u"0"_s, u"--life-table"_s, shortTable};

    const RunOutcome eval = RunWith(onBasis + QStringList{u"--eval"_s, u"a(20)+l(21)"_s});
    EXPECT_EQ(eval.out, CoreValue(u"a(20)+l(21)", basis));
    // At no interest a(x) is one plus the curtate expectation: 1 + (50 + 10) / 100.
    EXPECT_EQ(RunWith(onBasis + QStringList{u"--eval"_s, u"a(20)"_s}).out, u"1.6\n"_s);

    // Each row is the age, a tab and the value; CoreValue already brings the line end.
    const RunOutcome table =
        RunWith(onBasis + QStringList{u"--table"_s, u"Ax(x)"_s, u"--from"_s, u"20"_s, u"--to"_s, u"22"_s});
    EXPECT_EQ(table.status, kExitSuccess) << table.err.toStdString();
    EXPECT_EQ(table.out, u"20\t"_s + CoreValue(u"Ax(20)", basis) + u"21\t"_s + CoreValue(u"Ax(21)", basis)
                             + u"22\t"_s + CoreValue(u"Ax(22)", basis));

    test::PiecewiseSource in(std::vector<std::string>{"D(21)\nl(19)\n"});
    std::string outBytes, errBytes;
    test::RecordingSink out(outBytes), err(errBytes);
    const int status = RunCommandLine(test::Arguments(QStringList{u"dalvino"_s, u"--marks"_s, u"english"_s} + onBasis
                                                         + QStringList{u"--batch"_s}),
                                      in, out, err);
    EXPECT_EQ(status, kExitFailure); // age 19 is not in the table
    // The line that fails still leaves an empty line in the output, so answer n stays on line n of
    // the input.
    EXPECT_EQ(QString::fromStdString(outBytes), CoreValue(u"D(21)", basis) + u"\n"_s);
}

TEST_F(BasisOptions, ACopyOfTheBuiltInTableGivesTheBuiltInValues)
{
    // Only the table is replaced and the rate stays the default one. The texts are compared, not
    // rounded numbers, so the copy has to give the same printed digits.
    for (const char *expression : {"a(30)", "Axn(30:10)", "S(0)", "R(40)"}) {
        SCOPED_TRACE(expression);
        const QString text = QString::fromUtf8(expression);
        EXPECT_EQ(RunWith({u"--life-table"_s, Fixture("pm6064-copy.csv"), u"--eval"_s, text}).out,
                  RunWith({u"--eval"_s, text}).out);
    }
}

TEST_F(BasisOptions, RefusesWhatIsNoBasisWithExitTwo)
{
    const QString rateRule = ToQString(messages::kRateOutOfRange);
    struct Refusal {
        const char *what;
        QStringList options;
        QString message;
    };
    QDir(dir_.path()).mkdir(u"folder"_s);
    // One byte over the limit is the smallest file that must be refused for its length.
    const QString big = Write(u"big.txt"_s, QByteArray(kMostLifeTableFileBytes + 1, ' '));
    const QString bad = Write(u"bad.txt"_s, "0;100\n1;120\n");
    const std::vector<Refusal> refusals = {
        {"a rate that is no number", {u"--rate"_s, u"abc"_s}, u"Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: 'abc'. "_s + rateRule + u"."_s},
        {"no rate at all", {u"--rate"_s, u""_s}, u"Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: ''. "_s + rateRule + u"."_s},
        {"minus 100 %", {u"--rate"_s, u"-100"_s}, u"Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: '-100'. "_s + rateRule + u"."_s},
        {"above 100 %", {u"--rate"_s, u"100.5"_s}, u"Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: '100.5'. "_s + rateRule + u"."_s},
        {"a rate given twice", {u"--rate"_s, u"3"_s, u"--rate"_s, u"4"_s}, u"Η επιλογή '--rate' δίνεται μία φορά μόνο."_s},
        {"a missing file", {u"--life-table"_s, dir_.filePath(u"none.txt"_s)},
         u"Το αρχείο '"_s + dir_.filePath(u"none.txt"_s) + u"' δεν υπάρχει."_s},
        {"a folder", {u"--life-table"_s, dir_.filePath(u"folder"_s)},
         u"Το αρχείο '"_s + dir_.filePath(u"folder"_s) + u"' δεν διαβάζεται: γίνεται δεκτό μόνο κανονικό αρχείο έως 64 KiB."_s},
        {"a file too long", {u"--life-table"_s, big},
         u"Το αρχείο '"_s + big + u"' δεν διαβάζεται: γίνεται δεκτό μόνο κανονικό αρχείο έως 64 KiB."_s},
        {"a file that breaks a rule", {u"--life-table"_s, bad},
         u"Ο πίνακας 'bad' δεν έγινε δεκτός: "_s + ToQString(messages::OnLine(2, messages::kLivesIncrease)) + u"."_s},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // The expression 1 would succeed by itself, so the refusal can only come from the option
        // under test, and the empty output shows that nothing was calculated first.
        const RunOutcome run = RunWith(refusal.options + QStringList{u"--eval"_s, u"1"_s});
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, refusal.message + u"\nΔείτε: dalvino --help\n"_s);
    }
}

TEST_F(BasisOptions, TakesTheRateInTheChosenMarks)
{
    // Written with a decimal comma, 4,25 must give the same text as leaving the rate out, since
    // that is the default rate.
    const QString greek = RunWith({u"--rate"_s, u"4,25"_s, u"--eval"_s, u"a(30)"_s}, u"greek"_s).out;
    EXPECT_EQ(greek, RunWith({u"--eval"_s, u"a(30)"_s}, u"greek"_s).out);
    // The value starts with a dash and must still be taken as the value of --rate, not as another
    // option.
    const QString negative = RunWith({u"--rate"_s, u"-0,5"_s, u"--eval"_s, u"a(30)"_s}, u"greek"_s).out;
    Calculator calculator;
    CalculationRequest request;
    request.expressionText = u"a(30)";
    request.marks = RegionalMarks::Greek();
    request.basis = BasisOf(DefaultBasis()->Table(), Rate(-0.5));
    EXPECT_EQ(negative, ToQString(calculator.Calculate(request).resultText) + u"\n"_s);
}

} // namespace
} // namespace dalvino::cli
