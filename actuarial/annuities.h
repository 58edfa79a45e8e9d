#pragma once

#include <QStringView>

namespace dalvino {

class Evaluator;

// The annuity-due a(x), a(x:n), a(x:y:n) or a(x:y:) for the raw argument
// text, which it splits at its colons and evaluates part by part.
double getAnnuity(Evaluator &evaluator, QStringView argument);

} // namespace dalvino
