#pragma once

// What the command line says when its options or a life-table file are
// refused, or the window program cannot be started. The words of a failed
// standard stream are in cli/streammessages.h.

#include <QString>

namespace dalvino::cli::messages {

using namespace Qt::Literals::StringLiterals;

// The help, around the options' own lines (which stay beside the options).

inline QString HelpIntroduction()
{
    return u"Υπολογισμοί ασφαλιστικών μαθηματικών χωρίς παράθυρο.\n"
           "Χωρίς επιλογές ανοίγει το παράθυρο του προγράμματος.\n"
           "Παράδειγμα: dalvino --marks greek --eval \"1000*D(13)/D(10)\"\n"
           "Κωδικοί εξόδου: 0 επιτυχία, 1 αποτυχία υπολογισμού, ανάγνωσης ή εγγραφής, 2 λάθος επιλογές."_s;
}

inline QString HelpUsageLine()
{
    return u"Χρήση: dalvino [επιλογές]"_s;
}

inline QString HelpOptionsHeading()
{
    return u"\nΕπιλογές:\n"_s;
}

// The options given, one rule at a time.

inline QString OptionIsNotAValue(const QString &option, const QString &next)
{
    return u"Λείπει η τιμή της επιλογής '"_s + option + u"': το '"_s + next + u"' είναι άλλη επιλογή."_s;
}

// `dashes` is "-" or "--", as the unknown option was typed.
inline QString UnknownOption(const QString &dashes, const QString &name)
{
    return u"Άγνωστη επιλογή '"_s + dashes + name + u"'."_s;
}

inline QString MissingValue(const QString &option)
{
    return u"Λείπει η τιμή της επιλογής '"_s + option + u"'."_s;
}

inline QString UnexpectedValue(const QString &option)
{
    return u"Η επιλογή '"_s + option + u"' δεν παίρνει τιμή."_s;
}

inline QString GivenTwice(const QString &option)
{
    return u"Η επιλογή '"_s + option + u"' δίνεται μία φορά μόνο."_s;
}

inline QString NotAnInteger(const QString &option, const QString &value)
{
    return u"Η τιμή της επιλογής '"_s + option + u"' πρέπει να είναι ακέραιος: '"_s + value + u"'."_s;
}

inline QString TooManyConstants(int mostRows)
{
    return u"Η επιλογή '--const' δίνεται έως %1 φορές, όσες οι γραμμές του πίνακα σταθερών."_s.arg(mostRows);
}

inline QString ConstantWithoutEquals(const QString &definition)
{
    return u"Η επιλογή '--const' θέλει NAME=VALUE, όχι '"_s + definition + u"'."_s;
}

// `refusal` is the core's reason, without its full stop.
inline QString NotARate(const QString &value, const QString &refusal)
{
    return u"Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: '"_s + value + u"'. "_s + refusal + u"."_s;
}

inline QString UnexpectedArgument(const QString &argument)
{
    return u"Απρόσμενο όρισμα '"_s + argument + u"'. Μια παράσταση δίνεται με την επιλογή --eval."_s;
}

inline QString UnknownMarks(const QString &name)
{
    return u"Η επιλογή '--marks' δέχεται greek ή english, όχι '"_s + name + u"'."_s;
}

inline QString NoCommand()
{
    return u"Δώστε μία από τις επιλογές --eval, --table ή --batch."_s;
}

inline QString SeveralCommands()
{
    return u"Οι επιλογές --eval, --table και --batch δεν δίνονται μαζί."_s;
}

inline QString TableWithoutAges()
{
    return u"Η επιλογή '--table' θέλει και τις '--from' και '--to'."_s;
}

inline QString AgesWithoutTable()
{
    return u"Οι επιλογές '--from', '--to' και '--step' δίνονται μόνο με την '--table'."_s;
}

// After every refusal of the options.
inline QString SeeHelp()
{
    return u"Δείτε: dalvino --help"_s;
}

// A life-table file.

// `refusal` is the core's reason, without its full stop.
inline QString LifeTableRefused(const QString &name, const QString &refusal)
{
    return u"Ο πίνακας '"_s + name + u"' δεν έγινε δεκτός: "_s + refusal + u"."_s;
}

inline QString LifeTableFileMissing(const QString &path)
{
    return u"Το αρχείο '"_s + path + u"' δεν υπάρχει."_s;
}

inline QString LifeTableFileNotRegular(const QString &path)
{
    return u"Το αρχείο '"_s + path + u"' δεν διαβάζεται: γίνεται δεκτό μόνο κανονικό αρχείο έως 64 KiB."_s;
}

// The window program, in UTF-8 for the standard error of a process about
// to end: each is followed by the program's path, then by kWindowProgramAdvice.
inline constexpr char kWindowProgramNotFound[] = "Δεν βρέθηκε το πρόγραμμα του παραθύρου: ";
inline constexpr char kWindowProgramNotStarted[] = "Δεν ξεκινά το πρόγραμμα του παραθύρου: ";
inline constexpr char kWindowProgramAdvice[] = "\nΗ γραμμή εντολών δουλεύει και χωρίς αυτό: dalvino --help\n";

} // namespace dalvino::cli::messages
