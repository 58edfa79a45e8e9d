// The project's case-folding table against Qt's, for every code point, and
// names compared as the constants table compares them.

#include "numeric/casefolding.h"
#include "support/qtprinting.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <random>

namespace dalvino {
namespace {

// The table comes from Unicode 15.0 (Debian's unicode-data), Qt 6.4 carries
// Unicode 14.0. Unicode 15.0 added letters, but no pair of capital and small
// letters and no new folding, so the two agree on every code point; a later
// Unicode that adds pairs would show here as a list of the new letters.
TEST(CaseFolding, AgreesWithQtForEveryCodePoint)
{
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const char32_t ours = CaseFolded(c);
        const char32_t qts = QChar::toCaseFolded(c);
        if (ours != qts && ++differences <= 20) {
            ADD_FAILURE() << std::hex << "U+" << unsigned(c) << " folds to U+" << unsigned(ours)
                          << ", Qt folds it to U+" << unsigned(qts);
        }
    }
    EXPECT_EQ(differences, 0);
}

// EqualIgnoringCase tells texts of different lengths apart at once.
TEST(CaseFolding, KeepsEveryCodePointOnItsSideOfTheBasicPlane)
{
    for (std::size_t i = 0; i < casefolding::kFoldPairCount; ++i) {
        const casefolding::FoldPair pair = casefolding::kFoldPairs[i];
        EXPECT_EQ(pair.from > 0xFFFF, pair.to > 0xFFFF) << std::hex << unsigned(pair.from);
        if (i > 0)
            EXPECT_LT(casefolding::kFoldPairs[i - 1].from, pair.from) << "the table is searched by halves";
    }
}

bool QtEqual(std::u16string_view a, std::u16string_view b)
{
    return AsQtView(a).compare(AsQtView(b), Qt::CaseInsensitive) == 0;
}

TEST(EqualIgnoringCase, ComparesNamesAsQtDoes)
{
    struct Case {
        std::u16string_view a;
        std::u16string_view b;
        bool equal;
    };
    const Case cases[] = {
        {u"σας", u"ΣΑΣ", true},
        {u"ΣΑς", u"σας", true},
        {u"Straße", u"STRASSE", false}, // a full folding, not a simple one
        {u"ſ", u"S", true},              // the long s folds to s
        {u"K", u"\u212A", true},         // the Kelvin sign folds to k
        {u"İ", u"i", false},             // only a full folding takes the dot away
        {u"\U00010400", u"\U00010428", true},
        {u"\xD800", u"\xDC00", false},   // lone surrogates stand for themselves
        {u"\xD801", u"\xD801", true},
        {u"\xD801\xDC00", u"\xD801", false},
        {u"k1", u"K1", true},
        {u"ab\U00010400", u"AB\U00010428", true}, // an ASCII start, then a pair
        {u"x\u212A", u"XK", true},
        {u"k", u"k ", false},
        {u"", u"", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(ToQString(c.a).toStdString() + " / " + ToQString(c.b).toStdString());
        EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal);
        EXPECT_EQ(QtEqual(c.a, c.b), c.equal);
    }

    // Short texts of letters with and without case, in both planes.
    const char16_t units[] = {u'a', u'A', u'σ', u'Σ', u'ς', u'1', 0xD801, 0xDC00, 0xDC28, u'\u212A', u'k'};
    std::mt19937 random(16);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(units) - 1);
    for (int i = 0; i < 20000; ++i) {
        std::u16string a;
        std::u16string b;
        for (int k = int(random() % 4); k > 0; --k)
            a += units[pick(random)];
        for (int k = int(random() % 4); k > 0; --k)
            b += units[pick(random)];
        ASSERT_EQ(EqualIgnoringCase(a, b), QtEqual(a, b)) << ToQString(a).toStdString() << " / "
                                                          << ToQString(b).toStdString();
    }
}

} // namespace
} // namespace dalvino
