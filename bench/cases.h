#pragma once

// The texts that the benchmark times and the memory probe measures: the
// everyday expressions of the course, the heaviest columns, and the longest
// texts of every shape that an expression box can hold.

#include "calculator/calculator.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace dalvino::bench {

struct Case {
    const char *name;
    QString expression;
    // How the result shown with Greek marks, or the description of the
    // failure, begins; empty when any outcome will do.
    QString shown;
    // Name and value rows of the constants table.
    std::vector<std::pair<QString, QString>> rows = {};
};

// The request of a case: its expression and its constants rows.
inline CalculationRequest RequestOf(const Case &c)
{
    CalculationRequest request;
    request.expressionText = c.expression;
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        request.nameTexts[row] = c.rows[row].first;
        request.valueTexts[row] = c.rows[row].second;
    }
    return request;
}

// The most characters a working copy may hold.
inline constexpr qsizetype kLongestText = 32766;

inline QString Nested(const QString &open, const QString &inner, const QString &close, int levels)
{
    return open.repeated(levels) + inner + close.repeated(levels);
}

// Exactly `length` characters that mix operators, parentheses and calls:
// 1000 nested parentheses around a chain of operands of every kind.
inline QString MixedText(qsizetype length)
{
    const QStringList pieces = {
        QStringLiteral("(1+sin(2)*D(3)-q(4)/(5+a(30:10))^2)"), QStringLiteral("l(7)/l(8)"),
        QStringLiteral("2^-3"), QStringLiteral("7\\2%3"), QStringLiteral("-(4)"),
        QStringLiteral("exp(1)*cos(0)"), QStringLiteral("sqr(16)/tan(1)"), QStringLiteral("factorial(5)"),
        QStringLiteral("atn(1)*4"), QStringLiteral("log(2,5)"), QStringLiteral("C(40)-M(50)"),
        QStringLiteral("Ax1n(30:10)"), QStringLiteral("((3))"), QStringLiteral("1,5E2"),
    };
    constexpr int kDepth = 1000;
    const qsizetype budget = length - 2 * kDepth;
    QString body = QStringLiteral("0");
    for (int i = 0;; ++i) {
        const QString &piece = pieces[i % pieces.size()];
        // Keep room for the filling below.
        if (body.size() + 1 + piece.size() > budget - 3)
            break;
        body += (i % 3 == 2 ? u'-' : u'+') + piece;
    }
    qsizetype rest = budget - body.size();
    if (rest % 2 == 1) {
        body += QStringLiteral("+10");
        rest -= 3;
    }
    body += QStringLiteral("+1").repeated(rest / 2);
    return Nested(QStringLiteral("("), body, QStringLiteral(")"), kDepth);
}

// The everyday expressions and the heaviest columns, and further shapes of the
// longest texts that recurse, split or scan in other ways.
inline std::vector<Case> Cases()
{
    const QString one = QStringLiteral("1");
    return {
        {"ordinary 2*3+4^2^3", QStringLiteral("2*3+4^2^3"), QStringLiteral("4102")},
        {"premium 1000*D(13)/D(10)", QStringLiteral("1000*D(13)/D(10)"), QStringLiteral("881,569240939108")},
        {"2000*(M(23)-M(45))/D(23)", QStringLiteral("2000*(M(23)-M(45))/D(23)"), QString()},
        {"S(0)", QStringLiteral("S(0)"), QString()},
        {"R(0)", QStringLiteral("R(0)"), QString()},
        {"a(0)+Ax(0)+Axn(30:10)", QStringLiteral("a(0)+Ax(0)+Axn(30:10)"), QString()},
        // 32767 characters: one beyond the limit, refused before any scan.
        {"16383 nested parentheses", Nested(QStringLiteral("("), one, QStringLiteral(")"), 16383),
         QStringLiteral("Υπερχείλιση")},
        // 32765 characters: the deepest nesting that is evaluated.
        {"16382 nested parentheses", Nested(QStringLiteral("("), one, QStringLiteral(")"), 16382), one},
        {"chain 1+1+...+1 (32765)", one + QStringLiteral("+1").repeated(16382), QStringLiteral("16383")},
        {"mixed text (32766)", MixedText(kLongestText), QString()},
        {"32765 signs", QStringLiteral("-").repeated(32765) + one, QStringLiteral("-1")},
        {"6553 nested sin()", Nested(QStringLiteral("sin("), QStringLiteral("0"), QStringLiteral(")"), 6553),
         QStringLiteral("0")},
        {"6553 nested l(0*)", Nested(QStringLiteral("l(0*"), QStringLiteral("0"), QStringLiteral(")"), 6553),
         QStringLiteral("10000")},
        {"10921 nested a()", Nested(QStringLiteral("a("), one, QStringLiteral(")"), 10921), QString()},
        {"6553 nested a(0*)", Nested(QStringLiteral("a(0*"), QStringLiteral("0"), QStringLiteral(")"), 6553),
         QString()},
        {"8191 nested (1+", Nested(QStringLiteral("(1+"), one, QStringLiteral(")"), 8191), QStringLiteral("8192")},
        {"16382 nested ( with a surplus )",
         Nested(QStringLiteral("("), one, QStringLiteral(")"), 16382) + QStringLiteral(")"), QString()},
        {"16382 nested ( around an unknown name", Nested(QStringLiteral("("), QStringLiteral("x"), QStringLiteral(")"), 16382),
         QStringLiteral("Σφάλμα")},
        {"32765 signs before an unknown name", QStringLiteral("-").repeated(32765) + QStringLiteral("x"),
         QStringLiteral("Σφάλμα")},
        {"6553 nested sin() around an unknown name",
         Nested(QStringLiteral("sin("), QStringLiteral("x"), QStringLiteral(")"), 6553), QStringLiteral("Σφάλμα")},
        {"10921 nested l() around an unknown name",
         Nested(QStringLiteral("l("), QStringLiteral("x"), QStringLiteral(")"), 10921), QStringLiteral("Σφάλμα")},
        {"10921 nested a() around an unknown name",
         Nested(QStringLiteral("a("), QStringLiteral("x"), QStringLiteral(")"), 10921), QStringLiteral("Σφάλμα")},
        {"chain x+1+...+1 (32765)", QStringLiteral("x") + QStringLiteral("+1").repeated(16382), QStringLiteral("Σφάλμα")},
        {"colons a(1:1:...:1)", QStringLiteral("a(1:1") + QStringLiteral(":1").repeated(16380) + QStringLiteral(")"),
         QString()},
        {"32766 digits", QStringLiteral("9").repeated(kLongestText), QStringLiteral("Σφάλμα")},
        // A value box filled to the brim, read at every use of its name.
        {"chain k+k+...+k, k of 32767 characters", QStringLiteral("k") + QStringLiteral("+k").repeated(16382),
         QStringLiteral("0"), {{QStringLiteral("k"), QStringLiteral("0,") + QStringLiteral("0").repeated(32765)}}},
        {"chain S(0)+...+S(0) (32764)", QStringLiteral("S(0)") + QStringLiteral("+S(0)").repeated(6552), QString()},
        {"chain R(0)+...+R(0) (32764)", QStringLiteral("R(0)") + QStringLiteral("+R(0)").repeated(6552), QString()},
    };
}

} // namespace dalvino::bench
