#pragma once

// The one public header of the calculator core: what a window, a test or a
// tool needs to run calculations.

#include "numeric/regionalmarks.h"
#include "eval/constants.h"
#include "actuarial/lifetable.h"

#include <QString>

#include <array>
#include <optional>

namespace dalvino {

inline constexpr int kConstantRows = 5;

// A name bound to a value for one request, beside the constants rows: the
// age variable of a table over the ages. It wins over a row of the same name.
struct BoundValue {
    QString name;
    QString valueText;
};

struct CalculationRequest {
    QString expressionText;                          // exactly as typed
    std::array<QString, kConstantRows> nameTexts;    // rows 0 to 4
    std::array<QString, kConstantRows> valueTexts;
    std::optional<BoundValue> bound;                 // none from the main window
};

struct CalculationOutcome {
    QString resultText;       // what the result box shows; empty after a failed evaluation
    bool failed = false;      // a failure is to be reported
    QString errorDescription; // empty when nothing failed
    double value = 0.0;       // the value shown, after any rounding; 0 after a failure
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
    virtual std::optional<QString> AppendRecord(const QString &label, const QString &text) = 0;
};

// A name or value box's text as it enters the constants: without the
// spaces before and after it; other blanks and inner spaces stay.
QString TrimmedOfSpaces(const QString &text);

// The record labels.
inline const QString kExpressionLabel = QStringLiteral("ΠΑΡΑΣΤΑΣΗΣ =");
inline const QString kResultLabel = QStringLiteral("ΑΠΟΤΕΛΕΣΜΑ =");

// The calculator's state for a whole run: the life table, the constants of
// the last request, the display rounding and the log.
class Calculator {
public:
    Calculator(); // loads the built-in life table

    // Rebuilds the constants from the rows, logs the expression, evaluates
    // it, formats the result and logs it.
    CalculationOutcome Calculate(const CalculationRequest &request);

    RoundMode roundMode() const { return roundMode_; }
    void setRoundMode(RoundMode mode) { roundMode_ = mode; }

    // Logging is on exactly while a sink is set. The sink is not owned.
    void setLogSink(LogSink *sink) { logSink_ = sink; }
    bool LogOpen() const { return logSink_ != nullptr; }

    // The regional marks; without an explicit pair, the system's are read
    // at every calculation.
    void setRegionalMarks(std::optional<RegionalMarks> marks) { marks_ = marks; }
    RegionalMarks regionalMarks() const;

    const Constants &constants() const { return constants_; }
    const LifeTable &lifeTable() const { return lifeTable_; }

private:
    LifeTable lifeTable_;
    Constants constants_;
    RoundMode roundMode_ = RoundMode::Full;
    LogSink *logSink_ = nullptr;
    std::optional<RegionalMarks> marks_;
};

} // namespace dalvino
