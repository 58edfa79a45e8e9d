/*
 * Checks how ReadLifeTableFile turns the text of a file into a LifeTable, or into a refusal that
 * names the offending line. Accepted texts give survivors directly or rates of mortality, from
 * which the lives are formed, and ExpectTable compares the result age by age. The last test reads
 * a copy of the built-in table and carries both tables through Basis, the columns, an annuity and
 * an insurance, comparing bits so that no rounding difference goes unseen.
 */
#include "actuarial/lifetablefile.h"

#include "actuarial/annuities.h"
#include "actuarial/bases.h"
#include "actuarial/basis.h"
#include "actuarial/formedcolumns.h"
#include "actuarial/insurances.h"
#include "actuarial/messages.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dalvino {
namespace {

// Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal, and it lets a NaN match
// an identical NaN.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Spells out line breaks and tabs so that a failing case shows on one line which separators its
// text used.
std::string Printable(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else
            shown += c;
    }
    return shown;
}

void ExpectTable(const LifeTableReading &reading, int firstAge, const std::vector<double> &lives)
{
    // A fatal assertion leaves only this helper, not the calling test. It has to come before the
    // dereference below, which needs a table to be present.
    ASSERT_TRUE(reading.table.has_value()) << ::testing::PrintToString(reading.refusal);
    EXPECT_TRUE(reading.refusal.empty());
    const LifeTable &table = *reading.table;
    EXPECT_EQ(table.FirstAge(), firstAge);
    // Three lives from age 30 give 30 + 3 - 1 = 32 as the last age, and age 33 must then read as
    // 0.
    EXPECT_EQ(table.Omega(), firstAge + int(lives.size()) - 1);
    for (std::size_t k = 0; k < lives.size(); ++k)
        EXPECT_EQ(table.At(firstAge + int(k)), lives[k]) << "age " << firstAge + int(k);
    EXPECT_EQ(table.At(table.Omega() + 1), 0.0);
}

TEST(ReadLifeTableFile, ReadsSurvivorsWithEverySeparatorAndDecimalMark)
{
    const std::vector<double> lives = {100.0, 90.5, 80.0};
    for (const char *text : {
             "30;100\n31;90,5\n32;80\n",
             "age;lx\r\n30;100\r\n31;90.5\r\n32;80\r\n",
             "x\tl(x)\n30\t100\n31\t90,5\n32\t80",
             "30,100\n31,90.5\n32,80\n",
             "x, L_X\n30, 100\n31 ,90.5\n32 , 80\n",
             "  30   100\n\n31 90,5\n   \n32\t 80\n",
             // A byte-order mark, a Greek header, line breaks of CR alone,
             // exponents.
             "\xEF\xBB\xBF\xCE\x97\xCE\xBB\xCE\xB9\xCE\xBA\xCE\xAF\xCE\xB1;lx\r30;1E2\r31;9,05e1\r32;+80\r",
             // A last line with no lives is the age after the last.
             "30;100\n31;90,5\n32;80\n33;0\n",
         }) {
        SCOPED_TRACE(Printable(text));
        ExpectTable(ReadLifeTableFile(text, u"t"), 30, lives);
    }
}

TEST(ReadLifeTableFile, FormsTheLivesOfRatesOfMortalityFromTheRadix)
{
    struct Case {
        const char *text;
        int firstAge;
        std::vector<double> lives;
    };
    // Lives start at 10000 and each is the previous one times 1 - q: with rates 0,1 and 0,5 they
    // run 10000, 9000, 4500. The closing rate of 1 adds no entry; it leaves nobody alive at the
    // next age. A rate of 0 keeps the lives level, as in the second case.
    for (const Case &c : {
             Case{"x;qx\n0;0,1\n1;0,5\n2;1\n", 0, {10000.0, 9000.0, 4500.0}},
             Case{"AGE,Q(X)\n5,0\n6,1\n", 5, {10000.0, 10000.0}},
             Case{"age q_x\n7 1\n", 7, {10000.0}},
         }) {
        SCOPED_TRACE(Printable(c.text));
        ExpectTable(ReadLifeTableFile(c.text, u"t"), c.firstAge, c.lives);
    }
}

TEST(ReadLifeTableFile, KeepsTheNameItIsGiven)
{
    const LifeTableReading reading = ReadLifeTableFile("0;10\n", u"Πίνακας Α");
    ASSERT_TRUE(reading.table.has_value());
    EXPECT_EQ(reading.table->Name(), u"Πίνακας Α");
    EXPECT_FALSE(reading.table->HoldsBuiltinTable());
}

std::string ManyAges(int count)
{
    std::string text;
    for (int age = 0; age < count; ++age)
        text += std::to_string(age) + ";100\n";
    return text;
}

// Rates of mortality so near 1 that the lives fall below the smallest
// double by age 21, though no rate is 1 before the last age.
std::string VanishingLives()
{
    std::string text = "x;qx\n";
    for (int age = 0; age < 25; ++age)
        text += std::to_string(age) + ";0,9999999999999999\n";
    return text + "25;1\n";
}

TEST(ReadLifeTableFile, RefusesABrokenRuleNamingItsLine)
{
    using namespace messages;
    struct Case {
        std::string text;
        std::u16string refusal;
    };
    // Blank lines are skipped but still counted, so an age after one is refused under its true
    // line number. The UTF-16 text needs its explicit length of 6 because it contains null
    // characters, and its literal is split so that the digits 3 and 0 are not absorbed into the
    // escapes before them.
    const Case cases[] = {
        {"", kFileWithoutAges},
        {"age;lx\n\n", kFileWithoutAges},
        {"30;100\n31;9\xFF\n", OnLine(2, kNotUtf8)},
        {std::string("\xFF\xFE" "3\0" "0\0", 6), OnLine(1, kNotUtf8)},
        {"30;100;5\n", OnLine(1, kNotTwoColumns)},
        {"30\n", OnLine(1, kNotTwoColumns)},
        {"30;100\n31,90,5\n", OnLine(2, kCommaSeparatedWithDecimalComma)},
        {"age;mortality\n30;0,1\n", OnLine(1, kHeaderNamesNoColumn)},
        {"age;lx\nage;lx\n", OnLine(2, kAgeNotAnInteger)},
        {"30;100\n31.5;90\n", OnLine(2, kAgeNotAnInteger)},
        {"-1;100\n", OnLine(1, kAgeNotAnInteger)},
        {"32767;5\n", OnLine(1, kAgeNotAnInteger)},
        {"30;100\n\n32;90\n", OnLine(3, AgesNotConsecutive(31))},
        {"30;100\n31;abc\n", OnLine(2, NotANumber(u"l_x"))},
        {"30;1.000,5\n", OnLine(1, NotANumber(u"l_x"))},
        {"30;1e999\n", OnLine(1, NotANumber(u"l_x"))},
        {"30;0\n", OnLine(1, kLivesNotPositive)},
        {"30;-5\n", OnLine(1, kLivesNotPositive)},
        {"30;100\n31;0\n32;0\n", OnLine(2, kLivesNotPositive)},
        {"30;100\n31;100,5\n", OnLine(2, kLivesIncrease)},
        {ManyAges(201), OnLine(201, kTooManyAges)},
        {"x;qx\n0;1,5\n", OnLine(2, kRateOfMortalityOutOfRange)},
        {"x;qx\n0;-0,1\n", OnLine(2, kRateOfMortalityOutOfRange)},
        {"x;qx\n0;x\n", OnLine(2, NotANumber(u"q_x"))},
        {"x;qx\n0;0,5\n1;1\n2;1\n", OnLine(3, kEveryoneDiesBeforeTheLastAge)},
        {"x;qx\n0;0,5\n1;0,9\n\n", OnLine(3, kLastRateOfMortalityNotOne)},
        {VanishingLives(), OnLine(23, kLivesVanish)},
    };
    for (const Case &c : cases) {
        // Cutting at 60 characters keeps the trace short for the generated texts, which run to
        // hundreds of characters.
        SCOPED_TRACE(Printable(c.text.substr(0, 60)));
        const LifeTableReading reading = ReadLifeTableFile(c.text, u"t");
        EXPECT_FALSE(reading.table.has_value()) << "nothing of a refused file is kept";
        EXPECT_EQ(reading.refusal, c.refusal);
    }
    // The full text of one refusal, as the user reads it.
    EXPECT_EQ(ReadLifeTableFile("0;5\n1;7\n", u"t").refusal,
              u"Γραμμή 2: το l_x δεν μπορεί να είναι μεγαλύτερο από το l_x της προηγούμενης ηλικίας");
    // The most ages a table may have.
    EXPECT_TRUE(ReadLifeTableFile(ManyAges(200), u"t").table.has_value());
}

std::string FixtureText(const char *name)
{
    // Binary mode keeps the CR LF pairs as they are in the file on every platform. A file that
    // cannot be opened yields an empty text, which the reader refuses, so the test then stops at
    // its first assertion.
    std::ifstream file(std::string(DALVINO_ACTUARIAL_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ReadLifeTableFile, GivesACopyOfTheBuiltInTableItsVeryValuesAndColumns)
{
    // PM 60/64 as a spreadsheet writes it: a Greek header, semicolons,
    // decimal commas, CR LF, and the age after the last with its 0.
    const LifeTableReading reading = ReadLifeTableFile(FixtureText("pm6064-copy.csv"), u"copy");
    ASSERT_TRUE(reading.table.has_value());
    const LifeTable &copy = *reading.table;
    const Basis &builtin = *DefaultBasis();
    ASSERT_EQ(copy.FirstAge(), 0);
    ASSERT_EQ(copy.Omega(), builtin.Omega());
    for (int x = 0; x <= OMEGA + 1; ++x)
        EXPECT_EQ(Bits(copy.At(x)), Bits(builtin.Table().At(x))) << "l(" << x << ")";

    for (const double percent : {kDefaultRatePercent, 3.0}) {
        SCOPED_TRACE(percent);
        // Both bases are built afresh at the same rate, so the table is the only thing that can
        // make their values differ.
        const Basis fromFile(copy, test::RateOf(percent));
        const Basis fromBuiltin(builtin.Table(), test::RateOf(percent));
        for (const Column column : {Column::q, Column::D, Column::N, Column::S, Column::C, Column::M, Column::R}) {
            for (int x = 0; x <= OMEGA + 1; ++x) {
                const auto age = std::int16_t(x);
                const test::Outcome a = test::OutcomeOf(ColumnAt(fromFile, column, age));
                const test::Outcome b = test::OutcomeOf(ColumnAt(fromBuiltin, column, age));
                // A missing value and a value of 0.0 both give the bits 0 here. The comparison of
                // errors that follows tells them apart.
                EXPECT_EQ(a.value ? Bits(*a.value) : 0, b.value ? Bits(*b.value) : 0)
                    << "column " << int(column) << ", age " << x;
                EXPECT_EQ(a.error, b.error);
            }
        }
        EXPECT_EQ(Bits(ValueOrRaise(AnnuityValue(fromFile, 30, 35, 44))),
                  Bits(ValueOrRaise(AnnuityValue(fromBuiltin, 30, 35, 44))));
        EXPECT_EQ(Bits(ValueOrRaise(EndowmentInsurance(fromFile, 30, 39, 40, {30, 30.0}))),
                  Bits(ValueOrRaise(EndowmentInsurance(fromBuiltin, 30, 39, 40, {30, 30.0}))));
    }
}

} // namespace
} // namespace dalvino
