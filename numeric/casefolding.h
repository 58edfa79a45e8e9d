#pragma once

// Names compared without regard to letter case, by the simple case folding
// of Unicode: "σας", "ΣΑΣ" and "ΣΑς" are one name. The folding table is
// generated at build time from the Unicode character database.

#include <cstddef>
#include <string_view>

namespace dalvino {

// The simple case folding of a code point; the code point itself when it
// has none.
char32_t CaseFolded(char32_t c);

// The simple case folding of an ASCII unit: A to Z in lower case.
constexpr char16_t AsciiFolded(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

namespace casefolding {
// EqualIgnoringCase of texts of one length, from a code point on.
bool EqualFoldedCodePoints(std::u16string_view a, std::u16string_view b);
} // namespace casefolding

// Whether the texts are equal code point by code point once folded. A
// surrogate without its partner stands for itself.
//
// Names are mostly ASCII and looked up at every operand: their ASCII start
// is compared here, without a call; the table is consulted only from the
// first other unit on, where a code point begins.
inline bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    // No simple folding leaves its plane, so texts of different lengths
    // never fold alike.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char16_t x = a[i];
        const char16_t y = b[i];
        // A letter beyond ASCII may fold to an ASCII one (the Kelvin sign to k).
        if (x >= 0x80 || y >= 0x80)
            return casefolding::EqualFoldedCodePoints(a.substr(i), b.substr(i));
        if (AsciiFolded(x) != AsciiFolded(y))
            return false;
    }
    return true;
}

namespace casefolding {
struct FoldPair {
    char32_t from;
    char32_t to;
};
// In ascending order of `from`.
extern const FoldPair kFoldPairs[];
extern const std::size_t kFoldPairCount;
} // namespace casefolding

} // namespace dalvino
