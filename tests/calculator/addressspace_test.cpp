#include "calculator/calculator.h"
#include "support/addressspacelimit.h"
#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::AddressSpaceInUse;

constexpr std::size_t kMiB = 1024 * 1024;

// The deepest texts of the longest length.
const QString kDeepestParentheses = u"("_s.repeated(16382) + u"1"_s + u")"_s.repeated(16382);
const QString kDeepestCalls = u"a(0*"_s.repeated(6553) + u"0"_s + u")"_s.repeated(6553);

QString Shown(Calculator &calculator, const QString &expression)
{
    CalculationRequest request;
    request.expressionText = ToStdString(expression);
    request.marks = RegionalMarks::Greek();
    const CalculationOutcome outcome = calculator.Calculate(request);
    return outcome.failed ? u"failed: "_s + ToQString(outcome.errorDescription) : ToQString(outcome.resultText);
}

class AddressSpace : public ::testing::Test {
protected:
    AddressSpace()
    {
        // The columns of the table are formed before any limit is set.
        Shown(calculator_, u"S(0)"_s);
    }

    // 512 MiB in all, or, where a sanitizer's shadow memory alone holds more
    // than that, 512 MiB beyond what the process holds.
    static std::size_t Limit512MiB()
    {
        return std::max<std::size_t>(512 * kMiB, AddressSpaceInUse() > 256 * kMiB ? AddressSpaceInUse() + 512 * kMiB : 0);
    }

    Calculator calculator_;
};

TEST_F(AddressSpace, Of512MiBEvaluatesTheDeepestTexts)
{
    // Only the children evaluate deep texts, so that the memory those take
    // is not already free in this process when the next test limits it.
    EXPECT_EQ(test::RunUnderAddressSpaceLimit(Limit512MiB(), [&] { return Shown(calculator_, kDeepestParentheses); }),
              u"1"_s);
    EXPECT_EQ(test::RunUnderAddressSpaceLimit(Limit512MiB(), [&] { return Shown(calculator_, kDeepestCalls); }),
              u"22,1902724479209"_s);
}

TEST_F(AddressSpace, TooSmallForTheTextFailsTheRequestAndLogsNoResult)
{
    struct Log : LogSink {
        std::optional<std::u16string> AppendRecord(std::u16string_view label, std::u16string_view) override
        {
            labels.append(AsQtView(label));
            return std::nullopt;
        }
        QString labels;
    };
    const auto outcome = test::RunUnderAddressSpaceLimit(AddressSpaceInUse() + kMiB, [&] {
        Log log;
        calculator_.setLogSink(&log);
        const QString shown = Shown(calculator_, kDeepestParentheses);
        return shown + u" | logged: "_s + log.labels;
    });
    EXPECT_EQ(outcome, u"failed: Ανεπαρκής μνήμη | logged: "_s + QString::fromUtf16(kExpressionLabel));
}

} // namespace
} // namespace dalvino
