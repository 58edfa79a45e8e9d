#pragma once

#include "numeric/regionalmarks.h"

#include <QStringView>

#include <optional>

namespace dalvino::reference {

class Evaluator;

// Calls the built-in function of the lower-cased name with the argument text
// (the characters between the first "(" and the final ")"). Returns nothing,
// having evaluated nothing, when the name is not built in.
std::optional<double> CallBuiltin(Evaluator &evaluator, QStringView lowerName, QStringView argument);

// x! formed from the top down as 1 × x × (x − 1) × … × 2; 1 for every x
// below 2. The argument must be an integer within the Int32 range.
double Factorial(double x, RegionalMarks marks);

// The longest built-in name, so the dispatch can rule out longer ones at once.
inline constexpr int kLongestBuiltinName = 9;

} // namespace dalvino::reference
