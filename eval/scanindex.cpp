#include "eval/scanindex.h"

#include "eval/constants.h"
#include "numeric/casefolding.h"

#include <algorithm>
#include <array>
#include <functional>

namespace dalvino {

namespace {

// The binding level of an operator character, 0 for any other character.
constexpr int OperatorLevel(char16_t c)
{
    switch (c) {
    case u'^':
        return 9;
    case u'*':
    case u'/':
        return 8;
    case u'\\':
        return 6;
    case u'%':
        return 5;
    case u'+':
    case u'-':
        return 4;
    default:
        return 0;
    }
}

// What the walk of a piece needs to know of a character: that it opens or
// closes a group, its binding level as an operator (4 to 9), or kOperand.
// One look-up in place of a chain of comparisons, since every character of
// every piece passes there.
constexpr int kOperand = 0;
constexpr int kOpening = 1;
constexpr int kClosing = 2;

constexpr std::array<std::int8_t, 128> kAsciiKinds = [] {
    std::array<std::int8_t, 128> kinds{};
    for (char16_t c = 0; c < kinds.size(); ++c)
        kinds[c] = std::int8_t(c == u'(' ? kOpening : c == u')' ? kClosing : OperatorLevel(c));
    return kinds;
}();

int KindOf(char16_t c)
{
    return c < kAsciiKinds.size() ? kAsciiKinds[c] : kOperand;
}

// Slot of a level in the index, loosest first.
int SlotOf(int level)
{
    switch (level) {
    case 4:
        return 0;
    case 5:
        return 1;
    case 6:
        return 2;
    case 8:
        return 3;
    default:
        return 4;
    }
}

constexpr int kLevelsLoosestFirst[] = {4, 5, 6, 8, 9};

// A result shown in exponent form, such as 2,01582043986464E-02, reads back
// as one number: the sign after its E belongs to the exponent. The literal
// before the E runs back to an operator, a parenthesis, a colon or the start,
// holds only digits and the regional marks, and at least one digit. Where
// the text up to the letter ends in a constant's name that spans the whole
// literal, as 12E or (3)1E may, the sign stays an operator: the expression
// may mean that constant. So no text that had a value changes it; only texts
// that could not be read before become numbers.
// Kept out of line: IsSign, at every "+" and "-" of every scan, stays small.
[[gnu::noinline]] bool IsExponentSign(std::u16string_view text, std::size_t at, const Constants &constants, RegionalMarks marks)
{
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (at < 2 || at + 1 >= text.size() || !isDigit(text[at + 1]))
        return false;
    const std::size_t letter = at - 1;
    if (text[letter] != u'E' && text[letter] != u'e')
        return false;

    const char16_t grouping = marks.grouping == 0 ? marks.decimal : marks.grouping;
    std::size_t start = letter;
    bool anyDigit = false;
    for (; start > 0; --start) {
        const char16_t c = text[start - 1];
        if (OperatorLevel(c) != 0 || c == u'(' || c == u')' || c == u':')
            break;
        if (isDigit(c))
            anyDigit = true;
        else if (c != marks.decimal && c != grouping)
            return false;
    }
    if (!anyDigit)
        return false;

    const std::size_t literalEnd = letter + 1;
    for (const Constants::Entry &entry : constants.entries()) {
        const std::size_t length = entry.name.size();
        if (length < literalEnd - start || length > literalEnd)
            continue;
        if (EqualIgnoringCase(text.substr(literalEnd - length, length), entry.name))
            return false;
    }
    return true;
}

// Whether the "+" or "-" at index i of a working copy is a sign, taking no
// part in the choice of the split, rather than an operator. Every rule of
// the operator scan that tells the two apart is here. (A piece that begins
// with a sign is told so by the scan itself, whatever stands before it.)
// The constants and marks tell which texts are numbers.
bool IsSign(std::u16string_view text, std::size_t i, const Constants &constants, RegionalMarks marks)
{
    const char16_t c = text[i];
    if (c != u'+' && c != u'-')
        return false;
    // At the start of the text, or right after another operator character,
    // a "+" or "-" is a sign of the operand that follows.
    if (i == 0 || OperatorLevel(text[i - 1]) != 0)
        return true;
    // Only after an exponent letter can it belong to a number; the test of
    // the literal before that is seldom needed.
    return (text[i - 1] == u'E' || text[i - 1] == u'e') && IsExponentSign(text, i, constants, marks);
}

} // namespace

std::int32_t ScanIndex::PreviousOperator(int slot, std::ptrdiff_t at) const
{
    return previousOperator_[std::size_t(slot) * (text_.size() + 1) + std::size_t(at)];
}

ScanIndex::ScanIndex(std::u16string_view workingCopy, const Constants &constants, RegionalMarks marks,
                     std::size_t walkedUpTo)
{
    Rebuild(workingCopy, constants, marks, walkedUpTo);
}

void ScanIndex::ReleaseAbove(std::size_t entries)
{
    if (tables_.capacity() + atDepth_.capacity() > entries) {
        tables_ = {};
        atDepth_ = {};
        text_ = {};
    }
}

void ScanIndex::Rebuild(std::u16string_view workingCopy, const Constants &constants, RegionalMarks marks,
                        std::size_t walkedUpTo)
{
    text_ = workingCopy;
    constants_ = &constants;
    marks_ = marks;
    indexed_ = workingCopy.size() > walkedUpTo;
    if (indexed_)
        BuildTables(constants, marks);
}

void ScanIndex::BuildTables(const Constants &constants, RegionalMarks marks)
{
    const auto n = std::int32_t(text_.size());
    const std::size_t entries = std::size_t(n) + 1;
    tables_.resize((3 + kLevels) * entries);
    depth_ = tables_.data();
    firstDrop_ = depth_ + entries;
    nextColon_ = firstDrop_ + entries;
    previousOperator_ = nextColon_ + entries;

    depth_[0] = 0;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    unsigned slotsPresent = 0;
    bool anyClosing = false;
    bool anyColon = false;
    for (std::int32_t i = 0; i < n; ++i) {
        const char16_t c = text_[std::size_t(i)];
        depth_[i + 1] = depth_[i] + (c == u'(') - (c == u')');
        lowest = std::min(lowest, depth_[i + 1]);
        highest = std::max(highest, depth_[i + 1]);
        if (const int level = OperatorLevel(c))
            slotsPresent |= 1u << SlotOf(level);
        anyClosing |= c == u')';
        anyColon |= c == u':';
    }
    slotsPresent_ = slotsPresent;
    anyClosing_ = anyClosing;
    anyColon_ = anyColon;

    // The depths looked up lie in lowest − 1 … highest, a few for an
    // everyday text; `offset` maps them to indices of plain arrays, one for
    // the first position at each depth and one a level for the last operator
    // at each depth, again in one allocation.
    const std::int32_t offset = 1 - lowest;
    const std::size_t depths = std::size_t(highest - lowest + 2);
    atDepth_.assign((1 + kLevels) * depths, -1);
    std::int32_t *firstAtDepth = atDepth_.data();
    // Without a ")" nothing drops below its start, and without a ":" there
    // is no colon to find: those tables are left unfilled and unread.
    if (anyClosing) {
        std::fill(firstAtDepth, firstAtDepth + depths, n);
        firstDrop_[n] = n;
        for (std::int32_t i = n - 1; i >= 0; --i) {
            firstAtDepth[std::size_t(depth_[i + 1] + offset)] = i;
            firstDrop_[i] = firstAtDepth[std::size_t(depth_[i] - 1 + offset)];
        }
    }
    if (anyColon) {
        nextColon_[n] = n;
        for (std::int32_t i = n - 1; i >= 0; --i)
            nextColon_[i] = text_[std::size_t(i)] == u':' ? i : nextColon_[i + 1];
    }

    // Only the levels whose operators the text holds are indexed.
    // For the k-th level present, its table and the last operator of that
    // level at each depth (indexed by the depth itself).
    std::int32_t *previous[kLevels];
    std::int32_t *lastAtDepth[kLevels];
    int presentAt[kLevels] = {}; // k for each slot present
    int present = 0;
    for (int slot = 0; slot < kLevels; ++slot) {
        if (slotsPresent & (1u << slot)) {
            previous[present] = previousOperator_ + std::size_t(slot) * entries;
            lastAtDepth[present] = firstAtDepth + std::size_t(slot + 1) * depths + std::size_t(offset);
            presentAt[slot] = present++;
        }
    }
    for (std::int32_t i = 0; i <= n; ++i) {
        const std::int32_t depth = depth_[i];
        for (int k = 0; k < present; ++k)
            previous[k][i] = lastAtDepth[k][depth];
        if (i == n)
            break;
        const int level = OperatorLevel(text_[std::size_t(i)]);
        if (level == 0 || IsSign(text_, std::size_t(i), constants, marks))
            continue;
        lastAtDepth[presentAt[SlotOf(level)]][depth] = i;
    }
}

bool ScanIndex::Holds(std::u16string_view piece) const
{
    const std::less_equal<const char16_t *> notAfter;
    return notAfter(text_.data(), piece.data())
        && notAfter(piece.data() + piece.size(), text_.data() + text_.size());
}

ScanResult ScanIndex::Scan(std::ptrdiff_t begin, std::ptrdiff_t end) const
{
    if (begin >= end)
        return {};
    if (!indexed_)
        return Walk(begin, end);
    if (anyClosing_ && firstDrop_[std::size_t(begin)] < end)
        return {ScanResult::Outcome::TooManyClosing, firstDrop_[std::size_t(begin)]};
    if (depth_[std::size_t(end)] != depth_[std::size_t(begin)])
        return {ScanResult::Outcome::MissingClosing, -1};
    // No depth inside the piece falls below its start, so an operator at the
    // depth of the end lies at depth 0 of the piece.
    for (int level : kLevelsLoosestFirst) {
        if (!(slotsPresent_ & (1u << SlotOf(level))))
            continue;
        const std::int32_t position = PreviousOperator(SlotOf(level), end);
        // A "+" or "-" that opens the piece is a sign there, whatever stands
        // before it in the whole text.
        if (position >= begin && !(level == 4 && position == begin))
            return {ScanResult::Outcome::Split, position};
    }
    return {};
}

ScanResult ScanIndex::Walk(std::ptrdiff_t begin, std::ptrdiff_t end) const
{
    std::int32_t depth = 0;
    int loosest = 10;
    std::ptrdiff_t split = -1;
    for (std::ptrdiff_t i = begin; i < end; ++i) {
        const int kind = KindOf(text_[std::size_t(i)]);
        if (kind == kOperand)
            continue;
        if (kind == kOpening) {
            ++depth;
        } else if (kind == kClosing) {
            if (--depth < 0)
                return {ScanResult::Outcome::TooManyClosing, i};
        } else if (depth == 0 && kind <= loosest) {
            // The rightmost operator of the loosest level; a sign, at the
            // start of the piece or as the text's own, is none.
            if (kind == 4 && (i == begin || IsSign(text_, std::size_t(i), *constants_, marks_)))
                continue;
            loosest = kind;
            split = i;
        }
    }
    if (depth != 0)
        return {ScanResult::Outcome::MissingClosing, -1};
    if (split < 0)
        return {};
    return {ScanResult::Outcome::Split, split};
}

} // namespace dalvino
