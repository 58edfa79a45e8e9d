#pragma once

#include "numeric/regionalmarks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dalvino {

class Constants;

// What the operator scan finds in one piece of a working copy.
struct ScanResult {
    enum class Outcome {
        NoOperator,     // nothing to split at depth 0
        Split,          // split at `position`
        TooManyClosing, // a ")" takes the depth below 0
        MissingClosing, // the depth is above 0 at the end
    };
    Outcome outcome = Outcome::NoOperator;
    std::ptrdiff_t position = -1; // index in the working copy of the operator
};

// An index of one working copy that answers the operator scan of any piece
// of it in logarithmic time or better. The evaluator splits a piece into
// pieces of the same copy thousands of levels deep; scanning each piece
// afresh would cost time that grows with the square of the text's length.
//
// The scan of a piece [begin, end) is the left-to-right walk over its
// characters at depth 0 that takes the rightmost operator of the loosest
// level, where "+" and "-" are signs at the start of the piece or after
// another operator character, or the sign of a number's exponent. The
// constants and marks tell which texts are numbers.
//
// A text of a few characters is walked piece by piece instead: its few
// pieces cost less to walk than its tables to build. (The walks of a long
// sum of terms grow with the square of its length: at some twelve
// characters they cost what the tables cost.)
class ScanIndex {
public:
    // The longest working copy that is walked rather than indexed.
    static constexpr std::size_t kWalkedUpTo = 12;

    // An index of no text yet, for Rebuild.
    ScanIndex() = default;
    ScanIndex(std::u16string_view workingCopy, const Constants &constants, RegionalMarks marks,
              std::size_t walkedUpTo = kWalkedUpTo);
    ScanIndex(const ScanIndex &) = delete;
    ScanIndex &operator=(const ScanIndex &) = delete;

    // Indexes another working copy in the memory of the last one, which a
    // calculator keeps from one request to the next: the cost is then that
    // of the text's own length, with no allocation once the memory is big
    // enough. The text and the constants must outlive the scans.
    // `walkedUpTo` is kWalkedUpTo but where a test holds the two ways
    // against each other.
    void Rebuild(std::u16string_view workingCopy, const Constants &constants, RegionalMarks marks,
                 std::size_t walkedUpTo = kWalkedUpTo);

    // Gives the memory back when it holds more than `entries` entries, as
    // after one very long text.
    void ReleaseAbove(std::size_t entries);

    // Whether the view is a piece of this working copy.
    bool Holds(std::u16string_view piece) const;
    std::ptrdiff_t OffsetOf(std::u16string_view piece) const { return piece.data() - text_.data(); }

    ScanResult Scan(std::ptrdiff_t begin, std::ptrdiff_t end) const;

    // The index of the first ":" at or after `at`, or the length of the
    // working copy when there is none.
    std::ptrdiff_t NextColon(std::ptrdiff_t at) const
    {
        if (!indexed_)
            return std::ptrdiff_t(std::min(text_.find(u':', std::size_t(at)), text_.size()));
        return anyColon_ ? nextColon_[std::size_t(at)] : std::ptrdiff_t(text_.size());
    }

private:
    static constexpr int kLevels = 5; // 4, 5, 6, 8, 9 from loosest to tightest
    // The entry of previousOperator_ for the level in `slot`, loosest first,
    // at the position `at`.
    std::int32_t PreviousOperator(int slot, std::ptrdiff_t at) const;
    void BuildTables(const Constants &constants, RegionalMarks marks);
    // The scan of a piece of a text that is not indexed, walked.
    ScanResult Walk(std::ptrdiff_t begin, std::ptrdiff_t end) const;

    std::u16string_view text_;
    // Whether the tables below hold the text; else Walk reads the text with
    // these constants and marks.
    bool indexed_ = false;
    const Constants *constants_ = nullptr;
    RegionalMarks marks_;
    // The tables below, one after another in one allocation, since a text
    // may be indexed for every calculation. Each has an entry for every
    // position i = 0 … n, n the length of the working copy.
    std::vector<std::int32_t> tables_;
    // Working space of Rebuild: the first position at each depth, and for
    // each level the last operator at each depth.
    std::vector<std::int32_t> atDepth_;
    // depth_[i]: the parenthesis depth before character i.
    std::int32_t *depth_ = nullptr;
    // firstDrop_[i]: the first j ≥ i at which a ")" takes the depth below
    // depth_[i], or n.
    std::int32_t *firstDrop_ = nullptr;
    // nextColon_[i]: the first j ≥ i that holds a ":", or n; the argument
    // lists of nested calls are searched for their colons level by level.
    std::int32_t *nextColon_ = nullptr;
    // For each level, the last operator of that level before position i at
    // the depth depth_[i], or −1; (n + 1) entries a level.
    std::int32_t *previousOperator_ = nullptr;
    // Bit s: the text holds an operator of the level in slot s; the tables
    // of the other levels are not filled. Whether the text holds a ")" and a
    // ":", without which firstDrop_ and nextColon_ are not filled.
    unsigned slotsPresent_ = 0;
    bool anyClosing_ = false;
    bool anyColon_ = false;
};

} // namespace dalvino
