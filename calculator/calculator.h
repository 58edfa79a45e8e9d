#pragma once

// The one public header of the calculator core: what a window, a command
// line, a web page, a test or a tool needs to run calculations. A request
// goes in, an outcome comes out; every text is UTF-16, as typed and as shown.

#include "actuarial/basis.h"
#include "eval/constants.h"
#include "eval/evaluationmemory.h"
#include "numeric/calcerror.h"
#include "numeric/regionalmarks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dalvino {

inline constexpr int kConstantRows = 5;

// One row of the constants table: a name box and a value box.
struct ConstantRow {
    std::u16string name;
    std::u16string value;
    friend bool operator==(const ConstantRow &, const ConstantRow &) = default;
};

// The rows of the constants table as typed, from the top.
struct ConstantRows {
    std::array<ConstantRow, kConstantRows> rows;

    // The rows that define a constant, in order: those whose name and value
    // are both non-empty once the spaces around them are dropped; without
    // those spaces.
    std::vector<ConstantRow> Counted() const;
    // Whether a row that counts has the name, letter case aside.
    bool Names(std::u16string_view name) const;

    friend bool operator==(const ConstantRows &, const ConstantRows &) = default;
};

// A name bound to a value for one request, beside the constants rows: the
// age variable of a table over the ages. It wins over a row of the same name.
struct BoundValue {
    std::u16string name;
    std::u16string valueText;
    friend bool operator==(const BoundValue &, const BoundValue &) = default;
};

struct CalculationRequest {
    std::u16string expressionText;   // exactly as typed
    ConstantRows constants;
    std::optional<BoundValue> bound; // none from the main window
    RegionalMarks marks;             // the user's, as the settings stand now
    // The life table and the rate that every actuarial value rests on.
    std::shared_ptr<const Basis> basis = DefaultBasis();
};

struct CalculationOutcome {
    std::u16string resultText;       // what the result box shows; empty after a failed evaluation
    bool failed = false;             // a failure is to be reported
    std::u16string errorDescription; // empty when nothing failed
    std::int32_t errorNumber = 0;    // one of kErrorNumbers after a failure, else 0
    // The piece of the expression that failed, where one did.
    std::optional<TextSpan> failedPiece;
    double value = 0.0;              // the value shown, after any rounding; 0 after a failure
};

enum class RoundMode : short {
    Full = 0,          // the full value, 15 significant digits
    ThreeDecimals = 1, // rounded to 3 decimals, ties to even
};

// Where the records of a calculation go while logging is on.
class LogSink {
public:
    virtual ~LogSink() = default;
    // Appends one record of a label and a text. Returns the description of
    // the failure when the record could not be written, nothing on success.
    virtual std::optional<std::u16string> AppendRecord(std::u16string_view label, std::u16string_view text) = 0;
};

// A name or value box's text as it enters the constants: without the
// spaces before and after it; other blanks and inner spaces stay.
std::u16string_view TrimmedOfSpaces(std::u16string_view text);

// The record labels. A calculation on a basis other than the default is
// logged with one record more, its basis, before its expression.
inline constexpr char16_t kExpressionLabel[] = u"ΠΑΡΑΣΤΑΣΗΣ =";
inline constexpr char16_t kResultLabel[] = u"ΑΠΟΤΕΛΕΣΜΑ =";
inline constexpr char16_t kBasisLabel[] = u"ΒΑΣΗ =";

// The calculator's state for a whole run: the constants of the last
// request, the display rounding and the log. The basis comes with each
// request.
class Calculator {
public:
    // Rebuilds the constants from the rows, logs the expression, evaluates
    // it, formats the result and logs it.
    CalculationOutcome Calculate(const CalculationRequest &request);
    // The same for another expression with the rows, bound value, marks and
    // basis of the last request, as a batch sends line after line: they are
    // taken as they were, not compared again for every line. Before any
    // request, as for a CalculationRequest of this expression alone.
    CalculationOutcome CalculateAnother(std::u16string_view expressionText);

    RoundMode roundMode() const { return roundMode_; }
    void setRoundMode(RoundMode mode) { roundMode_ = mode; }

    // Logging is on exactly while a sink is set. The sink is not owned.
    void setLogSink(LogSink *sink) { logSink_ = sink; }
    bool LogOpen() const { return logSink_ != nullptr; }

    const Constants &constants() const { return constants_; }

private:
    Constants constants_;
    RoundMode roundMode_ = RoundMode::Full;
    LogSink *logSink_ = nullptr;
    // Sets the constants from the request's rows and bound value; the name
    // given twice, if one is.
    std::optional<std::u16string> RebuildConstants(const CalculationRequest &request);
    // Takes the request's rows, bound value, marks and basis for the
    // calculations that follow, rebuilding the constants if they changed.
    void TakeConstantsAndBasis(const CalculationRequest &request);

    // What the constants were last built from, and the name found twice then.
    bool constantsBuilt_ = false;
    ConstantRows rowsBuilt_;
    std::optional<BoundValue> boundBuilt_;
    std::optional<std::u16string> nameGivenTwice_;
    // The marks and basis of the last request; the constants' values were
    // read with those marks.
    RegionalMarks marks_;
    std::shared_ptr<const Basis> basis_;
    // The evaluator's working memory, kept for the next request, with the
    // values of the constants read so far.
    EvaluationMemory evaluationMemory_;
};

} // namespace dalvino
