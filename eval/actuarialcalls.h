#pragma once

// The argument grammar of the actuarial built-ins: how the age of a column
// is read from its integer text, and how the argument lists x:n, x:y:n and
// x:y: of the annuity and insurance values are split at their colons, read
// piece by piece and checked, before the actuarial layer computes on the
// ages and terms as integers.

#include "actuarial/formedcolumns.h"
#include "eval/builtins.h"

#include <QStringView>

namespace dalvino {

class Evaluator;
class LifeTable;

// A column at the age given as the text of an integer.
double ColumnAtAgeText(const LifeTable &lx, Column column, QStringView ageText);

// l(x): the entry of the table at the age given as the text of an integer.
double SurvivorsAtAgeText(Evaluator &evaluator, QStringView ageText);

// Ax(x): the whole-life insurance at the age given as the text of an
// integer, which is evaluated once more as an integer argument.
double WholeLifeInsuranceAtAgeText(Evaluator &evaluator, QStringView ageText);

// The raw-text calls, stepped by the evaluation loop.
CallStep AnnuityCall(Evaluator &evaluator, RawCall &call);           // a(…)
CallStep PureEndowmentCall(Evaluator &evaluator, RawCall &call);     // Axn1(x:n)
CallStep EndowmentInsuranceCall(Evaluator &evaluator, RawCall &call); // Axn(x:n)
CallStep TermInsuranceCall(Evaluator &evaluator, RawCall &call);     // Ax1n(x:n)

} // namespace dalvino
