#pragma once

#include <QStringView>

#include <cstdint>

namespace dalvino::reference {

class Evaluator;

// The annuity-due a(x), a(x:n), a(x:y:n) or a(x:y:) for the raw argument
// text, which it splits at its colons and evaluates part by part.
double getAnnuity(Evaluator &evaluator, QStringView argument);

// Shared with the insurance values, whose x:n argument is read alike.

// The 1-based position, as an Int16, of the first ":" at or after the 1-based
// position `from`; 0 when there is none.
std::int16_t ColonPosition(const Evaluator &evaluator, QStringView text, std::int16_t from);

// A missing integer argument: the argument begins with a colon, or (for the
// insurance values) holds none.
[[noreturn]] void RaiseMissingLeadingArgument();
// A colon followed directly by another.
[[noreturn]] void RaiseMissingMiddleArgument();
// Nothing, or no integer, where the term n belongs; quotes the argument.
[[noreturn]] void RaiseMissingTermArgument(QStringView argument);

} // namespace dalvino::reference
