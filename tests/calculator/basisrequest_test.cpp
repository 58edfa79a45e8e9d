/*
 * Checks how a basis, a life table paired with an interest rate, travels with a request. BasisOf
 * joins the two, the request carries the result into Calculate, and the log names it ahead of the
 * expression unless it is the default. Other tests cover its text form, the reading of a typed
 * percentage, and tabulating an expression over a table's ages, where each row must match a single
 * calculation.
 */
#include "calculator/agetable.h"
#include "calculator/basistext.h"
#include "calculator/calculator.h"
#include "actuarial/lifetablefile.h"
#include "actuarial/messages.h"
#include "support/memorylog.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::RequestFor;
using Records = std::vector<std::pair<QString, QString>>;

InterestRate Rate(double percent)
{
    // The rate is dereferenced unchecked, so percent must be one that RateFromPercent accepts.
    return *RateFromPercent(percent).rate;
}

TEST(BasisOfRequest, TheDefaultStaysUnnamedInTheLogAnotherIsNamedFirst)
{
    Calculator calculator;
    test::MemoryLog log;
    calculator.setLogSink(&log);
    calculator.Calculate(RequestFor(u"a(30)"_s));
    // The built-in table at 4.25 %, chosen, is the default itself.
    CalculationRequest chosenDefault = RequestFor(u"2+3"_s);
    chosenDefault.basis = BasisOf(DefaultBasis()->Table(), Rate(4.25));
    calculator.Calculate(chosenDefault);
    // Two requests give an expression and a result record each, 2 * 2 = 4; a basis record for
    // either would raise the count.
    ASSERT_EQ(log.records.size(), 4u);
    EXPECT_EQ(log.records[0].first, u"ΠΑΡΑΣΤΑΣΗΣ ="_s);
    EXPECT_EQ(log.records[2], std::pair(u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u"2+3"_s));

    log.records.clear();
    // 1/0 leaves no result record, yet its basis is named all the same: this request logs two
    // records and 2+3 after it three.
    CalculationRequest atThree = RequestFor(u"1/0"_s);
    atThree.basis = BasisOf(DefaultBasis()->Table(), Rate(3));
    calculator.Calculate(atThree);
    // The basis stays in the reused request and is logged again, though it has not changed.
    atThree.expressionText = u"2+3";
    calculator.Calculate(atThree);
    EXPECT_EQ(log.records, (Records{
                               {u"ΒΑΣΗ ="_s, u"3 %, PM 60/64"_s},
                               {u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u"1/0"_s},
                               {u"ΒΑΣΗ ="_s, u"3 %, PM 60/64"_s},
                               {u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u"2+3"_s},
                               {u"ΑΠΟΤΕΛΕΣΜΑ ="_s, u"5"_s},
                           }));
}

TEST(BasisOfRequest, NamesTheRateInTheRegionalMarksAndTheTableByItsName)
{
    const auto table = ReadLifeTableFile("0;100\n1;60\n", u"μικρός");
    ASSERT_TRUE(table.table);
    const auto basis = BasisOf(*table.table, Rate(-0.5));
    EXPECT_FALSE(basis->IsDefault());
    EXPECT_EQ(BasisText(*basis, RegionalMarks::Greek()), u"-0,5 %, μικρός");
    EXPECT_EQ(BasisText(*basis, RegionalMarks::English()), u"-0.5 %, μικρός");
    // The default's own table and rate, joined again, give a basis equal to the default.
    EXPECT_EQ(DefaultBasis(), BasisOf(DefaultBasis()->Table(), Rate(4.25)));
}

TEST(RateFromText, ReadsAPercentageInTheRegionalMarks)
{
    struct Case {
        const char16_t *text;
        RegionalMarks marks;
        std::optional<double> percent;
    };
    // 100 is still accepted and 100,01 is not, while -100 itself is already refused. One percent
    // sign with spaces around it may follow the number, two may not.
    const Case cases[] = {
        {u"3", RegionalMarks::Greek(), 3.0},
        {u"4,25", RegionalMarks::Greek(), 4.25},
        {u"4.25", RegionalMarks::English(), 4.25},
        {u" 6 % ", RegionalMarks::Greek(), 6.0},
        {u"0", RegionalMarks::Greek(), 0.0},
        {u"-0", RegionalMarks::Greek(), 0.0},
        {u"-0,5", RegionalMarks::Greek(), -0.5},
        {u"100", RegionalMarks::Greek(), 100.0},
        {u"-100", RegionalMarks::Greek(), std::nullopt},
        {u"100,01", RegionalMarks::Greek(), std::nullopt},
        {u"", RegionalMarks::Greek(), std::nullopt},
        {u"%", RegionalMarks::Greek(), std::nullopt},
        {u"τρία", RegionalMarks::Greek(), std::nullopt},
        {u"3 %%", RegionalMarks::Greek(), std::nullopt},
        {u"1E+400", RegionalMarks::Greek(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const RateReading reading = RateFromText(c.text, c.marks);
        if (!c.percent) {
            EXPECT_FALSE(reading.rate);
            EXPECT_EQ(reading.refusal, messages::kRateOutOfRange);
            continue;
        }
        ASSERT_TRUE(reading.rate);
        EXPECT_EQ(reading.rate->percent, *c.percent);
        // -0.0 == 0.0 holds, so the comparison above cannot tell them apart; the sign bit can.
        if (*c.percent == 0.0)
            EXPECT_FALSE(std::signbit(reading.rate->percent)); // "-0" shows as "0"
        EXPECT_EQ(reading.rate->factor, FactorOfPercent(*c.percent));
    }
}

TEST(BasisOfRequest, TablesOverTheAgesRunOnTheRequestsBasis)
{
    const auto table = ReadLifeTableFile("40;1000\n41;900\n42;500\n", u"t");
    const auto basis = BasisOf(*table.table, Rate(6));
    const AgeRange ages = AgesWithLives(*basis);
    EXPECT_EQ(ages.from, 40);
    EXPECT_EQ(ages.to, 42);
    EXPECT_EQ(AgesWithLives(*DefaultBasis()).to, DefaultBasis()->Omega());

    CalculationRequest request = RequestFor(u"a(x)"_s);
    request.basis = basis;
    const std::vector<AgeRow> rows = TabulateOverAges(request, ages, RoundMode::Full);
    // Fatal, since rows.back() below needs a row.
    ASSERT_EQ(rows.size(), 3u);
    // Its initial round mode shows full digits, as RoundMode::Full does for the rows, so the texts
    // can be compared.
    Calculator calculator;
    for (const AgeRow &row : rows) {
        CalculationRequest one = request;
        // Spells the age from its two digits, 40 as '4' and '0'; this holds for ages 10 to 99.
        one.expressionText = u"a(" + std::u16string(1, char16_t(u'0' + row.age / 10)) + char16_t(u'0' + row.age % 10) + u")";
        EXPECT_EQ(row.outcome.resultText, calculator.Calculate(one).resultText);
        EXPECT_FALSE(row.outcome.failed);
    }
    // The last age: a(42) is the one payment at 42.
    EXPECT_EQ(rows.back().outcome.resultText, u"1");
}

} // namespace
} // namespace dalvino
