#pragma once

// Runs whole calculation requests with Greek marks, as the window does, and
// compares what the user is shown without printing texts of thousands of
// characters in full.

#include "calculator/calculator.h"
#include "support/qtprinting.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dalvino::test {

using Rows = std::vector<std::pair<QString, QString>>;

// The request of the expression with the constants rows filled from the top,
// with Greek marks unless told otherwise.
inline CalculationRequest RequestFor(const QString &expression, const Rows &rows = {},
                                     RegionalMarks marks = RegionalMarks::Greek())
{
    CalculationRequest request;
    request.expressionText = ToStdString(expression);
    request.marks = marks;
    for (std::size_t row = 0; row < rows.size(); ++row)
        request.constants.rows[row] = {ToStdString(rows[row].first), ToStdString(rows[row].second)};
    return request;
}

// What the result box or the message box shows for the expression.
inline QString ShownFor(const QString &expression, const Rows &rows = {},
                        RoundMode roundMode = RoundMode::Full)
{
    Calculator calculator;
    calculator.setRoundMode(roundMode);
    const CalculationOutcome outcome = calculator.Calculate(RequestFor(expression, rows));
    return ToQString(outcome.failed ? outcome.errorDescription : outcome.resultText);
}

// A long text as its length, its first and its last characters.
inline std::string Brief(const QString &text)
{
    if (text.size() <= 80)
        return text.toStdString();
    return QStringLiteral("(%1 characters) %2 … %3").arg(text.size()).arg(text.first(40), text.last(30)).toStdString();
}

inline QString Quoting(const char16_t *prefix, const QString &piece, const char16_t *suffix)
{
    QString quoted = QString::fromUtf16(prefix);
    quoted.append(piece);
    quoted.append(QString::fromUtf16(suffix));
    return quoted;
}

// The description of a piece that is neither call, constant nor number.
inline QString NotAConstant(const QString &piece)
{
    return Quoting(u"Σφάλμα στον υπολογισμό της '", piece, u"' ως σταθεράς.");
}

inline const QString kOverflow = QStringLiteral("Υπερχείλιση");
inline const QString kDivisionByZero = QStringLiteral("Διαίρεση με το μηδέν");
inline const QString kOutOfRange = QStringLiteral("Δείκτης εκτός ορίων");
inline const QString kTypeMismatch = QStringLiteral("Ασυμφωνία τύπων");
inline const QString kInvalidArgument = QStringLiteral("Μη έγκυρη κλήση διαδικασίας ή όρισμα");

// One row of a table of whole requests: what it tries, the expression, what
// the user is shown, and the rows of the constants table.
struct RequestCase {
    const char *what;
    QString expression;
    QString shown;
    Rows rows = {};
};

inline void ExpectRequestsShow(const std::vector<RequestCase> &cases)
{
    for (const RequestCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = ShownFor(c.expression, c.rows);
        EXPECT_TRUE(shown == c.shown) << "expression " << Brief(c.expression) << "\n  shows    " << Brief(shown)
                                      << "\n  expected " << Brief(c.shown);
    }
}

} // namespace dalvino::test
