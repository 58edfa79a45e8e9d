#pragma once

// What the actuarial tests share: the loaded built-in table, an evaluator
// over it, error checks and comparisons at the digits a table prints.

#include "actuarial/formedcolumns.h"
#include "support/evalharness.h"
#include "actuarial/lifetable.h"
#include "eval/actuarialcalls.h"
#include "numeric/calcerror.h"
#include "eval/constants.h"
#include "eval/evaluator.h"
#include "numeric/regionalmarks.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>


namespace dalvino::test {

inline const LifeTable &BuiltinTable()
{
    return LoadedTable();
}

// An evaluator over the built-in table with its own constants.
class TestEvaluator {
public:
    explicit TestEvaluator(RegionalMarks marks = RegionalMarks::Greek(),
                           const std::vector<std::pair<QString, QString>> &constants = {})
        : evaluator_(Build(constants_, constants), *DefaultBasis(), marks)
    {
    }
    Evaluator &operator*() { return evaluator_; }

private:
    static const Constants &Build(Constants &table, const std::vector<std::pair<QString, QString>> &entries)
    {
        for (const auto &[name, value] : entries)
            table.Add(AsStdView(name), AsStdView(value));
        return table;
    }

    Constants constants_;
    Evaluator evaluator_;
};

// The actuarial built-ins as the dispatch calls them, with the argument text
// between the parentheses.
inline double Called(Evaluator &evaluator, const char16_t *name, QStringView argument)
{
    return evaluator.EvaluateExpression(AsStdView(QString::fromUtf16(name) + u'(' + argument.toString() + u')'));
}
inline double getAnnuity(Evaluator &evaluator, QStringView argument) { return Called(evaluator, u"a", argument); }
inline double getAx1n(Evaluator &evaluator, QStringView argument) { return Called(evaluator, u"ax1n", argument); }
inline double getAxn1(Evaluator &evaluator, QStringView argument) { return Called(evaluator, u"axn1", argument); }
inline double getAxn(Evaluator &evaluator, QStringView argument) { return Called(evaluator, u"axn", argument); }
// Ax receives the integer text that the dispatch made of its argument.
inline double getAx(Evaluator &evaluator, QStringView ageText)
{
    const Checked<double> value = WholeLifeInsuranceAtAgeText(evaluator, AsStdView(ageText));
    // These tests look at the number of an error, never at its description.
    if (value.failed())
        throw CalcError{value.error, {}, std::nullopt};
    return value.value;
}

// The error that the call raises, or nothing when it returns.
inline std::optional<CalcError> ErrorOf(const std::function<double()> &call)
{
    try {
        call();
    } catch (const CalcError &error) {
        return error;
    }
    return std::nullopt;
}

inline ::testing::AssertionResult RaisesNumber(const std::function<double()> &call, std::int32_t number)
{
    double value = 0.0;
    try {
        value = call();
    } catch (const CalcError &error) {
        if (error.number == number)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "raised " << error.number << " (" << ToQString(error.description).toStdString() << "), expected "
               << number;
    }
    return ::testing::AssertionFailure() << "returned " << value << ", expected error " << number;
}

// The number of significant digits in a printed decimal, trailing zeros
// included: "0.0001213213554" has 10, "10000" has 5.
inline int SignificantDigits(const char *printed)
{
    int count = 0;
    bool started = false;
    for (const char *c = printed; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            continue;
        started = started || *c != '0';
        if (started)
            ++count;
    }
    return count;
}

inline std::string Rounded(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    return buffer;
}

// Whether the value, rounded to as many significant digits as the printed
// figure has, is that figure.
inline ::testing::AssertionResult AgreesToPrintedDigits(double value, const char *printed)
{
    const int digits = SignificantDigits(printed);
    const std::string got = Rounded(value, digits);
    const std::string want = Rounded(std::strtod(printed, nullptr), digits);
    if (got == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Rounded(value, 17) << " is " << got << " to " << digits
                                         << " digits, the table prints " << want;
}

// Whether the value, rounded to as many decimals as the printed figure has,
// is that figure.
inline ::testing::AssertionResult AgreesToPrintedDecimals(double value, const char *printed)
{
    const char *point = std::strchr(printed, '.');
    const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
    char got[64];
    std::snprintf(got, sizeof got, "%.*f", decimals, value);
    if (std::strcmp(got, printed) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Rounded(value, 17) << " is " << got << " to " << decimals
                                         << " decimals, the text prints " << printed;
}

} // namespace dalvino::test
