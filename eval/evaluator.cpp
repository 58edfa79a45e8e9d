// How the evaluator walks a text.
//
// A text is evaluated by one loop over a stack of frames held on the heap,
// not by recursion: a text of 32766 characters can nest as many levels
// deep, and the thread that calculates may have a small stack. Each frame is
// one piece of the working copy on its way to a value, with the stage it has
// reached. The loop advances the frame on top by one stage. A stage either
// finishes the piece, and its value goes to the frame below, or pushes the
// frame of a sub-piece to be evaluated first and names the stage of its own
// that takes up that value. A stage that fails returns its error as a
// value, and the loop ends at once, dropping the stack; so a deep text fails
// as fast as it succeeds, and a short one costs no exception. A built-in
// fails with its error as a value too, down to the arithmetic of the
// actuarial values.
//
// The stages of a piece:
//   Start             split at the loosest operator; or strip the brackets,
//                     take a sign, call a built-in, read a constant or a number
//   AfterRight        the right operand of ^ * / + - is known: the left next
//   AfterLeft         both are known: combine them
//   AfterIntegerLeft  the left operand of \ or % is known: the right next
//   AfterIntegerRight both are known: divide
//   AfterNegated      the operand of a leading "-" is known: negate it
//   PassOn            the value of the inner piece is the piece's value
//   InCall            a piece of a built-in's argument is known: the call
//                     goes on, with another piece or with its value
//
// The operand order is that of the recursive reading of the text: the right
// operand first for ^ * / + -, the left first for \ and %, and each
// built-in's pieces in its own order; so the same error wins in every case.

#include "eval/evaluator.h"

#include "eval/builtins.h"
#include "eval/constants.h"
#include "eval/scanindex.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/floatstatus.h"
#include "numeric/messages.h"

#include <algorithm>
#include <limits>
#include <string>

namespace dalvino {

namespace {

// The longest working copy: positions in it are 16-bit and one past the
// last must still be one.
constexpr std::size_t kLongestWorkingCopy = 32766;

constexpr std::size_t kFramesAtFirst = 16;

enum class Stage : std::uint8_t {
    Start,
    AfterRight,
    AfterLeft,
    AfterIntegerLeft,
    AfterIntegerRight,
    AfterNegated,
    PassOn,
    InCall,
};

// Makes `index` the one that pieces resolve against for as long as this
// object lives.
class IndexScope {
public:
    IndexScope(const ScanIndex *&slot, const ScanIndex *index)
        : slot_(slot), saved_(slot)
    {
        slot_ = index;
    }
    ~IndexScope() { slot_ = saved_; }
    IndexScope(const IndexScope &) = delete;
    IndexScope &operator=(const IndexScope &) = delete;

private:
    const ScanIndex *&slot_;
    const ScanIndex *saved_;
};

StepResult Combine(char16_t op, double left, double right)
{
    switch (op) {
    case u'^':
        return PowerStep(left, right);
    case u'*':
        return FiniteStep(left * right);
    case u'/':
        return DivideStep(left, right);
    case u'+':
        return FiniteStep(left + right);
    default:
        return FiniteStep(left - right);
    }
}

StepResult IntegerQuotientOrRemainder(char16_t op, double left, double right)
{
    const std::optional<std::int32_t> dividend = NearestInt32(left);
    if (!dividend)
        return {0.0, ErrorNumber::Overflow};
    const std::optional<std::int32_t> divisor = NearestInt32(right);
    if (!divisor)
        return {0.0, ErrorNumber::Overflow};
    if (*divisor == 0)
        return {0.0, ErrorNumber::DivisionByZero};
    if (*dividend == std::numeric_limits<std::int32_t>::min() && *divisor == -1)
        return {0.0, ErrorNumber::Overflow};
    // C++ division truncates toward zero and the remainder takes the sign of
    // the dividend, as the integer operators require.
    return {op == u'\\' ? double(*dividend / *divisor) : double(*dividend % *divisor), 0};
}

// Whether the text holds a space. A text box may hold 32767 characters, so
// the search takes blocks with no exit inside them, which the compiler turns
// into vector instructions; only the end of a block may stop it.
bool HoldsASpace(std::u16string_view text)
{
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        const char16_t *block = text.data() + i;
        unsigned spaces = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            spaces |= block[k] == u' ';
        if (spaces)
            return true;
    }
    for (; i < text.size(); ++i) {
        if (text[i] == u' ')
            return true;
    }
    return false;
}

// Where a piece of the working copy stands in the text as typed, which may
// hold spaces that the working copy has not.
TextSpan SpanAsTyped(std::u16string_view typed, std::u16string_view work, std::u16string_view piece)
{
    const auto begin = std::size_t(piece.data() - work.data());
    if (typed.data() == work.data())
        return {begin, piece.size()};
    std::size_t typedBegin = typed.size();
    std::size_t typedEnd = typed.size();
    std::size_t kept = 0; // characters of the working copy passed so far
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == u' ')
            continue;
        if (kept == begin)
            typedBegin = i;
        ++kept;
        if (kept == begin + piece.size()) {
            typedEnd = i + 1;
            break;
        }
    }
    if (piece.empty())
        typedEnd = typedBegin;
    return {typedBegin, typedEnd - typedBegin};
}

} // namespace

// One piece on its way to a value. Frames are plain values, so that the
// stack moves them as bytes.
struct EvaluationFrame {
    std::u16string_view work; // the piece of the working copy
    Stage stage = Stage::Start;
    // The value must be an integer argument, tested once it is known.
    bool integerArgument = false;
    // The frame's raw-text call is the one on top of the walk's calls.
    bool rawCall = false;
    char16_t op = 0;      // the operator split at
    std::u16string_view pending;  // the operand still to evaluate
    double operand = 0.0; // the operand evaluated first
    const Builtin *builtin = nullptr;
};

// One walk over a text: its frames, the raw-text calls in progress among
// them, and the text as received, which the descriptions of the whole
// text quote.
struct EvaluationWalk {
    std::vector<EvaluationFrame> &frames;
    std::vector<RawCall> &calls;
    std::u16string_view received;

    std::u16string_view ReceivedText(const EvaluationFrame &frame) const
    {
        return &frame == frames.data() ? received : frame.work;
    }
};

// The value text of a constant read in this evaluation, with what the
// reading gave.
struct ReadValue {
    const char16_t *text;
    NumberRead number;
};

struct EvaluationMemory::Buffers {
    std::vector<EvaluationFrame> frames;
    std::vector<RawCall> calls;
    ScanIndex index;
    std::u16string stripped; // the working copy of a text with spaces
    std::vector<ReadValue> readValues;

    // After a text far longer than everyday ones the memory goes back, so
    // that one huge text does not stay resident for the rest of a run.
    void ReleaseLarge()
    {
        constexpr std::size_t kKeptFrames = 1024;
        constexpr std::size_t kKeptCharacters = 4096;
        if (frames.capacity() > kKeptFrames)
            frames = {};
        if (calls.capacity() > kKeptFrames)
            calls = {};
        if (stripped.capacity() > kKeptCharacters)
            stripped = {};
        if (readValues.capacity() > kKeptFrames)
            readValues = {};
        // The index takes some twenty entries a character.
        index.ReleaseAbove(20 * kKeptCharacters);
    }
};

namespace {

// Gives back the memory of a very long text once its evaluation is over.
struct ReleaseLargeOnExit {
    EvaluationMemory::Buffers &memory;
    ~ReleaseLargeOnExit() { memory.ReleaseLarge(); }
};

} // namespace

EvaluationMemory::EvaluationMemory() : buffers_(std::make_unique<Buffers>()) {}
EvaluationMemory::~EvaluationMemory() = default;
void EvaluationMemory::ForgetConstantsRead() { buffers_->readValues.clear(); }
EvaluationMemory::EvaluationMemory(const EvaluationMemory &) : EvaluationMemory() {}
EvaluationMemory &EvaluationMemory::operator=(const EvaluationMemory &) { return *this; }
EvaluationMemory::EvaluationMemory(EvaluationMemory &&other) noexcept = default;
EvaluationMemory &EvaluationMemory::operator=(EvaluationMemory &&other) noexcept = default;

// What a stage did: finished its piece with a value, pushed a sub-piece, or
// failed, with the error in the evaluator's `failure_`.
struct Evaluator::Progress {
    bool finished = false;
    double value = 0.0;
    bool failed = false;
};

namespace {

using Progress = Evaluator::Progress;

Progress Finished(double value)
{
    return {true, value, false};
}

// Goes on at `then` once the piece, pushed on top, has its value.
Progress Await(EvaluationWalk &walk, EvaluationFrame &frame, Stage then, std::u16string_view piece,
               bool integerArgument = false)
{
    frame.stage = then;
    // The push may move the frames, `frame` among them; it is not used after.
    EvaluationFrame &pushed = walk.frames.emplace_back();
    pushed.work = piece;
    pushed.integerArgument = integerArgument;
    return {};
}

} // namespace

Evaluator::Evaluator(const Constants &constants, const Basis &basis, RegionalMarks marks,
                     EvaluationMemory *memory)
    : CallContext(basis, marks)
    , constants_(constants)
    , ownMemory_(memory ? nullptr : std::make_unique<EvaluationMemory>())
    , memory_(memory ? memory->buffers() : ownMemory_->buffers())
{
}

Evaluator::~Evaluator() = default;

double Evaluator::EvaluateExpression(std::u16string_view text)
{
    Result result = Calculate(text);
    if (result.failure)
        throw std::move(*result.failure);
    return result.value;
}

Evaluator::Result Evaluator::Calculate(std::u16string_view text)
{
    Result result;
    // The actuarial calls evaluate integer texts of their own in the midst
    // of an evaluation, and those are no new evaluation; nor is an error in
    // them the place that failed in the expression.
    if (index_) {
        EvaluationMemory::Buffers own;
        result.value = Evaluate(text, false, own, result.failure);
        return result;
    }
    const ReleaseLargeOnExit release{memory_};
    callFailure_.reset();
    result.value = Evaluate(text, true, memory_, result.failure);
    return result;
}

Checked<double> Evaluator::EvaluateInCall(std::u16string_view text)
{
    Result result = Calculate(text);
    if (!result.failure)
        return result.value;
    const std::int32_t number = result.failure->number;
    callFailure_ = std::move(result.failure);
    return Failure{number};
}

Failure Evaluator::FailCall(std::int32_t number, std::u16string description)
{
    callFailure_ = CalcError{number, std::move(description), std::nullopt};
    return {number};
}

double Evaluator::Evaluate(std::u16string_view text, bool wholeExpression, EvaluationMemory::Buffers &memory,
                           std::optional<CalcError> &failure)
{
    std::u16string &stripped = memory.stripped;
    std::u16string_view work = text;
    if (HoldsASpace(text)) {
        stripped.assign(text);
        stripped.erase(std::remove(stripped.begin(), stripped.end(), u' '), stripped.end());
        work = stripped;
    }
    if (work.size() > kLongestWorkingCopy) {
        CalcError error = StandardError(ErrorNumber::Overflow);
        if (wholeExpression)
            error.piece = TextSpan{0, text.size()};
        failure = std::move(error);
        return 0.0;
    }
    if (work.empty())
        return 0.0;

    // A new evaluation with memory of its own: the constants may have
    // changed since the last one. Memory given is told so by its owner.
    if (wholeExpression && ownMemory_)
        memory_.readValues.clear();
    memory.index.Rebuild(work, constants_, marks());
    const IndexScope scope(index_, &memory.index);
    return Run(text, work, wholeExpression, memory, failure);
}

Checked<double> Evaluator::IntegerArgument(std::u16string_view text)
{
    const Checked<double> value = EvaluateInCall(text);
    if (value.failed())
        return value;
    return IntegralValue(text, value.value);
}

Checked<double> Evaluator::IntegralValue(std::u16string_view text, double value)
{
    const WrittenIntegerRead read = ReadWrittenInteger(value, marks());
    if (read.failed())
        return read.failure();
    if (!read.value)
        return FailCall(ErrorNumber::ErrExpression, messages::NotAnInteger(text));
    return *read.value;
}

Evaluator::Progress Evaluator::FinishedAsInteger(std::u16string_view text, double value)
{
    return FinishedCall(IntegralValue(text, value));
}

Evaluator::Progress Evaluator::Fail(std::int32_t number, std::u16string description)
{
    failure_ = CalcError{number, std::move(description), std::nullopt};
    return {false, 0.0, true};
}

Evaluator::Progress Evaluator::FailStandard(std::int32_t number)
{
    failure_ = StandardError(number);
    return {false, 0.0, true};
}

Evaluator::Progress Evaluator::FinishedStep(StepResult step)
{
    if (step.error != 0) [[unlikely]]
        return FailStandard(step.error);
    return Finished(step.value);
}

Evaluator::Progress Evaluator::FinishedCall(Checked<double> result)
{
    if (result.failed()) [[unlikely]]
        return FailedCall(result.error);
    return Finished(result.value);
}

Evaluator::Progress Evaluator::FailedCall(std::int32_t number)
{
    // A call that kept no error of its own failed with a standard kind.
    if (!callFailure_)
        return FailStandard(number);
    failure_ = std::move(*callFailure_);
    callFailure_.reset();
    return {false, 0.0, true};
}

double Evaluator::Run(std::u16string_view received, std::u16string_view work, bool wholeExpression,
                     EvaluationMemory::Buffers &memory, std::optional<CalcError> &failure)
{
    // A failed evaluation leaves its frames behind.
    memory.frames.clear();
    memory.calls.clear();
    EvaluationWalk walk{memory.frames, memory.calls, received};
    // Enough for every everyday expression at once; deeper texts grow it.
    walk.frames.reserve(kFramesAtFirst);
    walk.frames.emplace_back().work = work;
    double value = 0.0;
    if (Walk(walk, value))
        return value;
    CalcError error = std::move(failure_);
    // The frame on top is the piece whose stage failed.
    if (wholeExpression && !error.piece)
        error.piece = SpanAsTyped(received, work, walk.frames.back().work);
    failure = std::move(error);
    return 0.0;
}

bool Evaluator::Walk(EvaluationWalk &walk, double &value)
{
    value = 0.0; // the value of the piece last finished
    for (;;) {
        Progress progress = Advance(walk.frames.back(), value, walk);
        if (progress.failed)
            return false;
        if (!progress.finished)
            continue;
        const EvaluationFrame &finished = walk.frames.back();
        if (finished.integerArgument) {
            progress = FinishedAsInteger(finished.work, progress.value);
            if (progress.failed)
                return false;
        }
        value = progress.value;
        if (finished.rawCall)
            walk.calls.pop_back();
        walk.frames.pop_back();
        if (walk.frames.empty())
            return true;
    }
}

Evaluator::Progress Evaluator::Advance(EvaluationFrame &frame, double value, EvaluationWalk &walk)
{
    switch (frame.stage) {
    case Stage::Start:
        return StartPiece(frame, walk);
    case Stage::AfterRight:
        frame.operand = value;
        return Await(walk, frame, Stage::AfterLeft, frame.pending);
    case Stage::AfterLeft:
        return FinishedStep(Combine(frame.op, value, frame.operand));
    case Stage::AfterIntegerLeft:
        frame.operand = value;
        return Await(walk, frame, Stage::AfterIntegerRight, frame.pending);
    case Stage::AfterIntegerRight:
        return FinishedStep(IntegerQuotientOrRemainder(frame.op, frame.operand, value));
    case Stage::AfterNegated:
        return Finished(Negate(value));
    case Stage::PassOn:
        return Finished(value);
    case Stage::InCall:
        return ContinueCall(frame, value, walk);
    }
    return Finished(value);
}

Evaluator::Progress Evaluator::StartPiece(EvaluationFrame &frame, EvaluationWalk &walk)
{
    const std::u16string_view work = frame.work;
    const std::ptrdiff_t n = std::ptrdiff_t(work.size());
    if (n == 0)
        return Finished(0.0);

    // The one scan for the operator to split at.
    const std::ptrdiff_t begin = index_->OffsetOf(work);
    const ScanResult scan = index_->Scan(begin, begin + n);
    switch (scan.outcome) {
    case ScanResult::Outcome::TooManyClosing:
        return Fail(ErrorNumber::ErrExpression, messages::TooManyClosing(walk.ReceivedText(frame)));
    case ScanResult::Outcome::MissingClosing:
        return Fail(ErrorNumber::ErrMissingParen, messages::MissingClosing(walk.ReceivedText(frame)));
    case ScanResult::Outcome::Split: {
        const std::size_t at = std::size_t(scan.position - begin);
        frame.op = work[at];
        const std::u16string_view left = work.substr(0, at);
        const std::u16string_view right = work.substr(at + 1);
        if (frame.op == u'\\' || frame.op == u'%') {
            frame.pending = right;
            return Await(walk, frame, Stage::AfterIntegerLeft, left);
        }
        // Every other operator takes its right operand first.
        frame.pending = left;
        return Await(walk, frame, Stage::AfterRight, right);
    }
    case ScanResult::Outcome::NoOperator:
        break;
    }

    const char16_t first = work.front();
    const char16_t last = work.back();
    if (first == u'(' && last == u')')
        return Await(walk, frame, Stage::PassOn, work.substr(1, std::size_t(n - 2)));
    if (first == u'-')
        return Await(walk, frame, Stage::AfterNegated, work.substr(1));
    if (first == u'+')
        return Await(walk, frame, Stage::PassOn, work.substr(1));
    if (last == u')' && n > 3) {
        if (const std::optional<Progress> call = StartCall(frame, walk))
            return *call;
    }
    return ReadConstantOrNumber(frame.work, walk.ReceivedText(frame));
}

std::optional<Evaluator::Progress> Evaluator::StartCall(EvaluationFrame &frame, EvaluationWalk &walk)
{
    const std::u16string_view work = frame.work;
    const std::size_t n = work.size();
    // Only a name as short as the built-in ones can be a call; the search
    // for its "(" stops there.
    const std::size_t open = work.substr(0, std::min(n, LongestBuiltinName() + 1)).find(u'(');
    if (open == std::u16string_view::npos)
        return std::nullopt;
    const Builtin *builtin = FindBuiltin(work.substr(0, open));
    if (!builtin)
        return std::nullopt;
    frame.builtin = builtin;
    const std::u16string_view argument = work.substr(open + 1, n - open - 2);
    if (std::holds_alternative<Value>(builtin->preparation))
        return Await(walk, frame, Stage::InCall, argument);
    if (std::holds_alternative<IntegerText>(builtin->preparation))
        return Await(walk, frame, Stage::InCall, argument, true);
    walk.calls.emplace_back().argument = argument;
    frame.rawCall = true;
    frame.stage = Stage::InCall;
    return TakeCallStep(frame, walk);
}

Evaluator::Progress Evaluator::ContinueCall(EvaluationFrame &frame, double value, EvaluationWalk &walk)
{
    const auto &preparation = frame.builtin->preparation;
    if (const auto *prepared = std::get_if<Value>(&preparation))
        return FinishedCall(prepared->compute(*this, value));
    // The value is an integer argument already, so of the Int32 range.
    if (const auto *prepared = std::get_if<IntegerText>(&preparation)) {
        if (prepared->computeAtInteger)
            return FinishedCall(prepared->computeAtInteger(*this, value));
        return FinishedCall(prepared->compute(*this, TextFromNumber(value, marks())));
    }
    RawCall &call = walk.calls.back();
    call.pieces[std::size_t(call.piecesDone)] = value;
    ++call.piecesDone;
    return TakeCallStep(frame, walk);
}

Evaluator::Progress Evaluator::TakeCallStep(EvaluationFrame &frame, EvaluationWalk &walk)
{
    const Checked<CallStep> next = std::get<RawText>(frame.builtin->preparation).next(*this, walk.calls.back());
    if (next.failed())
        return FailedCall(next.error);
    const CallStep &step = next.value;
    switch (step.kind) {
    case CallStep::Kind::EvaluatePiece:
        return Await(walk, frame, Stage::InCall, step.piece);
    case CallStep::Kind::IntegerPiece:
        return Await(walk, frame, Stage::InCall, step.piece, true);
    case CallStep::Kind::Value:
        break;
    }
    return Finished(step.value);
}

Evaluator::Progress Evaluator::ReadConstantOrNumber(std::u16string_view work, std::u16string_view received)
{
    if (const auto valueText = constants_.Find(work)) {
        const NumberRead read = ConstantValue(*valueText);
        if (read.error != 0)
            return FailStandard(read.error);
        return Finished(read.value);
    }
    const NumberRead read = ReadNumber(work, marks());
    if (read.error != 0)
        return Fail(read.error, messages::NotAConstant(received));
    return Finished(read.value);
}

NumberRead Evaluator::ConstantValue(std::u16string_view valueText)
{
    // A value box may hold 32767 characters and its name stand at every
    // operand of a long expression, so each value text is read only once.
    for (const ReadValue &read : memory_.readValues) {
        if (read.text == valueText.data())
            return read.number;
    }
    const NumberRead read = ReadNumber(valueText, marks());
    memory_.readValues.push_back({valueText.data(), read});
    return read;
}

std::ptrdiff_t Evaluator::IndexOfColon(std::u16string_view text, std::ptrdiff_t from) const
{
    const auto size = std::ptrdiff_t(text.size());
    if (!index_ || !index_->Holds(text) || from < 0 || from > size) {
        const std::size_t found = text.find(u':', std::size_t(std::max<std::ptrdiff_t>(from, 0)));
        return found == std::u16string_view::npos ? -1 : std::ptrdiff_t(found);
    }
    const std::ptrdiff_t begin = index_->OffsetOf(text);
    const std::ptrdiff_t found = index_->NextColon(begin + from);
    return found < begin + size ? found - begin : -1;
}

} // namespace dalvino
