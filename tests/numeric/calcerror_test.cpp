// Every error number that a failed calculation can carry has its message:
// the fixed description of a standard kind, or the words that the program's
// own kinds build around the text that failed.

#include "calculator/calculator.h"
#include "numeric/calcerror.h"
#include "support/memorylog.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::RequestFor;

// For each number, a request that fails with it and what the user reads.
// Memory that cannot be had is shown by the address-space tests of the
// calculator; here its description alone.
struct Raising {
    QString expression;
    test::Rows rows;
    QString description;
};

const std::map<std::int32_t, Raising> &RaisingRequests()
{
    static const std::map<std::int32_t, Raising> requests = {
        {ErrorNumber::ErrExpression, {u"(1))"_s, {}, u"Πολλές ) σε '(1))'"_s}},
        {ErrorNumber::ErrMissingParen, {u"((1)"_s, {}, u"Απουσία ) σε '((1)'"_s}},
        {ErrorNumber::ErrConstantTwice, {u"k"_s, {{u"k"_s, u"1"_s}, {u"K"_s, u"2"_s}}, u"Η σταθερά 'K' ορίζεται δύο φορές"_s}},
        {ErrorNumber::ErrLogRecord, {u"1"_s, {}, u"cannot write"_s}},
        {ErrorNumber::Overflow, {u"10^400"_s, {}, u"Υπερχείλιση"_s}},
        {ErrorNumber::DivisionByZero, {u"1/0"_s, {}, u"Διαίρεση με το μηδέν"_s}},
        {ErrorNumber::SubscriptOutOfRange, {u"l(108)"_s, {}, u"Δείκτης εκτός ορίων"_s}},
        {ErrorNumber::TypeMismatch, {u"k"_s, {{u"k"_s, u"x"_s}}, u"Ασυμφωνία τύπων"_s}},
        {ErrorNumber::InvalidArgument, {u"log(0)"_s, {}, u"Μη έγκυρη κλήση διαδικασίας ή όρισμα"_s}},
    };
    return requests;
}

TEST(ErrorNumbers, EachHasARequestThatRaisesItWithItsMessage)
{
    for (const std::int32_t number : kErrorNumbers) {
        SCOPED_TRACE(number);
        const auto found = RaisingRequests().find(number);
        if (number == ErrorNumber::OutOfMemory) {
            EXPECT_EQ(StandardDescription(number), u"Ανεπαρκής μνήμη");
            continue;
        }
        ASSERT_NE(found, RaisingRequests().end()) << "a new error number needs a request here";
        Calculator calculator;
        test::MemoryLog log;
        if (number == ErrorNumber::ErrLogRecord) {
            log.failFromRecord = 1;
            calculator.setLogSink(&log);
        }
        const CalculationOutcome outcome =
            calculator.Calculate(RequestFor(found->second.expression, found->second.rows));
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.errorNumber, number);
        EXPECT_EQ(outcome.errorDescription, found->second.description);
    }
}

TEST(ErrorNumbers, OnlyTheStandardKindsHaveAFixedDescription)
{
    const std::int32_t own[] = {ErrorNumber::ErrExpression, ErrorNumber::ErrMissingParen,
                                ErrorNumber::ErrConstantTwice, ErrorNumber::ErrLogRecord};
    for (const std::int32_t number : kErrorNumbers) {
        SCOPED_TRACE(number);
        const bool isOwn = std::find(std::begin(own), std::end(own), number) != std::end(own);
        EXPECT_EQ(StandardDescription(number).empty(), isOwn);
        if (!isOwn) {
            EXPECT_EQ(StandardError(number).description, StandardDescription(number));
        }
    }
    EXPECT_TRUE(StandardDescription(0).empty());
}

} // namespace
} // namespace dalvino
