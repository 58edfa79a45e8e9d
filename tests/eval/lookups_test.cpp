// What the evaluation looks up once for the whole expression and shares
// among its pieces: the value of a constant, read once however often its name
// stands in the text; the colons of the argument lists, found through the
// expression's index, each within its own argument.

#include "support/requestharness.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace test;

// A name used at every operand of a long chain, its value box filled to the
// brim: reading the whole value text afresh at every use would take seconds.
TEST(ConstantValues, AreReadOncePerCalculation)
{
    const QString chain = u"k"_s + u"+k"_s.repeated(16382);
    const Rows rows = {{u"k"_s, u"0,"_s + u"0"_s.repeated(32764) + u"1"_s}};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ShownFor(chain, rows), u"0"_s);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Tens of milliseconds when each value is read once, even under the
    // sanitizers on a slow machine; many seconds when it is read each time.
    EXPECT_LT(elapsed, std::chrono::seconds(10));

    // A value that cannot be read fails at its first use, with the
    // constant's own error.
    const Rows bad = {{u"k"_s, u"9"_s.repeated(32767)}};
    EXPECT_EQ(ShownFor(chain, bad), kOverflow);
}

// Searching the argument of every level of a(a(a(...))) anew for its colons
// would take time that grows with the square of the depth, so the search
// goes through the index of the whole expression; it must still keep to the
// argument it is asked about.
TEST(ArgumentColons, AreFoundWithinEachArgumentsOwnText)
{
    ExpectRequestsShow({
        // A later call's colon lies outside the argument 30.
        {"an annuity without a colon before one with", u"a(30)-a(30)+a(1:2)"_s, u"1,95705012671698"_s},
        {"an insurance without a colon before one with", u"Ax1n(30)+a(1:2)"_s, u" Απουσία ακεραίου ορίσματος "_s},
        {"a second colon beyond the argument", u"a(30:10)*0+a(1:2:3)"_s, u"2,75298088427928"_s},
        {"a term left out before a later colon", u"a(30:)+1:2"_s, NotAConstant(u"1:2"_s)},
        {"a term left out, checked after the right operand", u"a(30:)+1"_s,
         u"Απουσία ακεραίου ορίσματος στην a(30:)"_s},
        // The colons of an inner call still split the outer argument.
        {"a colon of an inner call", u"a(a(1:1)*0:2)"_s, Quoting(u"Απουσία ) σε '", u"a(1"_s, u"'")},
        {"10921 nested annuities", u"a("_s.repeated(10921) + u"1"_s + u")"_s.repeated(10921),
         u"Το όρισμα  a(1)  δεν είναι ακέραιος"_s},
        {"6553 nested annuities of age 0", u"a(0*"_s.repeated(6553) + u"0"_s + u")"_s.repeated(6553),
         u"22,1902724479209"_s},
    });
    EXPECT_EQ(ShownFor(u"a(30:35:10)+Axn(30:10)-Axn1(30:10)-Ax1n(30:10)"_s), u"6,62017605163952"_s);
    EXPECT_EQ(ShownFor(u"a(30:35:10)+(Axn(30:10)-Axn1(30:10)-Ax1n(30:10))"_s), u"6,62017605163952"_s);
}

} // namespace
} // namespace dalvino
