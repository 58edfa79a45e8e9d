// libFuzzer target: arbitrary texts through the calculation request, with the
// outcome checked against what a user may ever be shown. The input layout is
// that of fuzz/requestinput.h.

#include "calculator/basistext.h"
#include "calculator/calculator.h"
#include "fuzz/requestinput.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/messages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace dalvino;
using namespace dalvino::fuzzing;
using Text = std::u16string;
using View = std::u16string_view;

constexpr std::size_t kLongestMarksCheckedText = 1000;

// The first code units of a text, for a report: ASCII as it is, any other
// unit as \uXXXX.
std::string Printable(View text, std::size_t most = 300)
{
    std::string printed;
    for (std::size_t i = 0; i < text.size() && i < most; ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c < 0x7F) {
            printed += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
            printed += escaped;
        }
    }
    return printed;
}

[[noreturn]] void Fail(const char *what, const Input &input, const CalculationOutcome &outcome,
                       const CalculationOutcome *other = nullptr)
{
    std::fprintf(stderr,
                 "invariant broken: %s\n  expression (%zu code units): %s\n  result: %s\n  error %d: %s\n",
                 what, input.request.expressionText.size(), Printable(input.request.expressionText).c_str(),
                 Printable(outcome.resultText).c_str(), int(outcome.errorNumber),
                 Printable(outcome.errorDescription).c_str());
    if (other) {
        std::fprintf(stderr, "  the other time, result: %s\n  error %d: %s\n", Printable(other->resultText).c_str(),
                     int(other->errorNumber), Printable(other->errorDescription).c_str());
    }
    std::abort();
}

bool Contains(View text, View piece)
{
    return text.find(piece) != View::npos;
}

class RecordingLog : public LogSink {
public:
    std::optional<Text> AppendRecord(View label, View text) override
    {
        records.emplace_back(label, text);
        return std::nullopt;
    }
    std::vector<std::pair<Text, Text>> records;
};

// The number of significant digits of a result text: those from the first
// nonzero digit of the mantissa to its last nonzero one.
int SignificantDigits(View text)
{
    const View mantissa = text.substr(0, text.find(u'E'));
    int first = -1;
    int last = -1;
    int digits = 0;
    for (const char16_t c : mantissa) {
        if (c < u'0' || c > u'9')
            continue;
        if (c != u'0') {
            if (first < 0)
                first = digits;
            last = digits;
        }
        ++digits;
    }
    return first < 0 ? 0 : last - first + 1;
}

void CheckResult(const Input &input, const CalculationOutcome &outcome)
{
    const Text &text = outcome.resultText;
    const RegionalMarks marks = input.request.marks;
    if (text.empty())
        Fail("a result with an empty text", input, outcome);
    if (!outcome.errorDescription.empty() || outcome.errorNumber != 0 || outcome.failedPiece)
        Fail("a result with an error", input, outcome);
    Text lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; });
    if (Contains(lower, u"inf") || Contains(lower, u"nan"))
        Fail("an infinity or NaN shown", input, outcome);
    double value = 0.0;
    try {
        value = NumberFromText(text, marks);
    } catch (const CalcError &) {
        Fail("a result that does not read back as a number", input, outcome);
    }
    // Fifteen digits always survive the way from text to double and back.
    if (TextFromNumber(value, marks) != text)
        Fail("a result that does not read back as itself", input, outcome);
    if (SignificantDigits(text) > 15)
        Fail("a result with more than 15 significant digits", input, outcome);
    if (input.roundMode == RoundMode::ThreeDecimals) {
        // A value rounded to thousandths is written plainly with at most
        // three decimals, or, at 10^15 and above, with a positive exponent.
        const std::size_t e = text.find(u'E');
        const std::size_t point = text.find(marks.decimal);
        if (e != Text::npos ? text[e + 1] != u'+' : (point != Text::npos && text.size() - point - 1 > 3))
            Fail("a rounded result with more than three decimals", input, outcome);
    }
}

// The text a description built by `message` quotes, if it is one of them.
template <typename Message>
std::optional<Text> QuotedBy(View description, Message message)
{
    const Text empty = message(View());
    // The message of an empty text is its prefix and suffix side by side; a
    // description of that message has them around the quoted text.
    for (std::size_t prefix = 0; prefix <= empty.size(); ++prefix) {
        const View head = View(empty).substr(0, prefix);
        const View tail = View(empty).substr(prefix);
        if (description.size() >= empty.size() && description.starts_with(head) && description.ends_with(tail)
            && message(description.substr(prefix, description.size() - empty.size())) == description)
            return Text(description.substr(prefix, description.size() - empty.size()));
    }
    return std::nullopt;
}

void CheckFailure(const Input &input, const CalculationOutcome &outcome)
{
    const Text &description = outcome.errorDescription;
    const Text &typed = input.request.expressionText;
    if (description.empty())
        Fail("a failure without a description", input, outcome);
    if (!outcome.resultText.empty())
        Fail("a failure that shows a result", input, outcome);
    if (std::find(std::begin(kErrorNumbers), std::end(kErrorNumbers), outcome.errorNumber) == std::end(kErrorNumbers))
        Fail("a failure of no known kind", input, outcome);
    if (outcome.failedPiece && outcome.failedPiece->begin + outcome.failedPiece->length > typed.size())
        Fail("a failed piece beyond the expression", input, outcome);

    // A standard kind shows its own description, unless the piece that
    // failed was to be a constant or a number.
    if (description == StandardDescription(outcome.errorNumber))
        return;

    // Descriptions that quote a piece of the expression: the text as typed,
    // or a piece of it without its spaces.
    Text working = typed;
    working.erase(std::remove(working.begin(), working.end(), u' '), working.end());
    const auto quotesExpression = [&](View piece) { return Contains(typed, piece) || Contains(working, piece); };

    switch (outcome.errorNumber) {
    case ErrorNumber::ErrConstantTwice: {
        // A name given twice stops the request before the expression is read.
        const auto name = QuotedBy(description, messages::ConstantDefinedTwice);
        bool named = false;
        for (const ConstantRow &row : input.request.constants.rows)
            named = named || (name && TrimmedOfSpaces(row.name) == *name);
        if (!named || outcome.failedPiece)
            Fail("a description of a twice defined constant that names no row", input, outcome);
        return;
    }
    case ErrorNumber::ErrMissingParen:
        if (const auto piece = QuotedBy(description, messages::MissingClosing); piece && quotesExpression(*piece))
            return;
        break;
    case ErrorNumber::ErrExpression:
        for (const auto message : {messages::TooManyClosing, messages::NotAnInteger, messages::MissingTermArgument}) {
            if (const auto piece = QuotedBy(description, message)) {
                if (!quotesExpression(*piece))
                    Fail("a description that quotes no piece of the expression", input, outcome);
                return;
            }
        }
        if (const auto argument = QuotedBy(description, messages::FactorialOfNonInteger)) {
            double value = 0.0;
            try {
                value = NumberFromText(*argument, input.request.marks);
            } catch (const CalcError &) {
                Fail("a factorial description without a number", input, outcome);
            }
            if (TextFromNumber(value, input.request.marks) != *argument)
                Fail("a factorial description whose number is not written in the display form", input, outcome);
            return;
        }
        if (description == messages::MissingLeadingArgument() || description == messages::MissingMiddleArgument())
            return;
        break;
    case ErrorNumber::TypeMismatch:
    case ErrorNumber::Overflow:
        // A piece that is neither call, constant nor number.
        if (const auto piece = QuotedBy(description, messages::NotAConstant); piece && quotesExpression(*piece))
            return;
        break;
    default:
        break;
    }
    Fail("a description that is not one of its kind", input, outcome);
}

void CheckLog(const Input &input, const CalculationOutcome &outcome, const RecordingLog &log)
{
    const auto &records = log.records;
    // A name given twice stops the request before the expression is logged.
    if (outcome.errorNumber == ErrorNumber::ErrConstantTwice) {
        if (!records.empty())
            Fail("a refused request that logged something", input, outcome);
        return;
    }
    // A basis other than the default is named before the expression.
    const Basis &basis = *input.request.basis;
    const std::size_t first = basis.IsDefault() ? 0 : 1;
    if (first == 1 && (records.empty() || records[0] != std::pair(Text(kBasisLabel), BasisText(basis, input.request.marks))))
        Fail("the basis record missing or altered", input, outcome);
    if (records.size() <= first || records[first] != std::pair(Text(kExpressionLabel), input.request.expressionText))
        Fail("the expression record missing or altered", input, outcome);
    const std::size_t expected = first + (outcome.failed ? 1 : 2);
    if (records.size() != expected)
        Fail("a wrong number of log records", input, outcome);
    if (!outcome.failed && records[first + 1] != std::pair(Text(kResultLabel), outcome.resultText))
        Fail("the result record differs from the result shown", input, outcome);
}

bool HoldsAMark(const CalculationRequest &request)
{
    const auto holds = [](View text) { return Contains(text, u",") || Contains(text, u"."); };
    if (holds(request.expressionText))
        return true;
    for (const ConstantRow &row : request.constants.rows) {
        if (holds(row.name) || holds(row.value))
            return true;
    }
    return false;
}

Text SwapMarks(Text text)
{
    for (char16_t &c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return text;
}

// A description as the other marks would write it: only the factorial's
// description holds a number that the program wrote.
Text WithMarksSwapped(const Text &description)
{
    if (const auto argument = QuotedBy(description, messages::FactorialOfNonInteger))
        return messages::FactorialOfNonInteger(SwapMarks(*argument));
    return description;
}

bool SameKind(const CalculationOutcome &a, const CalculationOutcome &b)
{
    return a.failed == b.failed && a.errorNumber == b.errorNumber && a.failedPiece == b.failedPiece;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = Decode(data, size);

    // One calculator for the whole run, as the window keeps one: a request
    // must not depend on those before it.
    static Calculator calculator;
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
    if (!SameKind(again, outcome) || again.resultText != outcome.resultText
        || again.errorDescription != outcome.errorDescription)
        Fail("the same request gave another outcome", input, outcome, &again);

    // A shown result, typed back as the whole expression under the same
    // marks and rounding, shows itself again: exponent forms included.
    if (!outcome.failed) {
        CalculationRequest readBack;
        readBack.expressionText = outcome.resultText;
        readBack.marks = input.request.marks;
        const CalculationOutcome read = calculator.Calculate(readBack);
        if (read.failed || read.resultText != outcome.resultText)
            Fail("a shown result that does not read back as itself", input, outcome, &read);
    }

    // A request that holds neither mark computes the same under the other
    // pair of marks; only the numbers it writes change their decimal mark.
    // Long texts, where marks play no other part, are spared the third run.
    if (input.request.expressionText.size() <= kLongestMarksCheckedText && !HoldsAMark(input.request)) {
        CalculationRequest swappedRequest = input.request;
        swappedRequest.marks =
            input.request.marks == RegionalMarks::Greek() ? RegionalMarks::English() : RegionalMarks::Greek();
        const CalculationOutcome swapped = calculator.Calculate(swappedRequest);
        if (!SameKind(swapped, outcome) || SwapMarks(swapped.resultText) != outcome.resultText
            || WithMarksSwapped(swapped.errorDescription) != outcome.errorDescription)
            Fail("the other regional marks gave another outcome", input, outcome, &swapped);
    }
    return 0;
}
