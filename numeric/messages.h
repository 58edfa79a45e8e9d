#pragma once

// Every text that the core shows the user: the descriptions of the standard
// kinds of error and each message of the program's own, which quote the
// piece of text that failed.

#include <string>
#include <string_view>

namespace dalvino::messages {

// The standard kinds.
inline constexpr char16_t kOverflow[] = u"Υπερχείλιση";
inline constexpr char16_t kDivisionByZero[] = u"Διαίρεση με το μηδέν";
inline constexpr char16_t kSubscriptOutOfRange[] = u"Δείκτης εκτός ορίων";
inline constexpr char16_t kTypeMismatch[] = u"Ασυμφωνία τύπων";
inline constexpr char16_t kInvalidArgument[] = u"Μη έγκυρη κλήση διαδικασίας ή όρισμα";

// Memory for a calculation could not be had.
inline constexpr char16_t kOutOfMemory[] = u"Ανεπαρκής μνήμη";

inline std::u16string Quoted(std::u16string_view prefix, std::u16string_view text, std::u16string_view suffix)
{
    std::u16string quoted;
    quoted.reserve(prefix.size() + text.size() + suffix.size());
    quoted.append(prefix);
    quoted.append(text);
    quoted.append(suffix);
    return quoted;
}

// A ")" without its "(" in the text.
inline std::u16string TooManyClosing(std::u16string_view text)
{
    return Quoted(u"Πολλές ) σε '", text, u"'");
}

// A "(" without its ")" in the text.
inline std::u16string MissingClosing(std::u16string_view text)
{
    return Quoted(u"Απουσία ) σε '", text, u"'");
}

// The text is neither a built-in call, a constant nor a number.
inline std::u16string NotAConstant(std::u16string_view text)
{
    return Quoted(u"Σφάλμα στον υπολογισμό της '", text, u"' ως σταθεράς.");
}

// An argument that must be an integer and is not; the text as given.
inline std::u16string NotAnInteger(std::u16string_view text)
{
    return Quoted(u"Το όρισμα  ", text, u"  δεν είναι ακέραιος");
}

// The argument of the factorial, already written in the display form.
inline std::u16string FactorialOfNonInteger(std::u16string_view shownArgument)
{
    return Quoted(u"Το όρισμα στην Factorial(", shownArgument, u") δεν είναι ακέραιος");
}

// The argument list of an annuity or insurance begins with a colon, or (an
// insurance) holds none.
inline std::u16string MissingLeadingArgument()
{
    return u" Απουσία ακεραίου ορίσματος ";
}

// A colon directly followed by another.
inline std::u16string MissingMiddleArgument()
{
    return u"Απουσία ακεραίου ορίσματος ";
}

// Nothing, or no integer, where the term belongs; the whole argument list
// already written in the display form.
inline std::u16string MissingTermArgument(std::u16string_view shownArgument)
{
    return Quoted(u"Απουσία ακεραίου ορίσματος στην a(", shownArgument, u")");
}

// Two rows of the constants table name the same constant.
inline std::u16string ConstantDefinedTwice(std::u16string_view name)
{
    return Quoted(u"Η σταθερά '", name, u"' ορίζεται δύο φορές");
}

// A range of ages that a table over the ages cannot take.
inline constexpr char16_t kAgesOutOfRange[] = u"Οι ηλικίες πρέπει να είναι ακέραιοι από -32768 έως 32767";
inline constexpr char16_t kStepNotPositive[] = u"Το βήμα πρέπει να είναι θετικός ακέραιος";
inline constexpr char16_t kFirstAgeAfterLast[] = u"Η αρχική ηλικία υπερβαίνει την τελική";
inline std::u16string TooManyAgeRows(int most)
{
    const std::string digits = std::to_string(most);
    return Quoted(u"Ο πίνακας δεν μπορεί να έχει πάνω από ", std::u16string(digits.begin(), digits.end()),
                  u" γραμμές");
}

} // namespace dalvino::messages
