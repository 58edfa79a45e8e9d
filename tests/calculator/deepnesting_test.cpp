/*
 * Checks that very deep and very long expressions are evaluated, or refused with the right
 * message, without using up a small thread stack. Each case runs in a new Calculator on its own
 * thread, and its result or error text is compared with the expected one. The shapes reach up to
 * 32766 characters, the longest accepted; one more gives the overflow message.
 */
#include "calculator/calculator.h"
#include "support/evalharness.h"

#include <QThread>

#include <gtest/gtest.h>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;

// Runs one request on a thread with a 256 KiB stack, smaller than any
// desktop program's window thread has.
CalculationOutcome CalculateOnSmallStack(const QString &expression)
{
    CalculationOutcome outcome;
    // The lambda writes to the caller's outcome by reference, so the caller must not read it or
    // return before the thread ends.
    QThread *thread = QThread::create([&] {
        Calculator calculator;
        CalculationRequest request;
        request.expressionText = ToStdString(expression);
        request.marks = RegionalMarks::Greek();
        outcome = calculator.Calculate(request);
    });
    // Must be set before start() to take effect. 262144 bytes over 16382 nested parentheses is
    // about 16 bytes a level, too little for a native call per level.
    thread->setStackSize(256 * 1024);
    thread->start();
    // After this the outcome is complete and the thread may be deleted; a QThread must not be
    // destroyed while it runs.
    thread->wait();
    delete thread;
    return outcome;
}

QString Repeated(const QString &piece, int count)
{
    return piece.repeated(count);
}

TEST(DeepNesting, EvaluatesEveryShapeUpToTheLengthLimit)
{
    struct Case {
        const char *what;
        QString expression;
        QString shown;
    };
    // Multiplying by 0 at each level keeps the argument 0, so l(0*l(0*...)) is l(0) = 10000 at any
    // depth, and the short forms expect the same values as the deep ones. An odd number of signs,
    // 32765, gives -1. In the last case 2 * 16383 + 1 = 32767 characters is one over the limit.
    const Case cases[] = {
        {"16382 nested parentheses", Repeated(u"("_s, 16382) + u"1"_s + Repeated(u")"_s, 16382), u"1"_s},
        {"a chain of 16383 additions", u"1"_s + Repeated(u"+1"_s, 16382), u"16383"_s},
        {"32765 signs", Repeated(u"-"_s, 32765) + u"1"_s, u"-1"_s},
        {"short nested parentheses", Repeated(u"("_s, 99) + u"1"_s + Repeated(u")"_s, 99), u"1"_s},
        {"short nested arguments", Repeated(u"l(0*"_s, 39) + u"0"_s + Repeated(u")"_s, 39), u"10000"_s},
        {"short nested insurances", Repeated(u"ax(0*"_s, 33) + u"0"_s + Repeated(u")"_s, 33), u"9,53605956483089E-02"_s},
        {"nested calls", Repeated(u"sin("_s, 6000) + u"0"_s + Repeated(u")"_s, 6000), u"0"_s},
        {"nested integer arguments", Repeated(u"l(0*"_s, 6553) + u"0"_s + Repeated(u")"_s, 6553), u"10000"_s},
        {"nested annuities", Repeated(u"a(0*"_s, 6553) + u"0"_s + Repeated(u")"_s, 6553), u"22,1902724479209"_s},
        {"nested insurances", Repeated(u"ax(0*"_s, 5460) + u"0"_s + Repeated(u")"_s, 5460), u"9,53605956483089E-02"_s},
        {"nested argument lists", Repeated(u"axn(0:0*"_s, 3640) + u"0"_s + Repeated(u")"_s, 3640), u"1"_s},
        {"an unknown name in 10921 nested annuities", Repeated(u"a("_s, 10921) + u"x"_s + Repeated(u")"_s, 10921),
         u"Σφάλμα στον υπολογισμό της 'x' ως σταθεράς."_s},
        {"a missing parenthesis at depth 16000", Repeated(u"("_s, 16000) + u"1"_s,
         u"Απουσία ) σε '"_s + Repeated(u"("_s, 16000) + u"1'"_s},
        {"a surplus parenthesis at depth 16000", Repeated(u"("_s, 16000) + u"1"_s + Repeated(u")"_s, 16001),
         u"Πολλές ) σε '"_s + Repeated(u"("_s, 16000) + u"1"_s + Repeated(u")"_s, 16001) + u"'"_s},
        {"one character too many", Repeated(u"("_s, 16383) + u"1"_s + Repeated(u")"_s, 16383),
         u"Υπερχείλιση"_s},
    };
    for (const Case &c : cases) {
        // Traces the label, as the expression itself can run to thousands of characters.
        SCOPED_TRACE(c.what);
        const CalculationOutcome outcome = CalculateOnSmallStack(c.expression);
        EXPECT_EQ(outcome.failed ? outcome.errorDescription : outcome.resultText, c.shown);
    }
}

} // namespace
} // namespace dalvino
