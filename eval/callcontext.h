#pragma once

// What a built-in may ask of the evaluation that calls it: the technical
// basis (the life table and the rate),
// the regional marks, the value of a piece of text (plainly or as an integer
// argument), and where the next colon of an argument list stands.

#include "numeric/checked.h"
#include "numeric/regionalmarks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dalvino {

class Basis;

class CallContext {
public:
    const Basis &basis() const { return basis_; }
    RegionalMarks marks() const { return marks_; }

    // The value of a text evaluated in the midst of a call, or its failure,
    // whose error the context keeps as the call's (see FailCall).
    virtual Checked<double> EvaluateInCall(std::u16string_view text) = 0;

    // The same for a text whose value must be an integer when written with
    // 15 significant digits; returned as that exact integer.
    virtual Checked<double> IntegerArgument(std::u16string_view text) = 0;

    // The failure of a call with a description of its own, which the context
    // keeps as the error of the evaluation; the call returns it. A call that
    // fails with the number of a standard kind alone shows its standard
    // description.
    virtual Failure FailCall(std::int32_t number, std::u16string description) = 0;

    // The index in the text of its first ":" at or after `from`, or -1.
    virtual std::ptrdiff_t IndexOfColon(std::u16string_view text, std::ptrdiff_t from) const = 0;

protected:
    CallContext(const Basis &basis, RegionalMarks marks) : basis_(basis), marks_(marks) {}
    ~CallContext() = default;
    CallContext(const CallContext &) = delete;
    CallContext &operator=(const CallContext &) = delete;

private:
    const Basis &basis_;
    RegionalMarks marks_;
};

// What a raw-text call asks for next: a piece of its argument evaluated
// plainly or as an integer argument, or nothing more, its value being known.
// A call that fails returns its failure in place of a step.
struct CallStep {
    enum class Kind { Value, EvaluatePiece, IntegerPiece };
    Kind kind = Kind::Value;
    std::u16string_view piece;
    double value = 0.0;

    static CallStep Done(double value) { return {Kind::Value, {}, value}; }
    static Checked<CallStep> Done(Checked<double> value)
    {
        if (value.failed())
            return value.failure();
        return Done(value.value);
    }
    static CallStep Evaluate(std::u16string_view piece) { return {Kind::EvaluatePiece, piece, 0.0}; }
    static CallStep Integer(std::u16string_view piece) { return {Kind::IntegerPiece, piece, 0.0}; }
};

} // namespace dalvino
