/*
 * Compares texts by code point after simple case folding, for when the inline ASCII comparison
 * meets a unit beyond ASCII. Both sides are decoded from UTF-16 at their own positions, folded and
 * compared until they differ or one ends.
 */
#include "numeric/casefolding.h"

#include <algorithm>

namespace dalvino {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The code point that starts at i, moving past it.
char32_t TakeCodePoint(std::u16string_view text, std::size_t &i)
{
    const char16_t unit = text[i++];
    if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
        const char16_t low = text[i++];
        // The units D801 DC00 give 0x10000 + (1 << 10) + 0 = 0x10400.
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
    }
    return unit;
}

} // namespace

char32_t CaseFolded(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    const casefolding::FoldPair *begin = casefolding::kFoldPairs;
    const casefolding::FoldPair *end = begin + casefolding::kFoldPairCount;
    const auto *found = std::lower_bound(begin, end, c,
                                         [](const casefolding::FoldPair &pair, char32_t x) { return pair.from < x; });
    // The search stops at the first pair not below c, which may be the end or a greater code
    // point; then c folds to itself.
    return found != end && found->from == c ? found->to : c;
}

bool casefolding::EqualFoldedCodePoints(std::u16string_view a, std::u16string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (CaseFolded(TakeCodePoint(a, i)) != CaseFolded(TakeCodePoint(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}

} // namespace dalvino
