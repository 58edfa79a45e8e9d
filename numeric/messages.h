#pragma once

// Every text that the core shows the user: the descriptions of the five
// standard kinds of error and each message of the program's own, which
// quote the piece of text that failed.

#include <QString>
#include <QStringView>

namespace dalvino::messages {

// The standard kinds.
inline constexpr char16_t kOverflow[] = u"Υπερχείλιση";
inline constexpr char16_t kDivisionByZero[] = u"Διαίρεση με το μηδέν";
inline constexpr char16_t kSubscriptOutOfRange[] = u"Δείκτης εκτός ορίων";
inline constexpr char16_t kTypeMismatch[] = u"Ασυμφωνία τύπων";
inline constexpr char16_t kInvalidArgument[] = u"Μη έγκυρη κλήση διαδικασίας ή όρισμα";

// Memory for a calculation could not be had.
inline constexpr char16_t kOutOfMemory[] = u"Ανεπαρκής μνήμη";

inline QString Quoted(QStringView prefix, QStringView text, QStringView suffix)
{
    QString quoted;
    quoted.reserve(prefix.size() + text.size() + suffix.size());
    quoted.append(prefix);
    quoted.append(text);
    quoted.append(suffix);
    return quoted;
}

// A ")" without its "(" in the text.
inline QString TooManyClosing(QStringView text)
{
    return Quoted(u"Πολλές ) σε '", text, u"'");
}

// A "(" without its ")" in the text.
inline QString MissingClosing(QStringView text)
{
    return Quoted(u"Απουσία ) σε '", text, u"'");
}

// The text is neither a built-in call, a constant nor a number.
inline QString NotAConstant(QStringView text)
{
    return Quoted(u"Σφάλμα στον υπολογισμό της '", text, u"' ως σταθεράς.");
}

// An argument that must be an integer and is not; the text as given.
inline QString NotAnInteger(QStringView text)
{
    return Quoted(u"Το όρισμα  ", text, u"  δεν είναι ακέραιος");
}

// The argument of the factorial, already written in the display form.
inline QString FactorialOfNonInteger(QStringView shownArgument)
{
    return Quoted(u"Το όρισμα στην Factorial(", shownArgument, u") δεν είναι ακέραιος");
}

// The argument list of an annuity or insurance begins with a colon, or (an
// insurance) holds none.
inline QString MissingLeadingArgument()
{
    return QStringLiteral(" Απουσία ακεραίου ορίσματος ");
}

// A colon directly followed by another.
inline QString MissingMiddleArgument()
{
    return QStringLiteral("Απουσία ακεραίου ορίσματος ");
}

// Nothing, or no integer, where the term belongs; the whole argument list
// already written in the display form.
inline QString MissingTermArgument(QStringView shownArgument)
{
    return Quoted(u"Απουσία ακεραίου ορίσματος στην a(", shownArgument, u")");
}

// Two rows of the constants table name the same constant.
inline QString ConstantDefinedTwice(QStringView name)
{
    return Quoted(u"Η σταθερά '", name, u"' ορίζεται δύο φορές");
}

// The calculation log, katagrafi.txt, could not be opened, or a record not
// written whole.
inline constexpr char16_t kLogOpenFailure[] = u"Αδυναμία ανοίγματος του αρχείου katagrafi.txt";
inline constexpr char16_t kLogWriteFailure[] = u"Αδυναμία εγγραφής στο αρχείο katagrafi.txt";

// A range of ages that a table over the ages cannot take.
inline constexpr char16_t kAgesOutOfRange[] = u"Οι ηλικίες πρέπει να είναι ακέραιοι από -32768 έως 32767";
inline constexpr char16_t kStepNotPositive[] = u"Το βήμα πρέπει να είναι θετικός ακέραιος";
inline constexpr char16_t kFirstAgeAfterLast[] = u"Η αρχική ηλικία υπερβαίνει την τελική";
inline QString TooManyAgeRows(int most)
{
    return QStringLiteral("Ο πίνακας δεν μπορεί να έχει πάνω από %1 γραμμές").arg(most);
}

} // namespace dalvino::messages
