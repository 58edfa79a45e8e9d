#pragma once

// What a built-in may ask of the evaluation that calls it: the technical
// basis (the life table and the rate),
// the regional marks, the value of a piece of text (plainly or as an integer
// argument), and where the next colon of an argument list stands.

#include "numeric/regionalmarks.h"

#include <cstddef>
#include <string_view>

namespace dalvino {

class Basis;

class CallContext {
public:
    const Basis &basis() const { return basis_; }
    RegionalMarks marks() const { return marks_; }

    // The value of the text, or a CalcError.
    virtual double EvaluateExpression(std::u16string_view text) = 0;

    // The value of the text, which must be an integer when written with 15
    // significant digits; returned as that exact integer.
    virtual double IntegerArgument(std::u16string_view text) = 0;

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
struct CallStep {
    enum class Kind { Value, EvaluatePiece, IntegerPiece };
    Kind kind = Kind::Value;
    std::u16string_view piece;
    double value = 0.0;

    static CallStep Done(double value) { return {Kind::Value, {}, value}; }
    static CallStep Evaluate(std::u16string_view piece) { return {Kind::EvaluatePiece, piece, 0.0}; }
    static CallStep Integer(std::u16string_view piece) { return {Kind::IntegerPiece, piece, 0.0}; }
};

} // namespace dalvino
