#pragma once

#include "numeric/calcerror.h"

#include <cstdint>
#include <utility>

namespace dalvino {

// A failure with the number of its error, whatever the type of the value
// that it stands in for.
struct Failure {
    std::int32_t error;
};

// The outcome of a step that may fail: its value, or the number of the
// error it fails with. The steps of the arithmetic and of the actuarial
// values fail with the standard kinds, whose descriptions are fixed; the
// evaluation keeps the description of any error of its own beside it.
// A failing line of a batch or row of a table is as common as a succeeding
// one, so errors travel as values and each step tests them: an exception
// would cost a failure several times what its value costs.
template <typename T>
struct [[nodiscard]] Checked {
    T value{};
    std::int32_t error = 0; // 0 when the step succeeded

    Checked() = default;
    Checked(T succeeded) : value(std::move(succeeded)) {}
    Checked(T result, std::int32_t number) : value(std::move(result)), error(number) {}
    Checked(Failure failure) : error(failure.error) {}

    bool failed() const { return error != 0; }
    // The same failure, for a caller whose value has another type.
    Failure failure() const { return {error}; }
};

// The value, or its error of a standard kind raised, for a caller that lets
// errors travel as exceptions: the throwing signatures that tests and the
// reading of the built-in table use.
template <typename T>
T ValueOrRaise(const Checked<T> &checked)
{
    if (checked.failed()) [[unlikely]]
        RaiseStandard(checked.error);
    return checked.value;
}

} // namespace dalvino
