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

// Whether the texts are equal code point by code point once folded. A
// surrogate without its partner stands for itself.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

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
