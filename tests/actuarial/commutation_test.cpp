#include "support/actuarialharness.h"

#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "eval/actuarialcalls.h"
#include "actuarial/lifetable.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <optional>
#include <cmath>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::AgreesToPrintedDigits;
using test::BuiltinTable;
using test::RaisesNumber;
using test::TestEvaluator;

struct NamedColumn {
    const char *name;
    Column column;
};

constexpr std::array<NamedColumn, 7> kColumns = {{
    {"q", Column::q},
    {"D", Column::D},
    {"N", Column::N},
    {"S", Column::S},
    {"C", Column::C},
    {"M", Column::M},
    {"R", Column::R},
}};

// A column as the dispatch calls it, with the integer text of the age.
double At(const NamedColumn &column, QStringView ageText)
{
    return ValueOrRaise(ColumnAtAgeText(*DefaultBasis(), column.column, AsStdView(ageText)));
}
double getq(QStringView ageText) { return ValueOrRaise(ColumnAtAgeText(*DefaultBasis(), Column::q, AsStdView(ageText))); }
double getS(QStringView ageText) { return ValueOrRaise(ColumnAtAgeText(*DefaultBasis(), Column::S, AsStdView(ageText))); }
double getR(QStringView ageText) { return ValueOrRaise(ColumnAtAgeText(*DefaultBasis(), Column::R, AsStdView(ageText))); }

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
    for (const Row &row : kRows) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            SCOPED_TRACE(std::string(kColumns[c].name) + "(" + QString::fromUtf16(row.age).toStdString() + ")");
            EXPECT_TRUE(AgreesToPrintedDigits(At(kColumns[c], row.age), row.printed[c]));
        }
    }
}

TEST(CommutationColumns, RoundTheMortalityRateToExactlyThreeDecimals)
{
    // Before the rounding q(0) is 24.27999999999997.
    EXPECT_EQ(getq(u"0"), 24.28);
    EXPECT_EQ(getq(u"30"), 1.826);
    EXPECT_EQ(getq(u"60"), 21.11);
    EXPECT_EQ(getq(u"106"), 1000.0);
}

TEST(CommutationColumns, SumTheDoubleLoopsOfSAndRAsOneRunningSum)
{
    // Adding the 107 finished N values would give 4495806.738521985.
    const double s0 = getS(u"0");
    EXPECT_EQ(s0, 4495806.738522105);
    EXPECT_EQ(TextFromNumber(s0, RegionalMarks::Greek()), u"4495806,7385221"_s);
    // Adding the 107 finished M values would show 38620,4353787923.
    EXPECT_EQ(TextFromNumber(getR(u"0"), RegionalMarks::Greek()), u"38620,4353787929"_s);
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
        const auto age = std::int16_t(x);
        EXPECT_EQ(ColumnAt(lx, Column::N, age), lives) << "N(" << x << ")";
        EXPECT_EQ(ColumnAt(lx, Column::M, age), deaths) << "M(" << x << ")";
        EXPECT_EQ(ColumnAt(lx, Column::S, age), livesOfLives) << "S(" << x << ")";
        EXPECT_EQ(ColumnAt(lx, Column::R, age), deathsOfDeaths) << "R(" << x << ")";
    }
}

TEST(CommutationColumns, AreFormedOnceBitForBitAsAFreshComputation)
{
    const LifeTable &lx = BuiltinTable();
    ASSERT_TRUE(lx.HoldsBuiltinTable());
    const FormedColumns &formed = FormedColumns::OfBuiltinTable();
    for (const NamedColumn &column : kColumns) {
        for (std::int16_t x = 0; x < LifeTable::kSize; ++x) {
            SCOPED_TRACE(std::string(column.name) + "(" + std::to_string(x) + ")");
            const std::optional<double> stored = formed.At(column.column, x);
            const std::optional<CalcError> failure = test::ErrorOf([&] {
                return FreshColumn(lx, column.column, x);
            });
            // An age at which the column fails holds nothing and fails alike
            // when it is read.
            ASSERT_EQ(stored.has_value(), !failure.has_value());
            if (!stored) {
                EXPECT_EQ(test::ErrorOf([&] { return ColumnAt(lx, column.column, x); })->number,
                          failure->number);
                continue;
            }
            const double fresh = FreshColumn(lx, column.column, x);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*stored), std::bit_cast<std::uint64_t>(fresh));
        }
    }
    // Only q and C fail, at the last age, whose next age lies beyond the table.
    EXPECT_FALSE(formed.At(Column::q, 107));
    EXPECT_FALSE(formed.At(Column::C, 107));
    EXPECT_TRUE(formed.At(Column::R, 107));
}

TEST(CommutationColumns, AreComputedAfreshForAnyOtherTable)
{
    // A table changed after loading no longer holds the built-in values.
    LifeTable changed = BuiltinTable();
    changed.Store(50, 1000.0);
    EXPECT_FALSE(changed.HoldsBuiltinTable());
    EXPECT_EQ(ColumnAt(changed, Column::D, 50), 1000.0 / std::pow(1.0425, 50));
    EXPECT_EQ(ColumnAt(changed, Column::S, 0), getS(changed, 0));
}

TEST(CommutationColumns, HoldOneTermEachAtOmega)
{
    const LifeTable &lx = BuiltinTable();
    const double d = ColumnAt(lx, Column::D, OMEGA);
    EXPECT_EQ(ColumnAt(lx, Column::N, OMEGA), d);
    EXPECT_EQ(ColumnAt(lx, Column::S, OMEGA), d);
    const double c = ColumnAt(lx, Column::C, OMEGA);
    EXPECT_EQ(ColumnAt(lx, Column::M, OMEGA), c);
    EXPECT_EQ(ColumnAt(lx, Column::R, OMEGA), c);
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
    for (const EdgeRow &row : kEdgeRows) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            SCOPED_TRACE(std::string(kColumns[c].name) + "(" + QString::fromUtf16(row.age).toStdString() + ")");
            const auto call = [&] { return At(kColumns[c], row.age); };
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
