// Values of another table at other rates, checked against a published
// table: the Illustrative Life Table of N. L. Bowers, H. U. Gerber,
// J. C. Hickman, D. A. Jones and C. J. Nesbitt, "Actuarial Mathematics",
// 2nd edition, Society of Actuaries, 1997, Appendix 2A, at i = 6 %.
//
// From age 13 on, that table follows Makeham's law, μ_x = A + B·c^x with
// A = 0.0007, B = 0.00005 and c = 10^0.04, its l_x rounded to whole lives
// from l_0 = 10 000 000. The table is formed here from that law, anchored at
// its printed l_40, and its printed l_x at other ages check the forming.

#include "actuarial/annuities.h"
#include "actuarial/basis.h"
#include "actuarial/bases.h"
#include "actuarial/insurances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace dalvino {
namespace {

constexpr int kFirstAge = 13;
constexpr int kLastAge = 110;

LifeTable IllustrativeLifeTable()
{
    const double A = 0.0007;
    const double B = 0.00005;
    const double c = std::pow(10.0, 0.04);
    // The probability of living from age 40 to age x.
    const auto fromForty = [&](int x) {
        return std::exp(-A * (x - 40) - B / std::log(c) * (std::pow(c, x) - std::pow(c, 40)));
    };
    std::vector<double> lives;
    for (int x = kFirstAge; x <= kLastAge; ++x)
        lives.push_back(std::round(9313166.0 * fromForty(x)));
    return LifeTable(u"Illustrative Life Table", kFirstAge, lives);
}

// Whether the value, rounded to as many decimals as the printed figure has,
// prints as that figure.
::testing::AssertionResult PrintsAs(double value, const char *printed)
{
    const char *point = std::strchr(printed, '.');
    const int decimals = point ? int(std::strlen(point + 1)) : 0;
    char got[64];
    std::snprintf(got, sizeof got, "%.*f", decimals, value);
    if (std::strcmp(got, printed) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " prints as " << got << ", the table prints " << printed;
}

TEST(PublishedValues, TheIllustrativeLifeTableIsFormedAsPrinted)
{
    const LifeTable table = IllustrativeLifeTable();
    struct Printed {
        int age;
        const char *lives;
    };
    for (const Printed &p : {Printed{20, "9617802"}, Printed{30, "9501381"}, Printed{60, "8188074"},
                             Printed{70, "6616155"}, Printed{80, "3914365"}, Printed{90, "1058491"}}) {
        EXPECT_TRUE(PrintsAs(table.At(p.age), p.lives)) << "l(" << p.age << ")";
    }
}

TEST(PublishedValues, AgreeWithTheIllustrativeLifeTableAtSixPercent)
{
    const Basis basis(IllustrativeLifeTable(), test::RateOf(6.0));
    // Second moments of the whole-life insurance are A_x at the rate
    // (1.06)^2 − 1 = 12.36 %.
    const Basis squared(IllustrativeLifeTable(), test::RateOf(12.36));
    struct Printed {
        int age;
        const char *annuity;   // ä_x
        const char *insurance; // A_x
        const char *secondMoment; // ²A_x, or nothing
    };
    for (const Printed &p : {
             Printed{20, "16.5133", "0.06528", nullptr},
             Printed{30, "15.8561", "0.10248", nullptr},
             Printed{40, "14.8166", "0.16132", "0.04863"},
             Printed{50, "13.2668", "0.24905", "0.09476"},
             Printed{60, "11.1454", "0.36913", "0.17741"},
             Printed{70, "8.5693", "0.51495", nullptr},
             Printed{80, "5.9050", "0.66575", nullptr},
         }) {
        SCOPED_TRACE("age " + std::to_string(p.age));
        const auto x = std::int16_t(p.age);
        EXPECT_TRUE(PrintsAs(ValueOrRaise(AnnuityValue(basis, x, x, basis.Omega())), p.annuity));
        EXPECT_TRUE(PrintsAs(ValueOrRaise(TermInsurance(basis, x, basis.Omega())), p.insurance));
        if (p.secondMoment) {
            EXPECT_TRUE(PrintsAs(ValueOrRaise(TermInsurance(squared, x, squared.Omega())), p.secondMoment));
        }
    }
}

} // namespace
} // namespace dalvino
