#pragma once

#include "numeric/regionalmarks.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <variant>

namespace dalvino {

class Evaluator;

// A call of a built-in whose argument is raw text, in progress. The call
// splits the argument itself and has its pieces evaluated one after another
// by the evaluation loop; between two pieces it checks what it has.
struct RawCall {
    QStringView argument;
    int piecesDone = 0;             // pieces of the argument evaluated so far
    std::array<double, 3> pieces{}; // their values, in order
    std::int16_t firstColon = 0;    // 1-based positions, 0 for none
    std::int16_t secondColon = 0;
    std::int16_t age = 0;           // the age x, once read
    QString ageText;                // the age as the text of an integer
};

// What a raw-text call asks for next: a piece of its argument evaluated
// plainly or as an integer argument, or nothing more, its value being known.
struct CallStep {
    enum class Kind { Value, EvaluatePiece, IntegerPiece };
    Kind kind = Kind::Value;
    QStringView piece;
    double value = 0.0;

    static CallStep Done(double value) { return {Kind::Value, {}, value}; }
    static CallStep Evaluate(QStringView piece) { return {Kind::EvaluatePiece, piece, 0.0}; }
    static CallStep Integer(QStringView piece) { return {Kind::IntegerPiece, piece, 0.0}; }
};

// How a built-in's argument is prepared before its function computes:
// evaluated to a value; evaluated as an integer argument and written as the
// plain digits of that integer; or handed over as the raw text.
struct Value {
    double (*compute)(Evaluator &, double value);
};
struct IntegerText {
    double (*compute)(Evaluator &, QStringView integerText);
};
struct RawText {
    // Called once before any piece is evaluated and again after each piece.
    CallStep (*next)(Evaluator &, RawCall &call);
};

struct Builtin {
    const char16_t *name; // lower case
    std::variant<Value, IntegerText, RawText> preparation;
};

// The built-in of the lower-cased name, or null when the name is not built in.
const Builtin *FindBuiltin(QStringView lowerName);

// The length of the longest built-in name, so that the dispatch can rule out
// longer ones at once.
qsizetype LongestBuiltinName();

// x! formed from the top down as 1 × x × (x − 1) × … × 2; 1 for every x
// below 2. The argument must be an integer within the Int32 range.
double Factorial(double x, RegionalMarks marks);

} // namespace dalvino
