/*
 * Drives a Calculator through whole requests and checks what comes back and what reaches the log.
 * A request first has its constants rebuilt from its rows, and a repeated name ends it there; then
 * the expression is logged, evaluated, and the result logged as shown. Round mode and log sink
 * belong to the calculator and last from one request to the next, while marks and constant rows
 * come with each request.
 */
#include "calculator/calculator.h"
#include "support/memorylog.h"
#include "support/evalharness.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::RequestFor;
using Records = std::vector<std::pair<QString, QString>>;

// GoogleTest builds a new fixture for each test, so round mode, sink and constants never carry
// over between tests. The log receives nothing until a test passes its address to setLogSink.
class CalculatorTest : public ::testing::Test {
protected:
    Calculator calculator;
    test::MemoryLog log;
};

TEST_F(CalculatorTest, ShowsTheValueOrTheDescription)
{
    const CalculationOutcome done = calculator.Calculate(RequestFor(u"1000*D(13)/D(10)"_s));
    EXPECT_FALSE(done.failed);
    EXPECT_EQ(done.resultText, u"881,569240939108"_s);
    EXPECT_TRUE(done.errorDescription.empty());

    const CalculationOutcome failed = calculator.Calculate(RequestFor(u"1/0"_s));
    EXPECT_TRUE(failed.failed);
    EXPECT_TRUE(failed.resultText.empty());
    EXPECT_EQ(failed.errorDescription, u"Διαίρεση με το μηδέν"_s);
}

TEST_F(CalculatorTest, LogsTheExpressionBeforeAndTheResultAfterEvaluation)
{
    calculator.setLogSink(&log);
    EXPECT_TRUE(calculator.LogOpen());
    calculator.Calculate(RequestFor(u"2+3"_s));
    // A failure writes no result record, so this request adds one record where the others add two:
    // 2 + 1 + 2 + 2 = 7.
    calculator.Calculate(RequestFor(u"1/0"_s));
    // The log keeps the text as typed, spaces included, although they do not affect the result.
    calculator.Calculate(RequestFor(u" 2 + 3 "_s));
    // An empty expression is no error: it is logged as empty text and evaluates to 0.
    calculator.Calculate(RequestFor(QString()));
    EXPECT_EQ(log.records, (Records{
                               {u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u"2+3"_s},
                               {u"ΑΠΟΤΕΛΕΣΜΑ ="_s, u"5"_s},
                               {u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u"1/0"_s},
                               {u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u" 2 + 3 "_s},
                               {u"ΑΠΟΤΕΛΕΣΜΑ ="_s, u"5"_s},
                               {u"ΠΑΡΑΣΤΑΣΗΣ ="_s, QString()},
                               {u"ΑΠΟΤΕΛΕΣΜΑ ="_s, u"0"_s},
                           }));

    // A null sink closes the log; the next request still runs but leaves the seven records as they
    // are.
    calculator.setLogSink(nullptr);
    EXPECT_FALSE(calculator.LogOpen());
    calculator.Calculate(RequestFor(u"7"_s));
    EXPECT_EQ(log.records.size(), 7u);
}

TEST_F(CalculatorTest, RoundsTheShownAndLoggedResultInThreeDecimalMode)
{
    calculator.setLogSink(&log);
    EXPECT_EQ(calculator.Calculate(RequestFor(u"2/3"_s)).resultText, u"0,666666666666667"_s);
    calculator.setRoundMode(RoundMode::ThreeDecimals);
    EXPECT_EQ(calculator.Calculate(RequestFor(u"2/3"_s)).resultText, u"0,667"_s);
    EXPECT_EQ(log.records.back().second, u"0,667"_s);
    // 0,0125 lies halfway between 0,012 and 0,013; the even last digit is expected, not the larger
    // value.
    EXPECT_EQ(calculator.Calculate(RequestFor(u"0,0125"_s)).resultText, u"0,012"_s);
    EXPECT_EQ(calculator.Calculate(RequestFor(u"10^300"_s)).resultText, u"1E+300"_s);
    calculator.setRoundMode(RoundMode::Full);
    EXPECT_EQ(calculator.Calculate(RequestFor(u"q(0)"_s)).resultText, u"24,28"_s);
}

TEST_F(CalculatorTest, FollowsTheRegionalMarks)
{
    const RegionalMarks english = RegionalMarks::English();
    EXPECT_EQ(calculator.Calculate(RequestFor(u"10*1.1"_s, {}, english)).resultText, u"11"_s);
    EXPECT_EQ(calculator.Calculate(RequestFor(u"1/4"_s, {{u"h"_s, u"0.5"_s}}, english)).resultText, u"0.25"_s);
    EXPECT_EQ(calculator.Calculate(RequestFor(u"h*3"_s, {{u"h"_s, u"0.5"_s}}, english)).resultText, u"1.5"_s);
    // Without marks given, the comma is the decimal mark and the point is passed over, so 1.1
    // reads as 11 and the product is 110.
    EXPECT_EQ(calculator.Calculate(RequestFor(u"10*1.1"_s)).resultText, u"110"_s);
    // The values in the rows are read with the same marks as the expression.
    EXPECT_EQ(calculator.Calculate(RequestFor(u"h*3"_s, {{u"h"_s, u"0,5"_s}})).resultText, u"1,5"_s);
}

TEST_F(CalculatorTest, ReadsAShownResultBackInTheNextExpression)
{
    const RegionalMarks english = RegionalMarks::English();
    const QString shown = ToQString(calculator.Calculate(RequestFor(u"Ax1n(30:10)"_s, {}, english)).resultText);
    // Fatal, because the next expression is built from this text. Its exponent must be read as
    // part of the number, not as a name followed by minus 2.
    ASSERT_EQ(shown, u"2.01582043986464E-02"_s);
    EXPECT_EQ(calculator.Calculate(RequestFor(shown + u"*1000"_s, {}, english)).resultText, u"20.1582043986464"_s);

    EXPECT_EQ(calculator.Calculate(RequestFor(u"2,01582043986464E-02*1000"_s)).resultText, u"20,1582043986464"_s);
    // A row named like the literal up to its letter is what the text means.
    EXPECT_EQ(calculator.Calculate(RequestFor(u"12E-2"_s, {{u"12e"_s, u"5"_s}})).resultText, u"3"_s);
    // Without the row the same text is one number, 0,12; with it, 12E matched 12e regardless of
    // case and gave 5 - 2 = 3.
    EXPECT_EQ(calculator.Calculate(RequestFor(u"12E-2"_s)).resultText, u"0,12"_s);
}

TEST_F(CalculatorTest, RebuildsTheConstantsFromTrimmedRowsAtEveryRequest)
{
    EXPECT_EQ(calculator.Calculate(RequestFor(u"x*3"_s, {{u" x "_s, u" 2 "_s}})).resultText, u"6"_s);
    // Rows with an empty half, or only spaces, are passed over silently.
    const CalculationOutcome skipped = calculator.Calculate(
        RequestFor(u"x*3"_s, {{u" "_s, u"5"_s}, {u"x"_s, u""_s}, {u""_s, u"4"_s}, {u"a b"_s, u"1"_s}}));
    EXPECT_EQ(skipped.errorDescription, u"Σφάλμα στον υπολογισμό της 'x' ως σταθεράς."_s);
    // The x of the first request is gone and the three incomplete rows were dropped, which leaves
    // the name whose space is inside.
    ASSERT_EQ(calculator.constants().size(), 1u);
    EXPECT_EQ(calculator.constants().entries().front().name, u"a b"_s);
    // Tabs are not trimmed, so this name is never matched.
    EXPECT_TRUE(calculator.Calculate(RequestFor(u"t"_s, {{u"t\t"_s, u"1"_s}})).failed);
}

TEST_F(CalculatorTest, RefusesANameGivenTwiceBeforeLoggingAnything)
{
    calculator.setLogSink(&log);
    struct Case {
        std::initializer_list<std::pair<QString, QString>> rows;
        QString description;
    };
    // The message gives the name as written in the later row, trimmed. Rows are taken in order: B
    // in the third row repeats b before A in the fourth repeats a. The last case needs a
    // comparison that treats final ς and Σ as the same letter.
    const Case cases[] = {
        {{{u"x"_s, u"1"_s}, {u" X "_s, u"2"_s}}, u"Η σταθερά 'X' ορίζεται δύο φορές"_s},
        {{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"B"_s, u"3"_s}, {u"A"_s, u"4"_s}}, u"Η σταθερά 'B' ορίζεται δύο φορές"_s},
        {{{u"σας"_s, u"1"_s}, {u"ΣΑΣ"_s, u"2"_s}}, u"Η σταθερά 'ΣΑΣ' ορίζεται δύο φορές"_s},
    };
    for (const Case &c : cases) {
        const CalculationOutcome outcome = calculator.Calculate(RequestFor(u"1"_s, c.rows));
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.errorDescription, c.description);
    }
    // Not even the expressions were logged, so the check for repeats must come before the first
    // write.
    EXPECT_TRUE(log.records.empty());
    // A repeated name whose value is empty is no constant, so no repeat.
    EXPECT_FALSE(calculator.Calculate(RequestFor(u"x"_s, {{u"x"_s, u"1"_s}, {u"x"_s, u" "_s}})).failed);
}

TEST_F(CalculatorTest, ReportsALogThatCannotBeWritten)
{
    calculator.setLogSink(&log);
    // The first record is the expression; when it cannot be written, the request ends without a
    // result.
    log.failFromRecord = 1;
    const CalculationOutcome before = calculator.Calculate(RequestFor(u"2+3"_s));
    EXPECT_TRUE(before.failed);
    EXPECT_EQ(before.errorDescription, u"cannot write"_s);
    EXPECT_TRUE(before.resultText.empty());

    // Now the expression is written as record 1 and the result, record 2, fails. The refused write
    // of the previous request left no record, so the count still starts at 1.
    log.failFromRecord = 2;
    const CalculationOutcome after = calculator.Calculate(RequestFor(u"2+3"_s));
    EXPECT_TRUE(after.failed);
    EXPECT_EQ(after.errorDescription, u"cannot write"_s);
    EXPECT_EQ(after.resultText, u"5"_s); // the result stays on display
    EXPECT_EQ(log.records, (Records{{u"ΠΑΡΑΣΤΑΣΗΣ ="_s, u"2+3"_s}}));
}

} // namespace
} // namespace dalvino
