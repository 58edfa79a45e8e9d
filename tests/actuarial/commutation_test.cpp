#include "actuarialtesting.h"

#include "actuarial/commutation.h"
#include "actuarial/lifetable.h"
#include "eval/calcerror.h"
#include "eval/conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using actuarialtesting::AgreesToPrintedDigits;
using actuarialtesting::BuiltinTable;
using actuarialtesting::RaisesNumber;
using actuarialtesting::TestEvaluator;

using Column = double (*)(const LifeTable &, QStringView);

struct NamedColumn {
    const char *name;
    Column column;
};

constexpr std::array<NamedColumn, 7> kColumns = {{
    {"q", getq},
    {"D", getD},
    {"N", getN},
    {"S", getS},
    {"C", getC},
    {"M", getM},
    {"R", getR},
}};

struct Row {
    const char16_t *age;
    std::array<const char *, 7> printed; // q, D, N, S, C, M, R
};

// The columns at 4.25 % to ten significant digits, q to three decimals.
constexpr Row kRows[] = {
    {u"0", {"24.28", "10000", "221902.7245", "4495806.739", "232.9016787", "953.6059565", "38620.43538"}},
    {u"30", {"1.826", "2716.836377", "52488.32714", "822526.7569", "4.758137853", "577.0244792", "18956.06128"}},
    {u"60", {"21.11", "624.9743078", "7065.888818", "62271.99468", "12.65512813", "336.9164903", "4527.222368"}},
    {u"106",
     {"1000", "0.0001213213554", "0.0001213213554", "0.0001213213554", "0.0001163754008", "0.0001163754008",
      "0.0001163754008"}},
};

TEST(CommutationColumns, AgreeWithThePrintedTableToEveryDigit)
{
    const LifeTable &lx = BuiltinTable();
    for (const Row &row : kRows) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            SCOPED_TRACE(std::string(kColumns[c].name) + "(" + QString::fromUtf16(row.age).toStdString() + ")");
            EXPECT_TRUE(AgreesToPrintedDigits(kColumns[c].column(lx, row.age), row.printed[c]));
        }
    }
}

TEST(CommutationColumns, RoundTheMortalityRateToExactlyThreeDecimals)
{
    const LifeTable &lx = BuiltinTable();
    // Before the rounding q(0) is 24.27999999999997.
    EXPECT_EQ(getq(lx, u"0"), 24.28);
    EXPECT_EQ(getq(lx, u"30"), 1.826);
    EXPECT_EQ(getq(lx, u"60"), 21.11);
    EXPECT_EQ(getq(lx, u"106"), 1000.0);
}

TEST(CommutationColumns, SumTheDoubleLoopsOfSAndRAsOneRunningSum)
{
    // Adding the 107 finished N values would give 4495806.738521985.
    const double s0 = getS(BuiltinTable(), u"0");
    EXPECT_EQ(s0, 4495806.738522105);
    EXPECT_EQ(TextFromNumber(s0, RegionalMarks::Greek()), u"4495806,7385221"_s);
    // Adding the 107 finished M values would show 38620,4353787923.
    EXPECT_EQ(TextFromNumber(getR(BuiltinTable(), u"0"), RegionalMarks::Greek()), u"38620,4353787929"_s);
}

TEST(CommutationColumns, DiscountEveryTermByItsOwnPowerInAscendingOrder)
{
    // A running product of the discount factor, or another order of
    // addition, changes the last bits of many of these sums. S and R are one
    // running sum over the double loop: adding the finished N or M values
    // instead changes the 15th digit of R at 76 of the 107 ages.
    const LifeTable &lx = BuiltinTable();
    for (int x = 0; x <= OMEGA; ++x) {
        double lives = 0.0;
        double deaths = 0.0;
        double livesOfLives = 0.0;
        double deathsOfDeaths = 0.0;
        for (int i = x; i <= OMEGA; ++i) {
            lives = lx.At(i) / std::pow(1.0425, i) + lives;
            deaths = (lx.At(i) - lx.At(i + 1)) / std::pow(1.0425, i + 1) + deaths;
            for (int j = i; j <= OMEGA; ++j) {
                livesOfLives = lx.At(j) / std::pow(1.0425, j) + livesOfLives;
                deathsOfDeaths = (lx.At(j) - lx.At(j + 1)) / std::pow(1.0425, j + 1) + deathsOfDeaths;
            }
        }
        const QString age = QString::number(x);
        EXPECT_EQ(getN(lx, age), lives) << "N(" << x << ")";
        EXPECT_EQ(getM(lx, age), deaths) << "M(" << x << ")";
        EXPECT_EQ(getS(lx, age), livesOfLives) << "S(" << x << ")";
        EXPECT_EQ(getR(lx, age), deathsOfDeaths) << "R(" << x << ")";
    }
}

TEST(CommutationColumns, HoldOneTermEachAtOmega)
{
    const LifeTable &lx = BuiltinTable();
    const double d = getD(lx, u"106");
    EXPECT_EQ(getN(lx, u"106"), d);
    EXPECT_EQ(getS(lx, u"106"), d);
    const double c = getC(lx, u"106");
    EXPECT_EQ(getM(lx, u"106"), c);
    EXPECT_EQ(getR(lx, u"106"), c);
}

// What a column gives at an age beyond the table: 0 (its sum makes no pass
// or D has no lives) or an error number.
constexpr int kZero = 0;

struct EdgeRow {
    const char16_t *age;
    std::array<int, 7> outcome; // q, D, N, S, C, M, R
};

constexpr int kSub = ErrorNumber::SubscriptOutOfRange;
constexpr int kOvf = ErrorNumber::Overflow;

constexpr EdgeRow kEdgeRows[] = {
    {u"107", {kSub, kZero, kZero, kZero, kSub, kZero, kZero}},
    {u"108", {kSub, kSub, kZero, kZero, kSub, kZero, kZero}},
    {u"200", {kSub, kSub, kZero, kZero, kSub, kZero, kZero}},
    {u"32766", {kSub, kSub, kZero, kZero, kSub, kZero, kZero}},
    // q forms x + 1 before any test; C tests x first.
    {u"32767", {kOvf, kSub, kZero, kZero, kSub, kZero, kZero}},
    {u"-1", {kSub, kSub, kSub, kSub, kSub, kSub, kSub}},
    {u"-32768", {kSub, kSub, kSub, kSub, kSub, kSub, kSub}},
    {u"32768", {kOvf, kOvf, kOvf, kOvf, kOvf, kOvf, kOvf}},
    {u"40000", {kOvf, kOvf, kOvf, kOvf, kOvf, kOvf, kOvf}},
    {u"-32769", {kOvf, kOvf, kOvf, kOvf, kOvf, kOvf, kOvf}},
    {u"3000000000", {kOvf, kOvf, kOvf, kOvf, kOvf, kOvf, kOvf}},
};

TEST(CommutationColumns, GiveZeroOrFailBeyondTheTable)
{
    const LifeTable &lx = BuiltinTable();
    for (const EdgeRow &row : kEdgeRows) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            SCOPED_TRACE(std::string(kColumns[c].name) + "(" + QString::fromUtf16(row.age).toStdString() + ")");
            const auto call = [&] { return kColumns[c].column(lx, row.age); };
            if (row.outcome[c] == kZero)
                EXPECT_EQ(call(), 0.0);
            else
                EXPECT_TRUE(RaisesNumber(call, row.outcome[c]));
        }
    }
}

TEST(CommutationColumns, ServeTheHelpExamples)
{
    TestEvaluator evaluator;
    EXPECT_TRUE(AgreesToPrintedDigits((*evaluator).EvaluateExpression(u"1000*D(13)/D(10)"), "881.5692409"));
    EXPECT_TRUE(
        AgreesToPrintedDigits((*evaluator).EvaluateExpression(u"2000*(M(23)-M(45))/D(23)"), "68.12494047"));
}

} // namespace
} // namespace dalvino
