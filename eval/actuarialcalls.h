#pragma once

// The argument grammar of the actuarial built-ins: how the age of a column
// is read from its integer text, and how the argument lists x:n, x:y:n and
// x:y: of the annuity and insurance values are split at their colons, read
// piece by piece and checked, before the actuarial layer computes on the
// ages and terms as integers.

#include "actuarial/formedcolumns.h"
#include "eval/callcontext.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dalvino {

class Basis;

// An argument list in progress. The evaluation loop evaluates the pieces
// that the call asks for, one after another, and keeps their values; between
// two pieces the call checks what it has.
struct ArgumentListCall {
    std::u16string_view argument;
    int piecesDone = 0;             // pieces of the argument evaluated so far
    std::array<double, 3> pieces{}; // their values, in order
    std::int16_t firstColon = 0;    // 1-based positions, 0 for none
    std::int16_t secondColon = 0;
    std::int16_t age = 0;           // the age x, once read
    std::u16string ageText;         // the age as the text of an integer
};

// A column at the age given as the text of an integer.
Checked<double> ColumnAtAgeText(const Basis &basis, Column column, std::u16string_view ageText);

// The same at the age given as an integer of the Int32 range, as the text
// of that integer would give it.
Checked<double> ColumnAtAge(const Basis &basis, Column column, double age);

// l(x): the entry of the table at the age given as the text of an integer,
// or as an integer of the Int32 range.
Checked<double> SurvivorsAtAgeText(CallContext &context, std::u16string_view ageText);
Checked<double> SurvivorsAtAge(CallContext &context, double age);

// Ax(x): the whole-life insurance at the age given as the text of an
// integer, which is evaluated once more as an integer argument.
Checked<double> WholeLifeInsuranceAtAgeText(CallContext &context, std::u16string_view ageText);

// The raw-text calls, stepped by the evaluation loop. Every one of these
// gives its value or its failure, as a built-in does.
Checked<CallStep> AnnuityCall(CallContext &context, ArgumentListCall &call);            // a(…)
Checked<CallStep> PureEndowmentCall(CallContext &context, ArgumentListCall &call);      // Axn1(x:n)
Checked<CallStep> EndowmentInsuranceCall(CallContext &context, ArgumentListCall &call); // Axn(x:n)
Checked<CallStep> TermInsuranceCall(CallContext &context, ArgumentListCall &call);      // Ax1n(x:n)

} // namespace dalvino
