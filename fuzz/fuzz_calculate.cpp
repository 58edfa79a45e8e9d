// libFuzzer target: arbitrary texts through the calculation request, with the
// outcome checked against what a user may ever be shown. The input layout is
// that of fuzz/requestinput.h.

#include "calculator/calculator.h"
#include "fuzz/requestinput.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace dalvino;
using namespace dalvino::fuzzing;
using namespace Qt::Literals::StringLiterals;

constexpr qsizetype kLongestMarksCheckedText = 1000;

[[noreturn]] void Fail(const char *what, const Input &input, const CalculationOutcome &outcome,
                       const CalculationOutcome *other = nullptr)
{
    std::fprintf(stderr, "invariant broken: %s\n  expression (%lld code units): %s\n  result: %s\n  error: %s\n",
                 what, static_cast<long long>(input.request.expressionText.size()),
                 qPrintable(input.request.expressionText.left(300)), qPrintable(outcome.resultText),
                 qPrintable(outcome.errorDescription));
    if (other) {
        std::fprintf(stderr, "  the other time, result: %s\n  error: %s\n", qPrintable(other->resultText),
                     qPrintable(other->errorDescription.left(300)));
    }
    std::abort();
}

class RecordingLog : public LogSink {
public:
    std::optional<QString> AppendRecord(const QString &label, const QString &text) override
    {
        records.emplace_back(label, text);
        return std::nullopt;
    }
    std::vector<std::pair<QString, QString>> records;
};

// The number of significant digits of a result text: those from the first
// nonzero digit of the mantissa to its last nonzero one.
int SignificantDigits(const QString &text)
{
    QString mantissa = text;
    const qsizetype e = mantissa.indexOf(u'E');
    if (e >= 0)
        mantissa.truncate(e);
    qsizetype first = -1;
    qsizetype last = -1;
    int digits = 0;
    for (qsizetype i = 0; i < mantissa.size(); ++i) {
        if (!mantissa[i].isDigit())
            continue;
        if (mantissa[i] != u'0') {
            if (first < 0)
                first = digits;
            last = digits;
        }
        ++digits;
    }
    return first < 0 ? 0 : int(last - first + 1);
}

void CheckResult(const Input &input, const CalculationOutcome &outcome)
{
    const QString &text = outcome.resultText;
    if (text.isEmpty())
        Fail("a result with an empty text", input, outcome);
    if (!outcome.errorDescription.isEmpty())
        Fail("a result with an error description", input, outcome);
    if (text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive))
        Fail("an infinity or NaN shown", input, outcome);
    double value = 0.0;
    try {
        value = NumberFromText(text, input.marks);
    } catch (const CalcError &) {
        Fail("a result that does not read back as a number", input, outcome);
    }
    // Fifteen digits always survive the way from text to double and back.
    if (TextFromNumber(value, input.marks) != text)
        Fail("a result that does not read back as itself", input, outcome);
    if (SignificantDigits(text) > 15)
        Fail("a result with more than 15 significant digits", input, outcome);
    if (input.roundMode == RoundMode::ThreeDecimals) {
        // A value rounded to thousandths is written plainly with at most
        // three decimals, or, at 10^15 and above, with a positive exponent.
        const qsizetype e = text.indexOf(u'E');
        const qsizetype point = text.indexOf(input.marks.decimal);
        if (e >= 0 ? text[e + 1] != u'+' : (point >= 0 && text.size() - point - 1 > 3))
            Fail("a rounded result with more than three decimals", input, outcome);
    }
}

// The text between a known beginning and end of a description, if it has
// that shape.
std::optional<QString> Between(const QString &description, const QString &prefix, const QString &suffix)
{
    if (!description.startsWith(prefix) || !description.endsWith(suffix)
        || description.size() < prefix.size() + suffix.size())
        return std::nullopt;
    return description.mid(prefix.size(), description.size() - prefix.size() - suffix.size());
}

void CheckFailure(const Input &input, const CalculationOutcome &outcome)
{
    const QString &description = outcome.errorDescription;
    if (description.isEmpty())
        Fail("a failure without a description", input, outcome);
    if (!outcome.resultText.isEmpty())
        Fail("a failure that shows a result", input, outcome);

    for (const std::int32_t number : {ErrorNumber::Overflow, ErrorNumber::DivisionByZero,
                                      ErrorNumber::SubscriptOutOfRange, ErrorNumber::TypeMismatch,
                                      ErrorNumber::InvalidArgument}) {
        if (description == StandardError(number).description)
            return;
    }

    // Descriptions that quote a piece of the expression: the text as typed,
    // or a piece of it without its spaces.
    const QString &typed = input.request.expressionText;
    QString working = typed;
    working.remove(u' ');
    const auto quotesExpression = [&](const QString &piece) {
        return typed.contains(piece) || working.contains(piece);
    };
    struct Quoting {
        const char16_t *prefix;
        const char16_t *suffix;
    };
    constexpr Quoting kQuotingExpression[] = {
        {u"Πολλές ) σε '", u"'"},
        {u"Απουσία ) σε '", u"'"},
        {u"Σφάλμα στον υπολογισμό της '", u"' ως σταθεράς."},
        {u"Το όρισμα  ", u"  δεν είναι ακέραιος"},
        {u"Απουσία ακεραίου ορίσματος στην a(", u")"},
    };
    for (const Quoting &q : kQuotingExpression) {
        if (const auto piece = Between(description, QString::fromUtf16(q.prefix), QString::fromUtf16(q.suffix))) {
            if (!quotesExpression(*piece))
                Fail("a description that quotes no piece of the expression", input, outcome);
            return;
        }
    }

    if (const auto argument = Between(description, u"Το όρισμα στην Factorial("_s, u") δεν είναι ακέραιος"_s)) {
        double value = 0.0;
        try {
            value = NumberFromText(*argument, input.marks);
        } catch (const CalcError &) {
            Fail("a factorial description without a number", input, outcome);
        }
        if (TextFromNumber(value, input.marks) != *argument)
            Fail("a factorial description whose number is not written in the display form", input, outcome);
        return;
    }
    if (description == u" Απουσία ακεραίου ορίσματος "_s || description == u"Απουσία ακεραίου ορίσματος "_s)
        return;
    if (const auto name = Between(description, u"Η σταθερά '"_s, u"' ορίζεται δύο φορές"_s)) {
        bool named = false;
        for (const QString &row : input.request.nameTexts)
            named = named || TrimmedOfSpaces(row) == *name;
        if (!named)
            Fail("a description of a twice defined constant that names no row", input, outcome);
        return;
    }
    Fail("a description of no known kind", input, outcome);
}

void CheckLog(const Input &input, const CalculationOutcome &outcome, const RecordingLog &log)
{
    const auto &records = log.records;
    // A name given twice stops the request before the expression is logged.
    if (outcome.failed && outcome.errorDescription.startsWith(u"Η σταθερά '")) {
        if (!records.empty())
            Fail("a refused request that logged something", input, outcome);
        return;
    }
    if (records.empty() || records[0] != std::pair(kExpressionLabel, input.request.expressionText))
        Fail("the expression record missing or altered", input, outcome);
    const std::size_t expected = outcome.failed ? 1 : 2;
    if (records.size() != expected)
        Fail("a wrong number of log records", input, outcome);
    if (!outcome.failed && records[1] != std::pair(kResultLabel, outcome.resultText))
        Fail("the result record differs from the result shown", input, outcome);
}

bool HoldsAMark(const CalculationRequest &request)
{
    const auto holds = [](const QString &text) { return text.contains(u',') || text.contains(u'.'); };
    if (holds(request.expressionText))
        return true;
    for (int row = 0; row < kConstantRows; ++row) {
        if (holds(request.nameTexts[row]) || holds(request.valueTexts[row]))
            return true;
    }
    return false;
}

QString SwapMarks(QString text)
{
    for (QChar &c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return text;
}

// A description as the other marks would write it: only the factorial's
// description holds a number that the program wrote.
QString WithMarksSwapped(const QString &description)
{
    const QString prefix = u"Το όρισμα στην Factorial("_s;
    if (!description.startsWith(prefix))
        return description;
    const qsizetype close = description.indexOf(u')', prefix.size());
    return prefix + SwapMarks(description.mid(prefix.size(), close - prefix.size())) + description.mid(close);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = Decode(data, size);

    // One calculator for the whole run, as the window keeps one: a request
    // must not depend on those before it.
    static Calculator calculator;
    calculator.setRegionalMarks(input.marks);
    calculator.setRoundMode(input.roundMode);
    RecordingLog log;
    calculator.setLogSink(input.logging ? &log : nullptr);

    const CalculationOutcome outcome = calculator.Calculate(input.request);
    if (input.logging)
        CheckLog(input, outcome, log);
    if (outcome.failed)
        CheckFailure(input, outcome);
    else
        CheckResult(input, outcome);

    calculator.setLogSink(nullptr);
    const CalculationOutcome again = calculator.Calculate(input.request);
    if (again.failed != outcome.failed || again.resultText != outcome.resultText
        || again.errorDescription != outcome.errorDescription)
        Fail("the same request gave another outcome", input, outcome, &again);

    // A shown result, typed back as the whole expression under the same
    // marks and rounding, shows itself again: exponent forms included.
    if (!outcome.failed) {
        CalculationRequest readBack;
        readBack.expressionText = outcome.resultText;
        const CalculationOutcome read = calculator.Calculate(readBack);
        if (read.failed || read.resultText != outcome.resultText)
            Fail("a shown result that does not read back as itself", input, outcome, &read);
    }

    // A request that holds neither mark computes the same under the other
    // pair of marks; only the numbers it writes change their decimal mark.
    // Long texts, where marks play no other part, are spared the third run.
    if (input.request.expressionText.size() <= kLongestMarksCheckedText && !HoldsAMark(input.request)) {
        const RegionalMarks other =
            input.marks == RegionalMarks::Greek() ? RegionalMarks::English() : RegionalMarks::Greek();
        calculator.setRegionalMarks(other);
        const CalculationOutcome swapped = calculator.Calculate(input.request);
        if (swapped.failed != outcome.failed || SwapMarks(swapped.resultText) != outcome.resultText
            || WithMarksSwapped(swapped.errorDescription) != outcome.errorDescription)
            Fail("the other regional marks gave another outcome", input, outcome, &swapped);
    }
    return 0;
}
