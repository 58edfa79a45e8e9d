// Texts that a user can paste into the boxes: each gets its own error or its
// value, at once, whatever its length or nesting.

#include "eval/builtins.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <variant>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace test;

QString Nested(const QString &open, const QString &inner, const QString &close, int levels)
{
    return open.repeated(levels) + inner + close.repeated(levels);
}

TEST(BadInput, ParenthesesAtDepth16000)
{
    const QString open16000 = u"("_s.repeated(16000);
    const QString oneClosingShort = open16000 + u"1"_s + u")"_s.repeated(15999);
    const QString spacedSurplus = u"( "_s.repeated(16000) + u"1"_s + u" )"_s.repeated(16001);
    const QString inAnArgument = u"a("_s + open16000 + u"1:2"_s + u")"_s.repeated(16000) + u")"_s;
    ExpectRequestsShow({
        {"one closing parenthesis short", oneClosingShort, Quoting(u"Απουσία ) σε '", oneClosingShort, u"'")},
        // The limit holds for the text without its spaces; the description
        // quotes it as typed.
        {"a surplus parenthesis among 64003 characters with spaces", spacedSurplus,
         Quoting(u"Πολλές ) σε '", spacedSurplus, u"'")},
        // Balanced as a whole; the age part before the colon is not.
        {"an unclosed age part of an annuity", inAnArgument, Quoting(u"Απουσία ) σε '", open16000 + u"1"_s, u"'")},
        {"balanced, with an operator one level in", Nested(u"("_s, u"(1)+(2)"_s, u")"_s, 15999), u"3"_s},
    });
}

TEST(BadInput, ColonHeavyArgumentLists)
{
    const QString colons = u":1"_s.repeated(16380);
    ExpectRequestsShow({
        {"an argument that begins with a colon", u"a("_s + colons + u")"_s, u" Απουσία ακεραίου ορίσματος "_s},
        {"32760 colons after the age", u"a(1"_s + u":"_s.repeated(32760) + u")"_s, u"Απουσία ακεραίου ορίσματος "_s},
        // A third colon and every one after it stay in the term's expression.
        {"16381 colons in an annuity", u"a(1:1"_s + colons + u")"_s,
         NotAConstant(u"1"_s + u":1"_s.repeated(16379))},
        {"16380 colons in an endowment insurance", u"Axn(1"_s + colons + u")"_s,
         NotAConstant(u"1"_s + u":1"_s.repeated(16379))},
        {"a term left out", u"a(30:)"_s, u"Απουσία ακεραίου ορίσματος στην a(30:)"_s},
        {"an insurance without a colon", u"Ax1n(30)"_s, u" Απουσία ακεραίου ορίσματος "_s},
        // The colons are found without regard to parentheses.
        {"colons of nested calls", u"a(a(a(1:2):3):4)"_s, Quoting(u"Απουσία ) σε '", u"a(a(1"_s, u"'")},
        {"a colon outside any call", u"1:2"_s, NotAConstant(u"1:2"_s)},
    });
}

TEST(BadInput, LongRunsOfSigns)
{
    ExpectRequestsShow({
        {"32765 plus signs", u"+"_s.repeated(32765) + u"1"_s, u"1"_s},
        {"an odd run of minus signs after an operand", u"2"_s + u"-"_s.repeated(32764) + u"1"_s, u"3"_s},
        {"alternating signs", u"-+"_s.repeated(16382) + u"1"_s, u"1"_s},
        {"signs after a product", u"2*"_s + u"-"_s.repeated(32763) + u"1"_s, u"-2"_s},
        {"signs in an exponent", u"2^"_s + u"-"_s.repeated(32763) + u"1"_s, u"0,5"_s},
        {"signs before an unknown name", u"-"_s.repeated(32765) + u"x"_s, NotAConstant(u"x"_s)},
        {"signs up to one character too many", u"-"_s.repeated(32766) + u"1"_s, kOverflow},
    });
}

// Every built-in of the table with an empty, a huge, a negative and a
// non-integral argument, so that a new built-in is tried too. The one-letter
// names written with empty parentheses are only three characters long, so
// they are no calls at all.
TEST(BadInput, EveryBuiltinNameWithAwkwardArguments)
{
    const QString notAnInteger = u"Το όρισμα  2,5  δεν είναι ακέραιος"_s;
    const QString missingLeading = u" Απουσία ακεραίου ορίσματος "_s;
    // What the functions of a value show for (), (1E300), (-1) and (2,5).
    const std::map<QString, std::array<QString, 4>> valueFunctions = {
        {u"sin"_s, {u"0"_s, u"-0,817881912115909"_s, u"-0,841470984807897"_s, u"0,598472144103957"_s}},
        {u"cos"_s, {u"1"_s, u"-0,575386111957549"_s, u"0,54030230586814"_s, u"-0,801143615546934"_s}},
        {u"tan"_s, {u"0"_s, u"1,42144882387472"_s, u"-1,5574077246549"_s, u"-0,74702229723866"_s}},
        {u"atn"_s, {u"0"_s, u"1,5707963267949"_s, u"-0,785398163397448"_s, u"1,19028994968253"_s}},
        {u"sqr"_s, {u"0"_s, u"1E+150"_s, kInvalidArgument, u"1,58113883008419"_s}},
        {u"exp"_s, {u"1"_s, kOverflow, u"0,367879441171442"_s, u"12,1824939607035"_s}},
        {u"log"_s, {kInvalidArgument, u"690,775527898214"_s, kInvalidArgument, u"0,916290731874155"_s}},
        {u"factorial"_s, {u"1"_s, kOverflow, u"1"_s, u"Το όρισμα στην Factorial(2,5) δεν είναι ακέραιος"_s}},
    };
    std::vector<RequestCase> cases;
    for (const Builtin &builtin : Builtins()) {
        const QString n = QString::fromUtf16(builtin.name);
        if (std::holds_alternative<Value>(builtin.preparation)) {
            const auto shown = valueFunctions.find(n);
            ASSERT_NE(shown, valueFunctions.end()) << n.toStdString() << " needs its values here";
            const QString arguments[] = {u"()"_s, u"(1E300)"_s, u"(-1)"_s, u"(2,5)"_s};
            for (std::size_t i = 0; i < 4; ++i)
                cases.push_back({"a function of a value", n + arguments[i], shown->second[i]});
        } else if (n.size() == 1) {
            // The columns, the survivors and the annuity: an age outside the
            // table, an integer argument outside the 32-bit range, or the
            // message of a non-integer.
            cases.push_back({"empty parentheses", n + u"()"_s, NotAConstant(n + u"()"_s)});
            cases.push_back({"huge", n + u"(1E300)"_s, kOverflow});
            cases.push_back({"negative", n + u"(-1)"_s, kOutOfRange});
            cases.push_back({"non-integral", n + u"(2,5)"_s, notAnInteger});
        } else if (std::holds_alternative<IntegerText>(builtin.preparation)) {
            // Ax: the empty argument is the age 0.
            cases.push_back({"empty", n + u"()"_s, u"9,53605956483089E-02"_s});
            cases.push_back({"huge", n + u"(1E300)"_s, kOverflow});
            cases.push_back({"negative", n + u"(-1)"_s, kOutOfRange});
            cases.push_back({"non-integral", n + u"(2,5)"_s, notAnInteger});
        } else {
            // The insurances of x:n.
            cases.push_back({"empty", n + u"()"_s, missingLeading});
            cases.push_back({"huge age", n + u"(1E300:1)"_s, kOverflow});
            cases.push_back({"huge term", n + u"(30:1E300)"_s, kOverflow});
            cases.push_back({"negative age", n + u"(-1:1)"_s, kOutOfRange});
            cases.push_back({"non-integral age", n + u"(2,5:1)"_s, notAnInteger});
            cases.push_back({"non-integral term", n + u"(30:2,5)"_s, notAnInteger});
        }
    }
    cases.push_back({"a huge term", u"a(30:1E300)"_s, kOverflow});
    cases.push_back({"a non-integral three-part term", u"a(30:35:2,5)"_s,
                     u"Απουσία ακεραίου ορίσματος στην a(30:35:2,5)"_s});
    ExpectRequestsShow(cases);
    // Names are compared without regard to case.
    EXPECT_EQ(ShownFor(u"AX()"_s), u"9,53605956483089E-02"_s);
    EXPECT_EQ(ShownFor(u"Ax(0)"_s), u"9,53605956483089E-02"_s);
    EXPECT_EQ(ShownFor(u"SIN(2,5)"_s), u"0,598472144103957"_s);
}

TEST(BadInput, CharactersOutsideTheBasicPlaneAndLoneSurrogates)
{
    const QString face = u"\U0001F600"_s; // a surrogate pair
    const QString high = QString(QChar(char16_t(0xD800)));
    const QString low = QString(QChar(char16_t(0xDC00)));
    ExpectRequestsShow({
        {"a pair outside the basic plane", face, NotAConstant(face)},
        {"a lone high surrogate as an operand", u"1+"_s + high, NotAConstant(high)},
        {"a pair in the wrong order", low + high, NotAConstant(low + high)},
        {"a lone surrogate as an argument", u"sin("_s + high + u")"_s, NotAConstant(high)},
        {"a call of a name outside the basic plane", face + u"(1)"_s, NotAConstant(face + u"(1)"_s)},
        {"a lone surrogate in a built-in name", u"D"_s + low + u"(1)"_s, NotAConstant(u"D"_s + low + u"(1)"_s)},
        {"a constant named outside the basic plane", face + u"*3"_s, u"6"_s, {{face, u"2"_s}}},
        {"a constant named by a lone surrogate", high + u"+1"_s, u"6"_s, {{high, u"5"_s}}},
        {"a constant named by a lone surrogate between spaces", low, u"7"_s, {{u" "_s + low + u" "_s, u"7"_s}}},
        // Letter case is ignored beyond the basic plane too: DESERET CAPITAL
        // LONG I and DESERET SMALL LONG I are one name.
        {"a name in another case outside the basic plane", u"\U00010428*3"_s, u"6"_s, {{u"\U00010400"_s, u"2"_s}}},
        {"a Greek name with a final sigma", u"σας/2"_s, u"2"_s, {{u"ΣΑΣ"_s, u"4"_s}}},
        {"a value that is a lone surrogate", u"k"_s, kTypeMismatch, {{u"k"_s, high}}},
        {"a value with a pair after its digits", u"k"_s, kTypeMismatch, {{u"k"_s, u"1"_s + face}}},
    });
}

TEST(BadInput, BoxesFilledWith32767Characters)
{
    const QString longName = u"x"_s.repeated(32767);
    const QString longNameOtherCase = u"X"_s.repeated(32767);
    ExpectRequestsShow({
        {"a long name that no expression can reach", u"x"_s, NotAConstant(u"x"_s), {{longName, u"2"_s}}},
        {"a long name beside an ordinary expression", u"1+1"_s, u"2"_s, {{longName, u"2"_s}}},
        {"a long name given twice", u"1"_s, u"Η σταθερά '"_s + longNameOtherCase + u"' ορίζεται δύο φορές"_s,
         {{longName, u"1"_s}, {longNameOtherCase, u"2"_s}}},
        {"a value of 32767 digits", u"k"_s, kOverflow, {{u"k"_s, u"1"_s.repeated(32767)}}},
        {"a value of 32767 letters", u"k*2"_s, kTypeMismatch, {{u"k"_s, u"x"_s.repeated(32767)}}},
        {"a value of 32767 spaces leaves the row out", u"k"_s, NotAConstant(u"k"_s), {{u"k"_s, u" "_s.repeated(32767)}}},
        {"a value followed by 32766 spaces", u"k*3"_s, u"6"_s, {{u"k"_s, u"2"_s + u" "_s.repeated(32766)}}},
        {"a value of 32767 characters read as a tiny number", u"k+1"_s, u"1"_s,
         {{u"k"_s, u"0,"_s + u"0"_s.repeated(32764) + u"1"_s}}},
        {"an expression box of one digit and 32766 spaces", u"1"_s + u" "_s.repeated(32766), u"1"_s},
        {"an expression box of 32766 digits", u"9"_s.repeated(32766), NotAConstant(u"9"_s.repeated(32766))},
        {"an expression box of 32767 digits", u"9"_s.repeated(32767), kOverflow},
    });
}

} // namespace
} // namespace dalvino
