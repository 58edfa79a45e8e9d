// The scan index answers as a plain scan of each piece would: every sub-range
// of every short text over the characters that matter, each walked afresh,
// both with the text indexed and with the text walked at each scan.

#include "eval/constants.h"
#include "eval/scanindex.h"
#include "numeric/regionalmarks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dalvino {
namespace {

int Level(char16_t c)
{
    switch (c) {
    case u'^': return 9;
    case u'*': case u'/': return 8;
    case u'\\': return 6;
    case u'%': return 5;
    case u'+': case u'-': return 4;
    default: return 0;
    }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A sign after an exponent letter: the letter ends a literal of digits and
// regional marks that runs back to an operator, a parenthesis, a colon or
// the start of the text, a digit follows the sign, and no constant's name
// ends at the letter covering the literal.
bool IsExponentSign(const std::u16string &text, std::size_t at, const Constants &constants, RegionalMarks marks)
{
    if (at < 2 || at + 1 >= text.size() || !IsDigit(text[at + 1]) || (text[at - 1] != u'e' && text[at - 1] != u'E'))
        return false;
    std::size_t start = at - 1;
    while (start > 0 && Level(text[start - 1]) == 0 && text[start - 1] != u'(' && text[start - 1] != u')'
           && text[start - 1] != u':')
        --start;
    const std::u16string literal = text.substr(start, at - 1 - start);
    bool anyDigit = false;
    for (const char16_t c : literal) {
        if (IsDigit(c))
            anyDigit = true;
        else if (c != marks.decimal && c != marks.grouping)
            return false;
    }
    if (!anyDigit)
        return false;
    for (const Constants::Entry &entry : constants.entries()) {
        const std::size_t end = at;
        if (entry.name.size() >= end - start && entry.name.size() <= end
            && constants.Find(std::u16string_view(text).substr(end - entry.name.size(), entry.name.size())))
            return false;
    }
    return true;
}

// The scan of the piece [begin, end), walked character by character.
ScanResult PlainScan(const std::u16string &text, std::size_t begin, std::size_t end, const Constants &constants,
                     RegionalMarks marks)
{
    if (begin >= end)
        return {};
    int depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        depth += text[i] == u'(' ? 1 : text[i] == u')' ? -1 : 0;
        if (depth < 0)
            return {ScanResult::Outcome::TooManyClosing, std::ptrdiff_t(i)};
    }
    if (depth != 0)
        return {ScanResult::Outcome::MissingClosing, -1};
    int loosest = 10;
    std::ptrdiff_t at = -1;
    depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char16_t c = text[i];
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        const int level = Level(c);
        if (depth != 0 || level == 0)
            continue;
        const bool sign = level == 4
                          && (i == begin || Level(text[i - 1]) != 0 || IsExponentSign(text, i, constants, marks));
        if (!sign && level <= loosest) {
            loosest = level;
            at = std::ptrdiff_t(i);
        }
    }
    if (at < 0)
        return {};
    return {ScanResult::Outcome::Split, at};
}

// Every text of up to `longest` characters from the alphabet.
template <typename Visit>
void EveryText(std::u16string_view alphabet, std::size_t longest, std::u16string &text, Visit visit)
{
    visit(text);
    if (text.size() == longest)
        return;
    for (const char16_t c : alphabet) {
        text.push_back(c);
        EveryText(alphabet, longest, text, visit);
        text.pop_back();
    }
}

// Texts longer than `walkedUpTo` are indexed, the others walked. With
// `reused`, that one index is rebuilt for every text in turn, as a
// calculator's is from one request to the next; else each is a fresh one.
void ExpectIndexAgrees(std::u16string_view alphabet, std::size_t longest, const Constants &constants,
                       RegionalMarks marks, std::size_t walkedUpTo, ScanIndex *reused = nullptr)
{
    std::u16string text;
    EveryText(alphabet, longest, text, [&](const std::u16string &t) {
        std::optional<ScanIndex> fresh;
        if (reused)
            reused->Rebuild(t, constants, marks, walkedUpTo);
        else
            fresh.emplace(t, constants, marks, walkedUpTo);
        const ScanIndex &index = reused ? *reused : *fresh;
        for (std::size_t begin = 0; begin <= t.size(); ++begin) {
            std::size_t colon = t.find(u':', begin);
            ASSERT_EQ(index.NextColon(std::ptrdiff_t(begin)), std::ptrdiff_t(colon == std::u16string::npos ? t.size() : colon));
            for (std::size_t end = begin; end <= t.size(); ++end) {
                const ScanResult expected = PlainScan(t, begin, end, constants, marks);
                const ScanResult found = index.Scan(std::ptrdiff_t(begin), std::ptrdiff_t(end));
                ASSERT_TRUE(found.outcome == expected.outcome && found.position == expected.position)
                    << "text " << std::string(t.begin(), t.end()) << " piece [" << begin << ", " << end
                    << "): outcome " << int(found.outcome) << " at " << found.position << ", a plain scan gives "
                    << int(expected.outcome) << " at " << expected.position;
            }
        }
    });
}

// Every text indexed, every text walked, and the two ways in turn.
constexpr std::size_t kWaysOfScanning[] = {0, std::size_t(-1), 3};

TEST(ScanIndex, AgreesWithAPlainScanOnEverySubRange)
{
    const Constants none;
    for (const std::size_t walkedUpTo : kWaysOfScanning) {
        SCOPED_TRACE(walkedUpTo);
        // Signs, exponents, parentheses, colons and every operator level.
        ExpectIndexAgrees(u"1e+-*(:)", 6, none, RegionalMarks::Greek(), walkedUpTo);
        ExpectIndexAgrees(u"2E-^\\%/,", 5, none, RegionalMarks::Greek(), walkedUpTo);
    }
}

TEST(ScanIndex, RebuiltForTextAfterTextAgreesWithAPlainScan)
{
    const Constants none;
    ScanIndex index;
    // Texts of every length and depth in turn, so each rebuild follows one
    // longer or deeper, shorter or shallower than itself, indexed or walked.
    ExpectIndexAgrees(u"1-(:)", 6, none, RegionalMarks::Greek(), 3, &index);
    // After a long, deep text whose memory is given back, and after one
    // whose memory is kept.
    for (const std::size_t keep : {std::size_t(0), std::size_t(1) << 20}) {
        std::u16string deep(3000, u'(');
        deep += u"1+2";
        deep.append(2999, u')');
        index.Rebuild(deep, none, RegionalMarks::Greek());
        ASSERT_EQ(index.Scan(0, std::ptrdiff_t(deep.size())).outcome, ScanResult::Outcome::MissingClosing);
        index.ReleaseAbove(keep);
        ExpectIndexAgrees(u"2+)(", 5, none, RegionalMarks::Greek(), 3, &index);
    }
}

TEST(ScanIndex, AgreesWhereAConstantsNameEndsAtTheExponentLetter)
{
    Constants constants;
    constants.Add(u"1e", u"5");
    constants.Add(u"E", u"2");
    for (const std::size_t walkedUpTo : kWaysOfScanning)
        ExpectIndexAgrees(u"1eE-.(", 6, constants, RegionalMarks::English(), walkedUpTo);
}

} // namespace
} // namespace dalvino
