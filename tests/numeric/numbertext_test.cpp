// Both halves of the number text on the same table: the standard calls,
// where this library has them, and the C library's in the "C" locale, which
// the WebAssembly build takes.

#include "numeric/numbertext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace dalvino::numbertext {
namespace {

struct Half {
    const char *name;
    Written (*write)(double);
    Read (*read)(std::string_view);
};

const std::vector<Half> &Halves()
{
    static const std::vector<Half> halves = {
#if defined(__cpp_lib_to_chars)
        {"standard", standard::WriteScientific, standard::ReadLiteral},
#endif
        {"C library", clibrary::WriteScientific, clibrary::ReadLiteral},
    };
    return halves;
}

TEST(NumberText, BothHalvesAreBuiltOnTheDesktop)
{
    // Otherwise the tests below would hold the C half against itself only.
    EXPECT_EQ(Halves().size(), 2u);
}

TEST(NumberText, WritesFifteenSignificantDigitsRoundedFromTheBinaryValue)
{
    struct Case {
        double value;
        const char *written;
    };
    const Case cases[] = {
        {1.0, "1.00000000000000e+00"},
        {0.1, "1.00000000000000e-01"},
        {1.0 / 3, "3.33333333333333e-01"},
        {2.0 / 3, "6.66666666666667e-01"},
        {881.5692409391075, "8.81569240939108e+02"},
        {0.3, "3.00000000000000e-01"},
        // The binary values nearest to these decimal ties lie below them.
        {0.125, "1.25000000000000e-01"},
        {1.00000000000000049, "1.00000000000000e+00"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {1e22, "1.00000000000000e+22"},
        {1e100, "1.00000000000000e+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232e+308"},
        {std::numeric_limits<double>::min(), "2.22507385850720e-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247e-324"},
    };
    for (const Half &half : Halves()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(half.name) + " " + c.written);
            EXPECT_EQ(half.write(c.value).view(), c.written);
        }
    }
}

TEST(NumberText, ReadsTheNearestDoubleAndTellsTheRangesApart)
{
    struct Case {
        const char *literal;
        double value;
        bool overflow;
    };
    const Case cases[] = {
        {"1e0", 1.0, false},
        {"0.1e0", 0.1, false},
        {"881.569240939108e0", 881.569240939108, false},
        {"1e-1", 0.1, false},
        {"123456789012345678901234567890e0", 123456789012345678901234567890.0, false},
        // Halfway between two doubles, to the even one; a digit beyond the
        // half decides.
        {"9007199254740993e0", 9007199254740992.0, false},
        {"9007199254740993000000000000000000001e-21", 9007199254740994.0, false},
        {"1.7976931348623157e308", std::numeric_limits<double>::max(), false},
        {"1.7976931348623159e308", 0.0, true},
        {"1e309", 0.0, true},
        {"0.00001e314", 0.0, true},
        {"0.00001e313", 1e308, false},
        {"1e99999999", 0.0, true},
        // Subnormals are read as they are; below half the smallest, zero.
        {"1e-310", 1e-310, false},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), false},
        {"2.5e-324", std::numeric_limits<double>::denorm_min(), false},
        {"2e-324", 0.0, false},
        {"1e-400", 0.0, false},
        {"100000e-400", 0.0, false},
        {"0.0e0", 0.0, false},
        {"0e99999999", 0.0, false},
    };
    for (const Half &half : Halves()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(half.name) + " " + c.literal);
            const Read read = half.read(c.literal);
            EXPECT_EQ(read.overflow, c.overflow);
            if (!c.overflow)
                EXPECT_EQ(read.value, c.value);
        }
    }
}

// Random doubles of every magnitude: the halves write the same digits, and
// each reads the other's text back to the same double's 15 digits.
TEST(NumberText, TheHalvesAgreeOnRandomValues)
{
    if (Halves().size() < 2)
        GTEST_SKIP() << "only one half is built";
    const Half &standard = Halves()[0];
    const Half &clib = Halves()[1];
    std::mt19937_64 random(2026);
    for (int i = 0; i < 50000; ++i) {
        double value = 0.0;
        do {
            const std::uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFull;
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value) || value == 0.0);
        const Written written = standard.write(value);
        ASSERT_EQ(written.view(), clib.write(value).view());
        std::string literal(written.view());
        const Read a = standard.read(literal);
        const Read b = clib.read(literal);
        ASSERT_EQ(a.overflow, b.overflow) << literal;
        ASSERT_EQ(a.value, b.value) << literal;
        ASSERT_EQ(standard.write(a.value).view(), written.view()) << literal;
    }
}

// The program runs in the user's locale, whose decimal mark may be a comma;
// the C half keeps to the full stop whatever that locale is.
// The Greek locale, compiled for the test where the system has not got it.
bool TakeGreekLocale()
{
    if (std::setlocale(LC_ALL, "el_GR.UTF-8"))
        return true;
    const std::string folder = ::testing::TempDir() + "dalvino-locales";
    const std::string command = "mkdir -p '" + folder + "' && localedef -i el_GR -f UTF-8 '" + folder
                                + "/el_GR.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "el_GR.UTF-8") != nullptr;
}

TEST(NumberText, TheCHalfIgnoresTheProgramsLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!TakeGreekLocale())
        GTEST_SKIP() << "no Greek locale, and none can be compiled here";
    // The program's own locale writes the comma...
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    const std::string inTheLocale = buffer;
    const Written written = clibrary::WriteScientific(2.5);
    const Read read = clibrary::ReadLiteral("2.5e0");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(inTheLocale, "2,5");
    // ...the C half does not.
    EXPECT_EQ(written.view(), "2.50000000000000e+00");
    EXPECT_EQ(read.value, 2.5);
}

} // namespace
} // namespace dalvino::numbertext
