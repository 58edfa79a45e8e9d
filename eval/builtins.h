#pragma once

#include "eval/actuarialcalls.h"
#include "eval/callcontext.h"
#include "numeric/regionalmarks.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

namespace dalvino {

// The calls whose argument is raw text are the argument lists of the
// annuity and insurance values.
using RawCall = ArgumentListCall;

// How a built-in's argument is prepared before its function computes:
// evaluated to a value; evaluated as an integer argument and written as the
// plain digits of that integer; or handed over as the raw text. Each
// function gives its value or its failure (see CallContext::FailCall).
struct Value {
    Checked<double> (*compute)(CallContext &, double value);
};
struct IntegerText {
    Checked<double> (*compute)(CallContext &, std::u16string_view integerText);
    // Where the function would only read the digits back, the same on the
    // integer itself, with no detour through its text; null where the text
    // itself counts.
    Checked<double> (*computeAtInteger)(CallContext &, double integer) = nullptr;
};
struct RawText {
    // Called once before any piece is evaluated and again after each piece.
    Checked<CallStep> (*next)(CallContext &, RawCall &call);
};

struct Builtin {
    const char16_t *name; // lower case
    std::variant<Value, IntegerText, RawText> preparation;
};

// The built-in whose name the text is, letters compared as the lower case
// of each, or null when the name is not built in.
const Builtin *FindBuiltin(std::u16string_view name);

// Every built-in, in the order of comparison.
std::span<const Builtin> Builtins();

// The length of the longest built-in name, so that the dispatch can rule out
// longer ones at once.
std::size_t LongestBuiltinName();

// x! formed from the top down as 1 × x × (x − 1) × … × 2; 1 for every x
// below 2. The argument must be an integer within the Int32 range.
Checked<double> Factorial(CallContext &context, double x);

} // namespace dalvino
