#pragma once

// The texts that the benchmark times and the memory probe measures: the
// everyday expressions of the course, the heaviest columns, and the longest
// texts of every shape that an expression box can hold.

#include "calculator/calculator.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dalvino::bench {

using Text = std::u16string;

struct Case {
    const char *name;
    Text expression;
    // How the result shown with Greek marks, or the description of the
    // failure, begins; empty when any outcome will do.
    Text shown;
    // Name and value rows of the constants table.
    std::vector<std::pair<Text, Text>> rows = {};
};

// The request of a case: its expression and its constants rows, with Greek
// marks.
inline CalculationRequest RequestOf(const Case &c)
{
    CalculationRequest request;
    request.expressionText = c.expression;
    request.marks = RegionalMarks::Greek();
    for (std::size_t row = 0; row < c.rows.size(); ++row)
        request.constants.rows[row] = {c.rows[row].first, c.rows[row].second};
    return request;
}

// The first characters of a text in UTF-8, for a label.
inline std::string Utf8(std::u16string_view text, std::size_t most)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size() && i < most; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// The most characters a working copy may hold.
inline constexpr std::size_t kLongestText = 32766;

inline Text Repeated(std::u16string_view piece, std::size_t times)
{
    Text text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

inline Text Nested(std::u16string_view open, std::u16string_view inner, std::u16string_view close, int levels)
{
    return Repeated(open, std::size_t(levels)) + Text(inner) + Repeated(close, std::size_t(levels));
}

// Exactly `length` characters that mix operators, parentheses and calls:
// 1000 nested parentheses around a chain of operands of every kind.
inline Text MixedText(std::size_t length)
{
    const std::vector<Text> pieces = {
        Text(u"(1+sin(2)*D(3)-q(4)/(5+a(30:10))^2)"), Text(u"l(7)/l(8)"),
        Text(u"2^-3"), Text(u"7\\2%3"), Text(u"-(4)"),
        Text(u"exp(1)*cos(0)"), Text(u"sqr(16)/tan(1)"), Text(u"factorial(5)"),
        Text(u"atn(1)*4"), Text(u"log(2,5)"), Text(u"C(40)-M(50)"),
        Text(u"Ax1n(30:10)"), Text(u"((3))"), Text(u"1,5E2"),
    };
    constexpr int kDepth = 1000;
    const std::size_t budget = length - 2 * kDepth;
    Text body = u"0";
    for (std::size_t i = 0;; ++i) {
        const Text &piece = pieces[i % pieces.size()];
        // Keep room for the filling below.
        if (body.size() + 1 + piece.size() > budget - 3)
            break;
        body += i % 3 == 2 ? u'-' : u'+';
        body += piece;
    }
    std::size_t rest = budget - body.size();
    if (rest % 2 == 1) {
        body += u"+10";
        rest -= 3;
    }
    body += Repeated(u"+1", rest / 2);
    return Nested(u"(", body, u")", kDepth);
}

// The everyday expressions and the heaviest columns, and further shapes of the
// longest texts that recurse, split or scan in other ways.
inline std::vector<Case> Cases()
{
    const Text one = u"1";
    return {
        {"ordinary 2*3+4^2^3", Text(u"2*3+4^2^3"), Text(u"4102")},
        {"premium 1000*D(13)/D(10)", Text(u"1000*D(13)/D(10)"), Text(u"881,569240939108")},
        {"2000*(M(23)-M(45))/D(23)", Text(u"2000*(M(23)-M(45))/D(23)"), Text()},
        {"S(0)", Text(u"S(0)"), Text()},
        {"R(0)", Text(u"R(0)"), Text()},
        {"a(0)+Ax(0)+Axn(30:10)", Text(u"a(0)+Ax(0)+Axn(30:10)"), Text()},
        // 32767 characters: one beyond the limit, refused before any scan.
        {"16383 nested parentheses", Nested(Text(u"("), one, Text(u")"), 16383),
         Text(u"Υπερχείλιση")},
        // 32765 characters: the deepest nesting that is evaluated.
        {"16382 nested parentheses", Nested(Text(u"("), one, Text(u")"), 16382), one},
        {"chain 1+1+...+1 (32765)", one + Repeated(u"+1", 16382), Text(u"16383")},
        {"mixed text (32766)", MixedText(kLongestText), Text()},
        {"32765 signs", Repeated(u"-", 32765) + one, Text(u"-1")},
        {"6553 nested sin()", Nested(Text(u"sin("), Text(u"0"), Text(u")"), 6553),
         Text(u"0")},
        {"6553 nested l(0*)", Nested(Text(u"l(0*"), Text(u"0"), Text(u")"), 6553),
         Text(u"10000")},
        {"10921 nested a()", Nested(Text(u"a("), one, Text(u")"), 10921), Text()},
        {"6553 nested a(0*)", Nested(Text(u"a(0*"), Text(u"0"), Text(u")"), 6553),
         Text()},
        {"8191 nested (1+", Nested(Text(u"(1+"), one, Text(u")"), 8191), Text(u"8192")},
        {"16382 nested ( with a surplus )",
         Nested(Text(u"("), one, Text(u")"), 16382) + Text(u")"), Text()},
        {"16382 nested ( around an unknown name", Nested(Text(u"("), Text(u"x"), Text(u")"), 16382),
         Text(u"Σφάλμα")},
        {"32765 signs before an unknown name", Repeated(u"-", 32765) + Text(u"x"),
         Text(u"Σφάλμα")},
        {"6553 nested sin() around an unknown name",
         Nested(Text(u"sin("), Text(u"x"), Text(u")"), 6553), Text(u"Σφάλμα")},
        {"10921 nested l() around an unknown name",
         Nested(Text(u"l("), Text(u"x"), Text(u")"), 10921), Text(u"Σφάλμα")},
        {"10921 nested a() around an unknown name",
         Nested(Text(u"a("), Text(u"x"), Text(u")"), 10921), Text(u"Σφάλμα")},
        {"chain x+1+...+1 (32765)", Text(u"x") + Repeated(u"+1", 16382), Text(u"Σφάλμα")},
        {"colons a(1:1:...:1)", Text(u"a(1:1") + Repeated(u":1", 16380) + Text(u")"),
         Text()},
        {"32766 digits", Repeated(u"9", kLongestText), Text(u"Σφάλμα")},
        // A value box filled to the brim, read at every use of its name.
        {"chain k+k+...+k, k of 32767 characters", Text(u"k") + Repeated(u"+k", 16382),
         Text(u"0"), {{Text(u"k"), Text(u"0,") + Repeated(u"0", 32765)}}},
        {"chain S(0)+...+S(0) (32764)", Text(u"S(0)") + Repeated(u"+S(0)", 6552), Text()},
        {"chain R(0)+...+R(0) (32764)", Text(u"R(0)") + Repeated(u"+R(0)", 6552), Text()},
    };
}

} // namespace dalvino::bench
