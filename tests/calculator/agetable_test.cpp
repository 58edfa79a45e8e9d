/*
 * Checks TabulateOverAges, which evaluates one request at each age of a range with x bound to that
 * age, and AgeRangeProblem, which says why a range is refused. ShownRows reduces the rows to age,
 * result text and failure text, so a whole table is compared at once. The last test sets a bound
 * value on a Calculator request directly, to show that it takes precedence over a constant of the
 * same name.
 */
#include "calculator/agetable.h"
#include "support/evalharness.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::RequestFor;

struct Shown {
    int age;
    QString result;
    QString failure;
    bool operator==(const Shown &) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when two tables differ;
// without it the rows would print as raw bytes.
void PrintTo(const Shown &row, std::ostream *os)
{
    *os << row.age << ": \"" << row.result.toStdString() << "\" \"" << row.failure.toStdString()
        << '"';
}

std::vector<Shown> ShownRows(const std::vector<AgeRow> &rows)
{
    std::vector<Shown> shown;
    for (const AgeRow &row : rows)
        shown.push_back({row.age, ToQString(row.outcome.resultText), ToQString(row.outcome.errorDescription)});
    return shown;
}

TEST(AgeTableTest, EvaluatesTheExpressionAtEveryAgeOfTheRange)
{
    // The range reads first age, last age, step: 28 to 32 by 2 gives 28, 30 and 32, both ends
    // included.
    const auto rows = TabulateOverAges(RequestFor(u"a(x:10)"_s), {28, 32, 2}, RoundMode::Full);
    EXPECT_EQ(ShownRows(rows), (std::vector<Shown>{
                          {28, u"8,28374617944999"_s, {}},
                          {30, u"8,27430313172703"_s, {}},
                          {32, u"8,26191979638567"_s, {}},
                      }));
    EXPECT_DOUBLE_EQ(rows[1].outcome.value, 8.27430313172703);
}

TEST(AgeTableTest, AFailingAgeCarriesItsDescriptionAndTheOthersTheirValues)
{
    // Age 107 is the one after the last and gives 0 without failing. Only 108 lies outside the
    // table, and its failure leaves the earlier rows intact.
    const auto rows = TabulateOverAges(RequestFor(u"l(x)"_s), {105, 108, 1}, RoundMode::Full);
    EXPECT_EQ(ShownRows(rows), (std::vector<Shown>{
                          {105, u"0,04"_s, {}},
                          {106, u"0,01"_s, {}},
                          {107, u"0"_s, {}},
                          {108, {}, u"Δείκτης εκτός ορίων"_s},
                      }));
    EXPECT_TRUE(rows.back().outcome.failed);
}

TEST(AgeTableTest, ARowNamedXGivesWayAndTheOtherRowsApply)
{
    // The names match without regard to case. Had the row X = 100 applied, each age would show 250
    // instead of 2,5, 5 and 7,5.
    const auto rows = TabulateOverAges(RequestFor(u"x*k"_s, {{u"X"_s, u"100"_s}, {u"k"_s, u"2,5"_s}}), {1, 3, 1}, RoundMode::Full);
    EXPECT_EQ(ShownRows(rows), (std::vector<Shown>{
                          {1, u"2,5"_s, {}},
                          {2, u"5"_s, {}},
                          {3, u"7,5"_s, {}},
                      }));
}

TEST(AgeTableTest, RoundsAndMarksAsTheWindowWould)
{
    const auto rows = TabulateOverAges(RequestFor(u"a(x:10)"_s, {}, RegionalMarks::English()), {30, 30, 1},
                                       RoundMode::ThreeDecimals);
    EXPECT_EQ(ShownRows(rows), (std::vector<Shown>{{30, u"8.274"_s, {}}}));
}

TEST(AgeTableTest, RefusesARangeItCannotTabulate)
{
    // Ages 0 to 10000 by 1 make 10001 rows, one too many. Ages 0 to 40000 by 5 make only 8001, so
    // that range fails on its ages alone.
    const struct {
        AgeRange range;
        QString problem;
    } cases[] = {
        {{0, 10, 0}, u"Το βήμα πρέπει να είναι θετικός ακέραιος"_s},
        {{10, 0, 1}, u"Η αρχική ηλικία υπερβαίνει την τελική"_s},
        {{0, 10000, 1}, u"Ο πίνακας δεν μπορεί να έχει πάνω από 10000 γραμμές"_s},
        {{0, 40000, 5}, u"Οι ηλικίες πρέπει να είναι ακέραιοι από -32768 έως 32767"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem.toStdString());
        EXPECT_EQ(AgeRangeProblem(c.range), ToStdString(c.problem));
        EXPECT_TRUE(TabulateOverAges(RequestFor(u"x"_s), c.range, RoundMode::Full).empty());
    }
    EXPECT_EQ(AgeRangeProblem({0, 9999, 1}), std::nullopt);
    // The whole 16-bit range by 7 makes 65535 / 7 + 1 = 9363 rows, within the limit.
    EXPECT_EQ(AgeRangeProblem({-32768, 32767, 7}), std::nullopt);
}

TEST(AgeTableTest, ABoundValueWinsOverARowOfTheSameNameInOneRequest)
{
    Calculator calculator;
    CalculationRequest request = RequestFor(u"x+y"_s, {{u"x"_s, u"1"_s}, {u"y"_s, u"2"_s}});
    EXPECT_EQ(calculator.Calculate(request).resultText, u"3"_s);
    // Only x is overridden: y keeps its row, so the sum is 40 + 2.
    request.bound = BoundValue{u"x", u"40"};
    EXPECT_EQ(calculator.Calculate(request).resultText, u"42"_s);
}

} // namespace
} // namespace dalvino
