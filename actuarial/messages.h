#pragma once

// The texts of the technical basis that the user sees: why a rate or a
// life-table file is refused. A file's messages name the line and the rule
// it breaks.

#include <cstddef>
#include <string>
#include <string_view>

namespace dalvino::messages {

inline constexpr char16_t kRateOutOfRange[] =
    u"Το επιτόκιο πρέπει να είναι ποσοστό μεγαλύτερο από -100 και έως 100 (π.χ. 3 για 3 %)";

// The decimal digits of a count, for the texts below.
inline std::u16string DecimalText(std::size_t value)
{
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

// A rule of the life-table file, broken on the 1-based line `line`.
inline std::u16string OnLine(std::size_t line, std::u16string_view rule)
{
    std::u16string text = u"Γραμμή ";
    text += DecimalText(line);
    text += u": ";
    text += rule;
    return text;
}

inline constexpr char16_t kFileWithoutAges[] = u"Το αρχείο δεν έχει καμία ηλικία με τα l_x ή τα q_x της";
inline constexpr char16_t kNotUtf8[] = u"το αρχείο δεν είναι κείμενο UTF-8";
inline constexpr char16_t kNotTwoColumns[] =
    u"χρειάζονται δύο στήλες, η ηλικία και το l_x (ή το q_x), χωρισμένες με ; ή , ή TAB ή κενά";
inline constexpr char16_t kCommaSeparatedWithDecimalComma[] =
    u"όταν οι στήλες χωρίζονται με κόμμα, η υποδιαστολή πρέπει να είναι η τελεία";
inline constexpr char16_t kHeaderNamesNoColumn[] =
    u"η δεύτερη στήλη της επικεφαλίδας πρέπει να είναι lx ή qx";
inline constexpr char16_t kAgeNotAnInteger[] = u"η ηλικία πρέπει να είναι ακέραιος από 0 έως 32766";
inline constexpr char16_t kTooManyAges[] = u"ο πίνακας δεν μπορεί να έχει πάνω από 200 ηλικίες";

inline std::u16string AgesNotConsecutive(std::size_t expectedAge)
{
    return u"οι ηλικίες πρέπει να είναι διαδοχικές: εδώ αναμενόταν η " + DecimalText(expectedAge);
}

// `column` is l_x or q_x.
inline std::u16string NotANumber(std::u16string_view column)
{
    std::u16string text = u"το ";
    text += column;
    text += u" πρέπει να είναι αριθμός, με υποδιαστολή την τελεία ή το κόμμα";
    return text;
}

inline constexpr char16_t kLivesNotPositive[] =
    u"το l_x πρέπει να είναι θετικό (μόνο μετά την τελευταία ηλικία μπορεί να είναι 0)";
inline constexpr char16_t kLivesIncrease[] =
    u"το l_x δεν μπορεί να είναι μεγαλύτερο από το l_x της προηγούμενης ηλικίας";
inline constexpr char16_t kRateOfMortalityOutOfRange[] = u"το q_x πρέπει να είναι από 0 έως 1";
inline constexpr char16_t kEveryoneDiesBeforeTheLastAge[] =
    u"το q_x μπορεί να είναι 1 μόνο στην τελευταία ηλικία";
inline constexpr char16_t kLastRateOfMortalityNotOne[] = u"το q_x της τελευταίας ηλικίας πρέπει να είναι 1";
inline constexpr char16_t kLivesVanish[] =
    u"τα l_x που προκύπτουν από τα q_x μηδενίζονται πριν από την τελευταία ηλικία";

} // namespace dalvino::messages
