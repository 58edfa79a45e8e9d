/*
 * Checks the built-in table text, the column loaded from it, the index bounds of LifeTable and how
 * LoadLifeTable behaves on bad or overlong text. The loader stores a field when it reaches the
 * field's closing '!', so a failure part-way leaves the earlier ages filled. Failures are observed
 * as error numbers through RaisesNumber, after which the tests read the table again to see what
 * had been stored.
 */
#include "support/actuarialharness.h"

#include "actuarial/lifetable.h"
#include "numeric/calcerror.h"

#include <gtest/gtest.h>

#include <array>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::BuiltinTable;
using test::RaisesNumber;

// The l_x column of PM 60/64, radix 10 000, ages 0 to 107, as published.
constexpr std::array<double, 108> kPublishedColumn = {
    10000.000, 9757.200, 9735.000, 9724.000, 9716.500, 9710.400, 9705.100, 9700.400, 9696.000,
    9691.900,  9688.000, 9684.200, 9680.410, 9676.510, 9672.210, 9667.110, 9660.620, 9652.620,
    9642.920,  9631.820, 9619.610, 9606.620, 9592.920, 9578.720, 9564.020, 9549.120, 9533.820,
    9518.220,  9502.420, 9486.360, 9469.900, 9452.610, 9434.080, 9414.190, 9392.830, 9369.860,
    9345.150,  9318.530, 9289.850, 9258.920, 9225.560, 9189.550, 9150.670, 9108.680, 9063.320,
    9014.310,  8961.360, 8904.160, 8842.340, 8775.570, 8703.470, 8625.640, 8541.660, 8451.090,
    8353.480,  8248.360, 8135.260, 8013.680, 7883.140, 7743.140, 7593.220, 7432.930, 7261.830,
    7079.560,  6885.790, 6680.270, 6462.860, 6233.520, 5992.330, 5739.550, 5475.620, 5201.160,
    4917.040,  4624.350, 4324.460, 4018.990, 3709.850, 3399.180, 3089.380, 2783.050, 2482.920,
    2191.820,  1912.590, 1647.950, 1400.430, 1172.230, 965.130,  780.400,  618.690,  480.020,
    363.740,   268.610,  192.850,  134.260,  90.370,   58.630,   36.540,   21.790,   12.380,
    6.680,     3.400,    1.630,    0.730,    0.300,    0.110,    0.040,    0.010,    0,
};

TEST(BuiltinLifeTableText, IsTheExactTableText)
{
    const QStringView text = BuiltinLifeTableText();
    EXPECT_EQ(text.size(), 924);
    EXPECT_TRUE(text.startsWith(u"10000,000!9757,200!9735,000!"));
    EXPECT_TRUE(text.endsWith(u"0,040!0,010!0!"));
    // The last value is closed by a '!' too, so 108 stops mean 108 complete fields, one for each
    // age from 0 to 107. Without its final stop the 0 of age 107 would be an ignored tail.
    EXPECT_EQ(text.count(u'!'), 108);
    for (const QChar c : text) {
        ASSERT_TRUE(c.isDigit() || c == u',' || c == u'!') << "unexpected character " << int(c.unicode());
    }
}

TEST(LoadLifeTable, ReadsEveryAgeOfThePublishedColumn)
{
    const LifeTable &lx = BuiltinTable();
    for (std::int32_t age = 0; age < LifeTable::kSize; ++age) {
        SCOPED_TRACE(age);
        // Exact equality is intended: the field 9757,200 must become the same double as the
        // literal 9757.200. A tolerance would hide a reader that gathers rounding errors digit by
        // digit.
        EXPECT_EQ(lx.At(age), kPublishedColumn[static_cast<std::size_t>(age)]);
    }
}

TEST(LoadLifeTable, GivesAColumnThatFallsToNoLivesAfterOmega)
{
    const LifeTable &lx = BuiltinTable();
    EXPECT_EQ(lx.At(0), 10000.0);
    // Starts at 1 because age 0 has no predecessor and At(-1) would raise. Since the fall is
    // strict and the value at OMEGA is 0.01, the lives up to OMEGA are all positive.
    for (std::int32_t age = 1; age <= OMEGA; ++age)
        EXPECT_LT(lx.At(age), lx.At(age - 1)) << "age " << age;
    EXPECT_EQ(lx.At(OMEGA), 0.01);
    EXPECT_EQ(lx.At(OMEGA + 1), 0.0);
}

TEST(LifeTable, TestsEveryIndexBeforeUse)
{
    LifeTable lx;
    EXPECT_EQ(lx.At(0), 0.0) << "a table holds no lives before it is loaded";
    lx.Store(107, 5.0);
    EXPECT_EQ(lx.At(107), 5.0);
    // The two nearest misses and the two ends of the 32-bit range. The lowest value is written as
    // a subtraction because the literal 2147483648 does not fit an int, and the list needs one
    // common element type.
    for (const std::int32_t age : {-1, 108, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(age);
        EXPECT_TRUE(RaisesNumber([&] { return lx.At(age); }, ErrorNumber::SubscriptOutOfRange));
        // Store is wrapped in a lambda that returns 0.0, so that it yields a double just as the
        // lambda around At does.
        EXPECT_TRUE(RaisesNumber([&] { lx.Store(age, 1.0); return 0.0; }, ErrorNumber::SubscriptOutOfRange));
    }
}

// A table that starts at a later age keeps each entry at its own age, the
// one it is read at and the one it is stored at alike.
TEST(LifeTable, StoresAndReadsAnEntryAtItsAgeInATableFromALaterAge)
{
    LifeTable lx(u"from 20", 20, {1000.0, 900.0, 500.0});
    lx.Store(21, 950.0);
    EXPECT_EQ(lx.At(20), 1000.0);
    EXPECT_EQ(lx.At(21), 950.0);
    EXPECT_EQ(lx.At(22), 500.0);
    // Three entries from age 20 cover 20 to 22. Age 23, the one after the last, still reads as 0
    // lives, while 24 is out of range.
    EXPECT_EQ(lx.Lives(23).value, 0.0);
    // Age 0 would be a valid position in the stored entries, so it catches an index used without
    // first subtracting the starting age.
    for (const std::int32_t age : {0, 19, 24}) {
        SCOPED_TRACE(age);
        EXPECT_EQ(lx.Lives(age).error, ErrorNumber::SubscriptOutOfRange);
        EXPECT_TRUE(RaisesNumber([&] { lx.Store(age, 1.0); return 0.0; }, ErrorNumber::SubscriptOutOfRange));
    }
}

TEST(LoadLifeTable, ReadsTheCommaAsDecimalMarkAndGroupsNoDigits)
{
    LifeTable lx;
    LoadLifeTable(lx, u"1,5!20!0,010!");
    EXPECT_EQ(lx.At(0), 1.5);
    EXPECT_EQ(lx.At(1), 20.0);
    EXPECT_EQ(lx.At(2), 0.01);

    // A full stop is no grouping mark here, so it does not vanish.
    LifeTable dotted;
    EXPECT_TRUE(RaisesNumber([&] { LoadLifeTable(dotted, u"1.5!"); return 0.0; }, ErrorNumber::TypeMismatch));
    EXPECT_EQ(dotted.At(0), 0.0);
}

TEST(LoadLifeTable, StoresTheFieldsBeforeAMalformedOne)
{
    // A field of letters and an empty field fail alike: the empty one is not read as 0.
    for (const QStringView text : {u"1,5!2,5!x!3!"_s, u"1,5!2,5!!3!"_s}) {
        SCOPED_TRACE(text.toString().toStdString());
        LifeTable lx;
        EXPECT_TRUE(RaisesNumber([&] { LoadLifeTable(lx, AsStdView(text)); return 0.0; }, ErrorNumber::TypeMismatch));
        EXPECT_EQ(lx.At(0), 1.5);
        EXPECT_EQ(lx.At(1), 2.5);
        // The valid 3 after the bad field would have gone to age 3, so a 0 there shows that
        // loading stopped at the error instead of skipping the field.
        EXPECT_EQ(lx.At(3), 0.0);
    }
}

TEST(LoadLifeTable, FailsAtTheStopOfA109thFieldBeforeReadingIt)
{
    // The surplus field is no number: the bounds test comes first.
    const QString text = ToQString(BuiltinLifeTableText()) + u"junk!"_s;
    LifeTable lx;
    // The built-in text has already filled ages 0 to 107, so the extra field would belong to age
    // 108. Had its text been converted first, the error would be TypeMismatch.
    EXPECT_TRUE(RaisesNumber([&] { LoadLifeTable(lx, AsStdView(text)); return 0.0; }, ErrorNumber::SubscriptOutOfRange));
    EXPECT_EQ(lx.At(0), 10000.0);
    EXPECT_EQ(lx.At(OMEGA), 0.01);
}

TEST(LoadLifeTable, LeavesMissingAgesEmptyAndIgnoresATail)
{
    LifeTable lx;
    // The piece 9,5junk has no closing '!', so it is never converted: age 2 stays at 0 and no
    // error is raised.
    LoadLifeTable(lx, u"7!8!9,5junk");
    EXPECT_EQ(lx.At(0), 7.0);
    EXPECT_EQ(lx.At(1), 8.0);
    EXPECT_EQ(lx.At(2), 0.0);
    EXPECT_EQ(lx.At(107), 0.0);
}

TEST(LoadLifeTable, TakesTheLengthOfItsTextAsAnInt16)
{
    // Longer than 32767 characters: the length itself is an overflow, before
    // any field is read.
    LifeTable tooLong;
    // 2 + 32766 = 32768 characters, one more than an Int16 can hold. The zeros have no closing
    // '!', so they add length without adding a field.
    const QString longText = u"7!"_s + QString(32766, u'0');
    EXPECT_TRUE(RaisesNumber([&] { LoadLifeTable(tooLong, AsStdView(longText)); return 0.0; }, ErrorNumber::Overflow));
    EXPECT_EQ(tooLong.At(0), 0.0);

    // Exactly 32767: the position counter steps past the Int16 range after
    // its last pass, when the fields are already stored.
    LifeTable longest;
    const QString longestText = u"7!"_s + QString(32765, u'0');
    EXPECT_TRUE(RaisesNumber([&] { LoadLifeTable(longest, AsStdView(longestText)); return 0.0; }, ErrorNumber::Overflow));
    EXPECT_EQ(longest.At(0), 7.0);

    LifeTable shorter;
    // 2 + 32764 = 32766 characters is the longest text that loads without an error.
    LoadLifeTable(shorter, AsStdView(u"7!"_s + QString(32764, u'0')));
    EXPECT_EQ(shorter.At(0), 7.0);
}

} // namespace
} // namespace dalvino
