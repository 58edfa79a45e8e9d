#pragma once

// What the command line says when its options or a life-table file are
// refused, or the window program cannot be started. The words of a failed
// standard stream are in cli/streammessages.h.

#include <initializer_list>
#include <string>
#include <string_view>

namespace dalvino::cli::messages {

using std::u16string;
using std::u16string_view;

// One message from its pieces.
inline u16string Joined(std::initializer_list<u16string_view> pieces)
{
    u16string text;
    for (const u16string_view piece : pieces)
        text += piece;
    return text;
}

// The help, around the options' own lines (which stay beside the options).

inline u16string HelpIntroduction()
{
    return u"Υπολογισμοί ασφαλιστικών μαθηματικών χωρίς παράθυρο.\n"
           u"Χωρίς επιλογές ανοίγει το παράθυρο του προγράμματος.\n"
           u"Παράδειγμα: dalvino --marks greek --eval \"1000*D(13)/D(10)\"\n"
           u"Κωδικοί εξόδου: 0 επιτυχία, 1 αποτυχία υπολογισμού, ανάγνωσης ή εγγραφής, 2 λάθος επιλογές.";
}

inline u16string HelpUsageLine()
{
    return u"Χρήση: dalvino [επιλογές]";
}

inline u16string HelpOptionsHeading()
{
    return u"\nΕπιλογές:\n";
}

// The options given, one rule at a time.

inline u16string OptionIsNotAValue(u16string_view option, u16string_view next)
{
    return Joined({u"Λείπει η τιμή της επιλογής '", option, u"': το '", next, u"' είναι άλλη επιλογή."});
}

// `dashes` is "-" or "--", as the unknown option was typed.
inline u16string UnknownOption(u16string_view dashes, u16string_view name)
{
    return Joined({u"Άγνωστη επιλογή '", dashes, name, u"'."});
}

inline u16string MissingValue(u16string_view option)
{
    return Joined({u"Λείπει η τιμή της επιλογής '", option, u"'."});
}

inline u16string UnexpectedValue(u16string_view option)
{
    return Joined({u"Η επιλογή '", option, u"' δεν παίρνει τιμή."});
}

inline u16string GivenTwice(u16string_view option)
{
    return Joined({u"Η επιλογή '", option, u"' δίνεται μία φορά μόνο."});
}

inline u16string NotAnInteger(u16string_view option, u16string_view value)
{
    return Joined({u"Η τιμή της επιλογής '", option, u"' πρέπει να είναι ακέραιος: '", value, u"'."});
}

inline u16string TooManyConstants(int mostRows)
{
    const std::string digits = std::to_string(mostRows);
    return Joined({u"Η επιλογή '--const' δίνεται έως ", u16string(digits.begin(), digits.end()),
                   u" φορές, όσες οι γραμμές του πίνακα σταθερών."});
}

inline u16string ConstantWithoutEquals(u16string_view definition)
{
    return Joined({u"Η επιλογή '--const' θέλει NAME=VALUE, όχι '", definition, u"'."});
}

// `refusal` is the core's reason, without its full stop.
inline u16string NotARate(u16string_view value, u16string_view refusal)
{
    return Joined({u"Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: '", value, u"'. ", refusal, u"."});
}

inline u16string UnexpectedArgument(u16string_view argument)
{
    return Joined({u"Απρόσμενο όρισμα '", argument, u"'. Μια παράσταση δίνεται με την επιλογή --eval."});
}

inline u16string UnknownMarks(u16string_view name)
{
    return Joined({u"Η επιλογή '--marks' δέχεται greek ή english, όχι '", name, u"'."});
}

inline u16string NoCommand()
{
    return u"Δώστε μία από τις επιλογές --eval, --table ή --batch.";
}

inline u16string SeveralCommands()
{
    return u"Οι επιλογές --eval, --table και --batch δεν δίνονται μαζί.";
}

inline u16string TableWithoutAges()
{
    return u"Η επιλογή '--table' θέλει και τις '--from' και '--to'.";
}

inline u16string AgesWithoutTable()
{
    return u"Οι επιλογές '--from', '--to' και '--step' δίνονται μόνο με την '--table'.";
}

// After every refusal of the options.
inline u16string SeeHelp()
{
    return u"Δείτε: dalvino --help";
}

// A life-table file.

// `refusal` is the core's reason, without its full stop.
inline u16string LifeTableRefused(u16string_view name, u16string_view refusal)
{
    return Joined({u"Ο πίνακας '", name, u"' δεν έγινε δεκτός: ", refusal, u"."});
}

inline u16string LifeTableFileMissing(u16string_view path)
{
    return Joined({u"Το αρχείο '", path, u"' δεν υπάρχει."});
}

inline u16string LifeTableFileNotRegular(u16string_view path)
{
    return Joined({u"Το αρχείο '", path, u"' δεν διαβάζεται: γίνεται δεκτό μόνο κανονικό αρχείο έως 64 KiB."});
}

// The window program, in UTF-8 for the standard error of a process about
// to end: each is followed by the program's path, then by kWindowProgramAdvice.
inline constexpr char kWindowProgramNotFound[] = "Δεν βρέθηκε το πρόγραμμα του παραθύρου: ";
inline constexpr char kWindowProgramNotStarted[] = "Δεν ξεκινά το πρόγραμμα του παραθύρου: ";
inline constexpr char kWindowProgramAdvice[] = "\nΗ γραμμή εντολών δουλεύει και χωρίς αυτό: dalvino --help\n";

} // namespace dalvino::cli::messages
