#pragma once

// The comparison of the evaluation loop with the recursive evaluator.

#include "calculator/calculator.h"
#include "eval/constants.h"
#include "numeric/regionalmarks.h"

#include <QString>

namespace dalvino::fuzzing {

// The constants of the request as the calculator builds them; false when two
// rows name the same constant.
bool BuildConstants(const CalculationRequest &request, Constants &constants);

// Evaluates the text with both evaluators and aborts, printing both
// outcomes, when they differ.
void ExpectSameOutcome(const QString &expression, const Constants &constants, RegionalMarks marks);

} // namespace dalvino::fuzzing
