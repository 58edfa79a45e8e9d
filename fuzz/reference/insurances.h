#pragma once

#include <QStringView>

namespace dalvino::reference {

class Evaluator;

// Net single premiums of a benefit of 1 at 4.25 %.
// Whole-life insurance; the argument is already the text of an integer.
double getAx(Evaluator &evaluator, QStringView ageText);
// The others take the raw argument text x:n.
double getAx1n(Evaluator &evaluator, QStringView argument); // term insurance
double getAxn1(Evaluator &evaluator, QStringView argument); // pure endowment
double getAxn(Evaluator &evaluator, QStringView argument);  // endowment insurance

} // namespace dalvino::reference
