// One calculator serves request after request, as in a batch or a table over
// the ages, keeping its working memory and the constants it built: every
// outcome is the one a new calculator gives for the same request alone.

#include "calculator/basistext.h"
#include "calculator/calculator.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dalvino {
namespace {

using test::RequestFor;
using test::Rows;

void ExpectSameOutcome(const CalculationOutcome &kept, const CalculationOutcome &fresh, std::size_t step)
{
    EXPECT_EQ(kept.resultText, fresh.resultText) << "request " << step;
    EXPECT_EQ(kept.failed, fresh.failed) << "request " << step;
    EXPECT_EQ(kept.errorDescription, fresh.errorDescription) << "request " << step;
    EXPECT_EQ(kept.errorNumber, fresh.errorNumber) << "request " << step;
    EXPECT_EQ(kept.failedPiece, fresh.failedPiece) << "request " << step;
    EXPECT_EQ(kept.value, fresh.value) << "request " << step;
}

CalculationRequest Bound(CalculationRequest request, const char16_t *name, const char16_t *value)
{
    request.bound = BoundValue{name, value};
    return request;
}

TEST(OneCalculatorForManyRequests, GivesWhatANewCalculatorGivesForEachRequest)
{
    const QString longSum = QStringLiteral("1") + QStringLiteral("+1").repeated(15000);
    const QString deep = QStringLiteral("(").repeated(10000) + QStringLiteral("k") + QStringLiteral(")").repeated(10000);
    const Rows kIsTwo = {{"k", "2"}};
    const std::vector<CalculationRequest> requests = {
        RequestFor("k*3", kIsTwo),
        // The same name with another value, then in another row.
        RequestFor("k*3", {{"k", "5"}}),
        RequestFor("k*3", {{"a", "1"}, {"K", "7"}}),
        // A value that reads differently with the other marks.
        RequestFor("k*3", {{"k", "1,5"}}),
        RequestFor("k*3", {{"k", "1,5"}}, RegionalMarks::English()),
        RequestFor("k*3", {{"k", "1,5"}}),
        // A value that is no number, then one that is.
        RequestFor("k+1", {{"k", "zz"}}),
        RequestFor("k+1", {{"k", "4"}}),
        // A name given twice, then once.
        RequestFor("k", {{"k", "1"}, {"K", "2"}}),
        RequestFor("k", {{"k", "1"}}),
        // A long text, a deep one that fails inside, then short ones again.
        RequestFor(longSum),
        RequestFor(deep, kIsTwo),
        RequestFor(deep),
        RequestFor("2 * (k + 1)", kIsTwo),
        RequestFor("a(30:10)"),
        RequestFor("Axn(x:10)/(1/0)"),
        // The age bound over a row of the same name, age after age.
        Bound(RequestFor("a(x:10)", {{"x", "7"}}), u"x", u"30"),
        Bound(RequestFor("a(x:10)", {{"x", "7"}}), u"x", u"31"),
        RequestFor("a(x:10)", {{"x", "7"}}),
        RequestFor("q(x)+D(x)*l(x)"),
        RequestFor("D(400)"),
        RequestFor("D(4,5)"),
        RequestFor("D(2)"),
    };
    for (const RoundMode mode : {RoundMode::Full, RoundMode::ThreeDecimals}) {
        Calculator kept;
        kept.setRoundMode(mode);
        for (std::size_t step = 0; step < requests.size(); ++step) {
            Calculator fresh;
            fresh.setRoundMode(mode);
            ExpectSameOutcome(kept.Calculate(requests[step]), fresh.Calculate(requests[step]), step);
        }
    }
}

TEST(OneCalculatorForManyRequests, GivesForAnotherExpressionWhatItsWholeRequestGives)
{
    const std::vector<QString> expressions = {"k*3", "K+1", "1,5*2", "1.5*2", "x", "a(x:10)+a(30:10)",
                                              "D(30)", "2/3", "1/0", "", "k(1)"};
    CalculationRequest atThreePercent = RequestFor("", {{"k", "2"}});
    atThreePercent.basis = BasisOf(DefaultBasis()->Table(), *RateFromPercent(3).rate);
    const std::vector<CalculationRequest> requests = {
        RequestFor("k", {{"k", "2"}}),
        RequestFor("k", {{"k", "1.5"}, {"k(1)", "4"}}, RegionalMarks::English()),
        RequestFor("k", {{"k", "1,5"}}),
        atThreePercent,
        Bound(RequestFor("k", {{"x", "7"}, {"K", "9"}}), u"x", u"30"),
        RequestFor("k", {{"k", "1"}, {"K", "2"}}), // a name given twice
        RequestFor("k"),
    };
    for (const RoundMode mode : {RoundMode::Full, RoundMode::ThreeDecimals}) {
        Calculator kept;
        kept.setRoundMode(mode);
        const auto expectAsWholeRequest = [&](const CalculationRequest &request, std::size_t step) {
            for (const QString &expression : expressions) {
                SCOPED_TRACE(expression.toStdString());
                CalculationRequest whole = request;
                whole.expressionText = expression.toStdU16String();
                Calculator fresh;
                fresh.setRoundMode(mode);
                ExpectSameOutcome(kept.CalculateAnother(whole.expressionText), fresh.Calculate(whole), step);
            }
        };
        // Before any request, as for a request of the expression alone.
        expectAsWholeRequest(CalculationRequest{}, 0);
        for (std::size_t step = 0; step < requests.size(); ++step) {
            kept.Calculate(requests[step]);
            expectAsWholeRequest(requests[step], step + 1);
        }
    }
}

} // namespace
} // namespace dalvino
