#include "reference/evaluator.h"

#include "reference/builtins.h"
#include "numeric/calcerror.h"
#include "eval/constants.h"
#include "numeric/conversions.h"
#include "numeric/floatstatus.h"
#include "eval/scanindex.h"

#include <limits>
#include <optional>

namespace dalvino::reference {

namespace {

// The longest working copy: positions in it are 16-bit and one past the
// last must still be one.
constexpr qsizetype kLongestWorkingCopy = 32766;

QString Quoted(const char16_t *prefix, QStringView text, const char16_t *suffix)
{
    QString quoted = QString::fromUtf16(prefix);
    quoted.append(text);
    quoted.append(QString::fromUtf16(suffix));
    return quoted;
}

// Makes `index` the one that sub-expressions resolve against for as long as
// this object lives.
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

double IntegerQuotientOrRemainder(QChar op, double left, double right)
{
    const std::int32_t dividend = ToInt32(left);
    const std::int32_t divisor = ToInt32(right);
    if (divisor == 0)
        RaiseStandard(ErrorNumber::DivisionByZero);
    if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1)
        RaiseStandard(ErrorNumber::Overflow);
    // C++ division truncates toward zero and the remainder takes the sign of
    // the dividend, as the integer operators require.
    return op == u'\\' ? double(dividend / divisor) : double(dividend % divisor);
}

} // namespace

Evaluator::Evaluator(const Constants &constants, const LifeTable &lifeTable, RegionalMarks marks)
    : constants_(constants), lifeTable_(lifeTable), marks_(marks)
{
}

Evaluator::~Evaluator() = default;

double Evaluator::EvaluateExpression(QStringView text)
{
    // A piece of the working copy being evaluated has no spaces and is
    // already indexed.
    if (index_ && index_->Holds(text))
        return EvaluateWorkingCopy(text, text);

    QString stripped;
    QStringView work = text;
    if (text.contains(u' ')) {
        stripped = text.toString();
        stripped.remove(u' ');
        work = stripped;
    }
    if (work.size() > kLongestWorkingCopy)
        RaiseStandard(ErrorNumber::Overflow);
    if (work.isEmpty())
        return 0.0;

    // A new evaluation: the constants may have changed since the last one.
    if (!index_)
        readValues_.clear();
    const ScanIndex index(work);
    const IndexScope scope(index_, &index);
    return EvaluateWorkingCopy(text, work);
}

double Evaluator::ConstantValue(QStringView valueText)
{
    // A value box may hold 32767 characters and its name stand at every
    // operand of a long expression, so each value text is read only once.
    for (const ReadValue &read : readValues_) {
        if (read.text == valueText.data()) {
            if (read.failure)
                throw *read.failure;
            return read.value;
        }
    }
    try {
        const double value = NumberFromText(valueText, marks_);
        readValues_.push_back({valueText.data(), value, std::nullopt});
        return value;
    } catch (const CalcError &error) {
        readValues_.push_back({valueText.data(), 0.0, error});
        throw;
    }
}

double Evaluator::EvaluateWorkingCopy(QStringView received, QStringView work)
{
    const qsizetype n = work.size();
    if (n == 0)
        return 0.0;

    const qsizetype begin = index_->OffsetOf(work);
    const ScanResult scan = index_->Scan(begin, begin + n);
    switch (scan.outcome) {
    case ScanResult::Outcome::TooManyClosing:
        Raise(ErrorNumber::ErrExpression, QStringLiteral("EvaluateExpression"),
              Quoted(u"Πολλές ) σε '", received, u"'"));
    case ScanResult::Outcome::MissingClosing:
        Raise(ErrorNumber::ErrMissingParen, QStringLiteral("EvaluateExpression"),
              Quoted(u"Απουσία ) σε '", received, u"'"));
    case ScanResult::Outcome::Split: {
        const qsizetype at = scan.position - begin;
        const QChar op = work[at];
        const QStringView leftText = work.first(at);
        const QStringView rightText = work.sliced(at + 1);
        if (op == u'\\' || op == u'%') {
            const double left = EvaluateExpression(leftText);
            const double right = EvaluateExpression(rightText);
            return IntegerQuotientOrRemainder(op, left, right);
        }
        // Every other operator takes its right operand first.
        const double right = EvaluateExpression(rightText);
        const double left = EvaluateExpression(leftText);
        switch (op.unicode()) {
        case u'^':
            return Power(left, right);
        case u'*':
            return CheckedMultiply(left, right);
        case u'/':
            return CheckedDivide(left, right);
        case u'+':
            return CheckedAdd(left, right);
        default:
            return CheckedSubtract(left, right);
        }
    }
    case ScanResult::Outcome::NoOperator:
        break;
    }

    const QChar first = work.front();
    const QChar last = work.back();
    if (first == u'(' && last == u')')
        return EvaluateExpression(work.sliced(1, n - 2));
    if (first == u'-')
        return Negate(EvaluateExpression(work.sliced(1)));
    if (first == u'+')
        return EvaluateExpression(work.sliced(1));

    if (last == u')' && n > 3) {
        // Only a name as short as the built-in ones can be a call; the
        // search for its "(" stops there.
        const qsizetype open = work.first(std::min<qsizetype>(n, kLongestBuiltinName + 1)).indexOf(u'(');
        if (open >= 0) {
            const QString name = work.first(open).toString().toLower();
            if (const auto value = CallBuiltin(*this, name, work.sliced(open + 1, n - open - 2)))
                return *value;
        }
    }

    if (const auto valueText = constants_.Find(work))
        return ConstantValue(*valueText);

    try {
        return NumberFromText(work, marks_);
    } catch (const CalcError &error) {
        Raise(error.number, QStringLiteral("EvaluateExpression"),
              Quoted(u"Σφάλμα στον υπολογισμό της '", received, u"' ως σταθεράς."));
    }
}

qsizetype Evaluator::IndexOfColon(QStringView text, qsizetype from) const
{
    if (!index_ || !index_->Holds(text) || from < 0 || from > text.size())
        return text.indexOf(u':', from);
    const qsizetype begin = index_->OffsetOf(text);
    const qsizetype found = index_->NextColon(begin + from);
    return found < begin + text.size() ? found - begin : -1;
}

double Evaluator::IntegerArgument(QStringView text)
{
    const double value = EvaluateExpression(text);
    // The test is made on the 15-digit text, so a value that misses an
    // integer only below its 15th digit counts as that integer.
    const QString written = TextFromNumber(value, marks_);
    const std::int32_t integer = ToInt32(NumberFromText(written, marks_));
    const double readBack = NumberFromText(written, marks_);
    if (readBack != double(integer)) {
        Raise(ErrorNumber::ErrExpression, QStringLiteral(" "),
              Quoted(u"Το όρισμα  ", text, u"  δεν είναι ακέραιος"));
    }
    return readBack;
}

} // namespace dalvino::reference
