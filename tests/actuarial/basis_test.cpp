#include "actuarial/bases.h"

#include "actuarial/annuities.h"
#include "actuarial/basis.h"
#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "actuarial/insurances.h"
#include "numeric/calcerror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

namespace dalvino {
namespace {

using test::NamedBasis;
using test::Outcome;
using test::OutcomeOf;
using test::SeveralBases;

constexpr std::array<Column, 7> kColumns = {Column::q, Column::D, Column::N, Column::S,
                                            Column::C, Column::M, Column::R};

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// How many doubles of the size of `scale` lie between a and b: the
// difference in units of the last place of the largest term of an identity.
double UlpsApart(double a, double b, double scale)
{
    const double ulp = std::nextafter(std::abs(scale), INFINITY) - std::abs(scale);
    return std::abs(a - b) / ulp;
}

double A(const Basis &basis, std::int16_t x)
{
    return ValueOrRaise(TermInsurance(basis, x, basis.Omega()));
}

double a(const Basis &basis, std::int16_t x)
{
    return ValueOrRaise(AnnuityValue(basis, x, x, basis.Omega()));
}

std::int16_t Age(int x)
{
    return static_cast<std::int16_t>(x);
}

TEST(Basis, FormsEveryColumnBitForBitAsAFreshComputationOrFailsAlike)
{
    for (const NamedBasis &named : SeveralBases()) {
        const Basis &basis = *named.basis;
        // A little beyond the table on both sides, where the columns are 0
        // or fail.
        for (int x = basis.Table().FirstAge() - 2; x <= basis.Omega() + 3; ++x) {
            for (const Column column : kColumns) {
                SCOPED_TRACE(named.name + ", column " + std::to_string(int(column)) + ", age " + std::to_string(x));
                const Outcome fresh = OutcomeOf(FreshColumn(basis, column, Age(x)));
                const Outcome read = OutcomeOf(ColumnAt(basis, column, Age(x)));
                ASSERT_EQ(read.value.has_value(), fresh.value.has_value());
                if (fresh.value) {
                    EXPECT_EQ(Bits(*read.value), Bits(*fresh.value));
                } else {
                    EXPECT_EQ(read.error, fresh.error);
                }
                // Only the ages of the table are formed.
                const bool inTable = x >= basis.Table().FirstAge() && x <= basis.Omega() + 1;
                EXPECT_EQ(basis.Columns().At(column, Age(x)).has_value(), inTable && fresh.value.has_value());
            }
        }
    }
}

TEST(Basis, HoldsTheIdentitiesOfTheActuarialValuesOnEveryBasis)
{
    double worstWholeLife = 0.0;
    double worstSplit = 0.0;
    for (const NamedBasis &named : SeveralBases()) {
        const Basis &basis = *named.basis;
        const double factor = basis.InterestFactor();
        const double d = (factor - 1.0) / factor;
        const int first = basis.Table().FirstAge();
        const int omega = basis.Omega();
        for (int x = first; x <= omega; ++x) {
            SCOPED_TRACE(named.name + ", age " + std::to_string(x));
            // A_x = 1 − d·ä_x, in units of the last place of 1.
            const double wholeLife = UlpsApart(A(basis, Age(x)) + d * a(basis, Age(x)), 1.0, 1.0);
            EXPECT_LE(wholeLife, 4.0);
            worstWholeLife = std::max(worstWholeLife, wholeLife);

            for (int n = 1; x + n <= omega; n += 3) {
                SCOPED_TRACE("n = " + std::to_string(n));
                // ä_x = ä_x:n + D_(x+n) / D_x · ä_(x+n): the first n payments and
                // the rest.
                const double temporary = ValueOrRaise(AnnuityValue(basis, Age(x), Age(x), Age(x + n - 1)));
                const double deferred = ValueOrRaise(ColumnAt(basis, Column::D, Age(x + n))) /
                                        ValueOrRaise(ColumnAt(basis, Column::D, Age(x))) * a(basis, Age(x + n));
                const double whole = a(basis, Age(x));
                // Each side adds up to a hundred terms, and their roundings
                // add up to a few ulps on each.
                const double split = UlpsApart(temporary + deferred, whole, whole);
                EXPECT_LE(split, 16.0);
                worstSplit = std::max(worstSplit, split);

                // Endowment insurance is the term insurance and the pure
                // endowment, added exactly as the endowment adds them.
                const ValuationAge valuation{x, double(x)};
                const double endowment =
                    ValueOrRaise(EndowmentInsurance(basis, Age(x), Age(x + n - 1), Age(x + n), valuation));
                const double term = ValueOrRaise(TermInsurance(basis, Age(x), Age(x + n - 1)));
                const double pure = ValueOrRaise(PureEndowment(basis, Age(x + n), valuation));
                EXPECT_EQ(Bits(endowment), Bits(term + pure));
            }
        }
    }
    // The worst cases, for the record of the run.
    std::cout << "worst |A + d·a − 1|: " << worstWholeLife << " ulp of 1; worst split of a(x): " << worstSplit
              << " ulp of a(x)\n";
}

TEST(Basis, AtNoInterestInsuresWithCertaintyAndPaysTheExpectationOfLife)
{
    double worstInsurance = 0.0;
    double worstAnnuity = 0.0;
    for (const NamedBasis &named : SeveralBases()) {
        const Basis &basis = *named.basis;
        if (basis.InterestFactor() != 1.0)
            continue;
        const LifeTable &lx = basis.Table();
        for (int x = lx.FirstAge(); x <= basis.Omega(); ++x) {
            SCOPED_TRACE(named.name + ", age " + std::to_string(x));
            // Everyone dies, and undiscounted the benefit is worth 1.
            const double insurance = UlpsApart(A(basis, Age(x)), 1.0, 1.0);
            EXPECT_LE(insurance, 4.0);
            worstInsurance = std::max(worstInsurance, insurance);
            // The curtate expectation of life: the years lived in full after x.
            double livesAfter = 0.0;
            for (int k = x + 1; k <= basis.Omega(); ++k)
                livesAfter += lx.At(k);
            const double expectation = livesAfter / lx.At(x);
            // Two sums of up to a hundred terms in different groupings.
            const double annuity = UlpsApart(a(basis, Age(x)), 1.0 + expectation, 1.0 + expectation);
            EXPECT_LE(annuity, 8.0);
            worstAnnuity = std::max(worstAnnuity, annuity);
        }
    }
    std::cout << "at i = 0, worst |A − 1|: " << worstInsurance << " ulp of 1; worst |a − 1 − e|: " << worstAnnuity
              << " ulp of a\n";
}

TEST(Basis, ChangesNoLivesAndNoRateOfMortalityWithTheRate)
{
    const auto &bases = SeveralBases();
    for (const NamedBasis &one : bases) {
        for (const NamedBasis &other : bases) {
            const Basis &b1 = *one.basis;
            const Basis &b2 = *other.basis;
            if (b1.Table().Name() != b2.Table().Name())
                continue;
            SCOPED_TRACE(one.name + " and " + other.name);
            for (int x = b1.Table().FirstAge(); x <= b1.Omega() + 1; ++x) {
                EXPECT_EQ(Bits(b1.Table().At(x)), Bits(b2.Table().At(x)));
                const Outcome q1 = OutcomeOf(ColumnAt(b1, Column::q, Age(x)));
                const Outcome q2 = OutcomeOf(ColumnAt(b2, Column::q, Age(x)));
                EXPECT_EQ(q1.value, q2.value);
                EXPECT_EQ(q1.error, q2.error);
                // The discounted columns do change, except at the first age of
                // a table from 0, where nothing is discounted yet.
                if (b1.InterestFactor() != b2.InterestFactor() && x > 0 && x <= b1.Omega()) {
                    EXPECT_NE(ValueOrRaise(ColumnAt(b1, Column::D, Age(x))), ValueOrRaise(ColumnAt(b2, Column::D, Age(x))));
                }
            }
        }
    }
}

TEST(Basis, SetsTheAgeLimitsByItsTable)
{
    // What a column or value gives just outside a table, from its first age
    // a and its ω: 0 where a sum makes no pass or there are no lives, else
    // an error number.
    constexpr std::int32_t kZero = 0;
    constexpr std::int32_t kSub = ErrorNumber::SubscriptOutOfRange;
    constexpr std::int32_t kOvf = ErrorNumber::Overflow;
    struct Edge {
        const char *where;
        bool fromFirstAge; // the age is a + offset, else ω + offset
        int offset;
        std::array<std::int32_t, 7> columns; // q, D, N, S, C, M, R
        std::int32_t annuity;                // a(x)
    };
    constexpr Edge kEdges[] = {
        {"below the first age", true, -1, {kSub, kSub, kSub, kSub, kSub, kSub, kSub}, kSub},
        // The age after ω has no lives: 0 / 0 for a(x).
        {"after omega", false, 1, {kSub, kZero, kZero, kZero, kSub, kZero, kZero}, kOvf},
        {"two after omega", false, 2, {kSub, kSub, kZero, kZero, kSub, kZero, kZero}, kSub},
    };
    for (const NamedBasis &named : SeveralBases()) {
        const Basis &basis = *named.basis;
        for (const Edge &edge : kEdges) {
            const int x = (edge.fromFirstAge ? basis.Table().FirstAge() : basis.Omega()) + edge.offset;
            SCOPED_TRACE(named.name + ", " + edge.where + ", age " + std::to_string(x));
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                const Outcome outcome = OutcomeOf(ColumnAt(basis, kColumns[c], Age(x)));
                if (edge.columns[c] == kZero) {
                    EXPECT_EQ(outcome.value, 0.0) << "column " << c;
                } else {
                    EXPECT_EQ(outcome.error, edge.columns[c]) << "column " << c;
                }
            }
            EXPECT_EQ(OutcomeOf([&] { return a(basis, Age(x)); }).error, edge.annuity);
        }
        // At ω the whole-life annuity is the single payment that is also its
        // divisor.
        EXPECT_EQ(a(basis, basis.Omega()), 1.0) << named.name;
    }
}

TEST(DefaultBasis, IsTheBuiltInTableAtTheDefaultRateMadeOnce)
{
    const Basis &basis = *DefaultBasis();
    EXPECT_EQ(&basis, DefaultBasis().get());
    EXPECT_TRUE(basis.IsDefault());
    EXPECT_TRUE(basis.Table().HoldsBuiltinTable());
    EXPECT_EQ(basis.Table().Name(), u"PM 60/64");
    EXPECT_EQ(basis.Table().FirstAge(), 0);
    EXPECT_EQ(basis.Omega(), OMEGA);
    EXPECT_EQ(basis.Rate().percent, kDefaultRatePercent);
    EXPECT_EQ(Bits(basis.InterestFactor()), Bits(1.0425));
    // Today's calls with a table alone read the very columns of this basis.
    EXPECT_EQ(&FormedColumns::OfBuiltinTable(), &basis.Columns());

    // The same table at another rate, or the default rate on another table,
    // is another basis.
    const Basis other(basis.Table(), test::RateOf(3.0));
    EXPECT_FALSE(other.IsDefault());
    EXPECT_FALSE(Basis(test::ShortTable(), kDefaultRate).IsDefault());
}

TEST(LegacyCalls, ReadAnyOtherTableAtTheDefaultRate)
{
    // A table changed after loading is read afresh at 4.25 %.
    LifeTable changed = DefaultBasis()->Table();
    changed.Store(50, 1000.0);
    const Basis onItsOwn(changed, kDefaultRate);
    for (const Column column : kColumns) {
        for (const int x : {0, 49, 50, 106}) {
            SCOPED_TRACE("column " + std::to_string(int(column)) + ", age " + std::to_string(x));
            EXPECT_EQ(Bits(ColumnAt(changed, column, Age(x))),
                      Bits(ValueOrRaise(FreshColumn(onItsOwn, column, Age(x)))));
        }
    }
    EXPECT_EQ(Bits(AnnuityValue(changed, 30, 30, OMEGA)), Bits(ValueOrRaise(AnnuityValue(onItsOwn, 30, 30, OMEGA))));
    EXPECT_NE(AnnuityValue(changed, 30, 30, OMEGA), ValueOrRaise(AnnuityValue(*DefaultBasis(), 30, 30, OMEGA)));
}

} // namespace
} // namespace dalvino
