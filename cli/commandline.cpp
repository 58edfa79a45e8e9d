/*
 * Turns the argument list into a CommandLineOptions or the one UsageError to report.
 * ParseCommandLine first rejects an option standing where a value belongs, then Scan sorts the
 * arguments into options found, unknown names and positional texts, and only after that are the
 * values read for sense. The value readers share one error slot in which the first fault stays, so
 * the order of their calls decides which message the user gets. The marks must be read before the
 * rate, which is parsed with them. The help is built from the same option table in which the scan
 * looks names up.
 */
#include "cli/commandline.h"

#include "calculator/basistext.h"
#include "cli/helplayout.h"
#include "cli/lifetableoption.h"
#include "cli/messages.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

namespace dalvino::cli {

namespace {

using std::u16string;
using std::u16string_view;

// The name is kept without its leading dashes, which Dashed puts back for messages and help.
struct Option {
    u16string_view name;
    u16string_view description;
    u16string_view valueName; // empty for an option that takes no value
};

// Every option, in the order the help lists them.
constexpr Option kOptions[] = {
    {u"help", u"Δείχνει αυτή τη βοήθεια.", {}},
    {u"version", u"Δείχνει την έκδοση του προγράμματος.", {}},
    {u"eval", u"Υπολογίζει την παράσταση TEXT και τυπώνει την τιμή της.", u"TEXT"},
    {u"const", u"Ορίζει τη σταθερά NAME με τιμή VALUE, όπως μια γραμμή του πίνακα σταθερών (έως πέντε φορές).",
     u"NAME=VALUE"},
    {u"round3", u"Στρογγυλεύει το αποτέλεσμα σε τρία δεκαδικά.", {}},
    {u"marks", u"Τα σημεία αριθμών: greek (υποδιαστολή το κόμμα) ή english (η τελεία). Αλλιώς τα σημεία του συστήματος.",
     u"greek|english"},
    {u"table", u"Υπολογίζει την παράσταση TEXT σε x για κάθε ηλικία x από --from έως --to και τυπώνει ηλικία και τιμή.",
     u"TEXT"},
    {u"from", u"Η πρώτη ηλικία του πίνακα.", u"A"},
    {u"to", u"Η τελευταία ηλικία του πίνακα.", u"B"},
    {u"step", u"Το βήμα των ηλικιών του πίνακα (αρχικά 1).", u"S"},
    {u"batch", u"Διαβάζει μία παράσταση ανά γραμμή από την είσοδο και τυπώνει μία τιμή ανά γραμμή.", {}},
    {u"rate", u"Το τεχνικό επιτόκιο ως ποσοστό, με τα σημεία αριθμών της --marks: από πάνω από -100 έως 100 (αρχικά 4,25).",
     u"PERCENT"},
    {u"life-table",
     u"Ο πίνακας επιβίωσης από το αρχείο FILE: δύο στήλες, ηλικία και l_x (ή q_x), έως 200 ηλικίες (αρχικά ο PM 60/64).",
     u"FILE"},
};

u16string Dashed(u16string_view name)
{
    return messages::Joined({u"--", name});
}

// The option that an argument such as "--eval" or "--eval=2" names.
const Option *OptionNamedBy(u16string_view argument)
{
    if (!argument.starts_with(u"--"))
        return nullptr;
    argument.remove_prefix(2);
    // For "--eval=2" the equals sign is now at 4 and the name is "eval"; without one, find gives
    // npos and substr takes the whole rest.
    const u16string_view name = argument.substr(0, argument.find(u'='));
    const auto found =
        std::ranges::find_if(kOptions, [name](const Option &option) { return option.name == name; });
    // The pointer is into the static table, so it does not depend on the argument's lifetime.
    return found == std::end(kOptions) ? nullptr : found;
}

// Whatever follows an option that takes a value is its value, so in
// "--marks --eval 1" the text "--eval" would be the marks and "1" left
// over. An option is never a value: the value has been forgotten.
std::optional<UsageError> OptionTakenAsValue(const std::vector<u16string> &arguments)
{
    // Index 0 is the program's name. The last argument has nothing after it; Scan reports its
    // missing value.
    for (std::size_t at = 1; at + 1 < arguments.size(); ++at) {
        const u16string &argument = arguments[at];
        if (argument == u"--")
            break; // the end of the options
        const Option *option = OptionNamedBy(argument);
        // A value joined by an equals sign takes nothing from the next argument, so
        // "--eval=--help" passes and is the way to give such a text as a value.
        if (!option || option->valueName.empty() || argument.find(u'=') != u16string::npos)
            continue;
        const u16string &value = arguments[at + 1];
        // Only known options are caught: in "--from -1" or "--eval --5" the second text stays a
        // value.
        if (OptionNamedBy(value))
            return UsageError{messages::OptionIsNotAValue(argument, value)};
        ++at; // the value, whatever it is
    }
    return std::nullopt;
}

// What the arguments say before any option is checked for sense: the
// options found with their values, and the faults of form. Of the missing
// and unexpected values only the last is told, and unknown options come
// before either. Views are into the arguments.
struct Scanned {
    // Repeats are kept in the order given, which lets --const occur several times and lets
    // SingleValue notice a second one.
    std::vector<std::pair<u16string_view, u16string_view>> found; // name, value
    std::vector<u16string_view> unknown;                            // names as written, without dashes
    std::optional<u16string> lastFault;
    std::vector<u16string_view> positional;

    std::vector<u16string_view> ValuesOf(u16string_view name) const
    {
        std::vector<u16string_view> values;
        for (const auto &[option, value] : found) {
            if (option == name)
                values.push_back(value);
        }
        return values;
    }
    bool IsSet(u16string_view name) const
    {
        return std::ranges::any_of(found, [name](const auto &option) { return option.first == name; });
    }
};

Scanned Scan(const std::vector<u16string> &arguments)
{
    Scanned scanned;
    bool onlyPositional = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const u16string_view argument = arguments[at];
        // A lone "-" counts as positional, as does everything after a bare "--".
        if (onlyPositional || !argument.starts_with(u'-') || argument.size() == 1) {
            scanned.positional.push_back(argument);
            continue;
        }
        // A text such as "-5" that no option took as its value lands here and is recorded as the
        // unknown option "5".
        if (!argument.starts_with(u"--")) {
            // Single letters may run together; no option has one.
            for (std::size_t letter = 1; letter < argument.size(); ++letter)
                scanned.unknown.push_back(argument.substr(letter, 1));
            continue;
        }
        if (argument.size() == 2) {
            onlyPositional = true;
            continue;
        }
        const std::size_t equals = argument.find(u'=');
        // The equals sign can stand no earlier than position 2, so the subtraction cannot wrap;
        // "--=x" gives length 0 and an empty name.
        const u16string_view name = argument.substr(2, equals == u16string::npos ? u16string::npos : equals - 2);
        const Option *option = OptionNamedBy(argument);
        if (!option) {
            scanned.unknown.push_back(name);
            continue;
        }
        if (option->valueName.empty()) {
            if (equals != u16string::npos)
                scanned.lastFault = messages::UnexpectedValue(argument.substr(0, equals));
            else
                scanned.found.emplace_back(option->name, u16string_view());
            continue;
        }
        // Only the first equals sign separates: "--const=a=1" gives the value "a=1", which
        // ReadConstants splits again.
        if (equals != u16string::npos)
            scanned.found.emplace_back(option->name, argument.substr(equals + 1));
        else if (at + 1 < arguments.size())
            scanned.found.emplace_back(option->name, arguments[++at]);
        else
            scanned.lastFault = messages::MissingValue(argument);
    }
    return scanned;
}

std::optional<UsageError> FormFault(const Scanned &scanned)
{
    if (!scanned.unknown.empty()) {
        const u16string_view name = scanned.unknown.front();
        return UsageError{messages::UnknownOption(name.size() == 1 ? u"-" : u"--", name)};
    }
    if (scanned.lastFault)
        return UsageError{*scanned.lastFault};
    return std::nullopt;
}

// An option that takes one value and was given once at most: its value.
std::optional<u16string> SingleValue(const Scanned &scanned, u16string_view name, std::optional<UsageError> &error)
{
    // A repeat fills error only if it is still empty, and the last value is returned all the same,
    // so a caller must look at error before relying on the value.
    const std::vector<u16string_view> values = scanned.ValuesOf(name);
    if (values.size() > 1 && !error)
        error = UsageError{messages::GivenTwice(Dashed(name))};
    if (values.empty())
        return std::nullopt;
    return u16string(values.back());
}

// A whole number as the window's toolkit reads one: blanks around it
// allowed, a sign, decimal digits, within 64 bits.
std::optional<long long> IntegerOf(u16string_view text)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    const auto blank = [](char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string ascii;
    for (const char16_t unit : text) {
        // Narrowing to char would keep only the low byte, so U+0131 would become 0x31, the digit
        // 1.
        if (unit > 0x7F)
            return std::nullopt;
        ascii.push_back(char(unit));
    }
    std::string_view digits = ascii;
    // from_chars takes a minus sign but no plus, so one plus is dropped here; "+-5" would then
    // read as -5, which the last condition below refuses.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    long long value = 0;
    // from_chars stops at the first character it cannot use, so "12a" leaves end short of the
    // text's end and is refused, as is a number beyond 64 bits.
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size() ||
        (digits.starts_with('-') && ascii.starts_with('+')))
        return std::nullopt;
    return value;
}

// Reads the number in 64 bits and narrows it by clamping, so 5000000000 becomes the largest int
// and not whatever its low bits hold. Nothing is returned only when the option is absent.
std::optional<int> AgeValue(const Scanned &scanned, u16string_view name, std::optional<UsageError> &error)
{
    const std::optional<u16string> text = SingleValue(scanned, name, error);
    if (!text)
        return std::nullopt;
    const std::optional<long long> value = IntegerOf(*text);
    // An unreadable text yields 0 below, which never reaches the options: error is set by then and
    // ParseCommandLine stops on it.
    if (!value && !error)
        error = UsageError{messages::NotAnInteger(Dashed(name), *text)};
    // An age far out of range is refused by the range check with its own
    // words; a step beyond the range simply gives one row.
    return int(std::clamp<long long>(value.value_or(0), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

std::optional<UsageError> ReadConstants(const Scanned &scanned, ConstantRows &rows)
{
    const std::vector<u16string_view> definitions = scanned.ValuesOf(u"const");
    // Checked before the loop, which writes straight into the fixed array of kConstantRows rows.
    if (definitions.size() > std::size_t(kConstantRows))
        return UsageError{messages::TooManyConstants(kConstantRows)};
    for (std::size_t row = 0; row < definitions.size(); ++row) {
        const u16string_view definition = definitions[row];
        const std::size_t equals = definition.find(u'=');
        if (equals == u16string::npos)
            return UsageError{messages::ConstantWithoutEquals(definition)};
        // "k=a=b" gives the name "k" and the value "a=b". Spaces and empty halves are kept as
        // typed.
        rows.rows[row] = {u16string(definition.substr(0, equals)), u16string(definition.substr(equals + 1))};
    }
    return std::nullopt;
}

// The match is exact, so "Greek" with a capital gives nothing.
std::optional<RegionalMarks> MarksNamed(u16string_view name)
{
    if (name == u"greek")
        return RegionalMarks::Greek();
    if (name == u"english")
        return RegionalMarks::English();
    return std::nullopt;
}

// The basis that --rate and --life-table name, each standing for its part
// of the default when it is not given.
std::optional<UsageError> ReadBasis(const Scanned &scanned, CommandLineOptions &options,
                                    std::optional<UsageError> &error)
{
    const auto rateText = SingleValue(scanned, u"rate", error);
    const auto tablePath = SingleValue(scanned, u"life-table", error);
    // With neither option given, options.basis keeps its default. After an earlier fault the life
    // table file is not read, since the command line is refused anyway.
    if (error || (!rateText && !tablePath))
        return std::nullopt;
    InterestRate rate = DefaultBasis()->Rate();
    if (rateText) {
        const RateReading reading = RateFromText(*rateText, options.marks);
        if (!reading.rate)
            return UsageError{messages::NotARate(*rateText, reading.refusal)};
        rate = *reading.rate;
    }
    LifeTable table = DefaultBasis()->Table();
    if (tablePath) {
        LifeTableOption read = ReadLifeTableOption(*tablePath);
        if (!read.table)
            return UsageError{read.refusal};
        table = std::move(*read.table);
    }
    options.basis = BasisOf(std::move(table), rate);
    return std::nullopt;
}

// Gives "--eval <TEXT>" for an option with a value and "--help" for one without.
u16string OptionNames(const Option &option)
{
    u16string names = Dashed(option.name);
    if (!option.valueName.empty())
        names += messages::Joined({u" <", option.valueName, u">"});
    return names;
}

} // namespace

u16string HelpText()
{
    std::vector<u16string> names;
    for (const Option &option : kOptions)
        names.push_back(OptionNames(option));
    std::vector<HelpEntry> entries;
    for (std::size_t at = 0; at < names.size(); ++at)
        entries.push_back({names[at], kOptions[at].description});
    return messages::Joined({messages::HelpUsageLine(), u"\n", messages::HelpIntroduction(), u"\n",
                             messages::HelpOptionsHeading(), OptionsHelp(entries)});
}

ParsedCommandLine ParseCommandLine(const std::vector<u16string> &arguments, RegionalMarks systemMarks)
{
    // Runs before Scan, which would take the option as a value without complaint.
    if (auto error = OptionTakenAsValue(arguments))
        return *error;
    // The views in scanned are into arguments, so whatever goes into options is copied into
    // strings of its own.
    const Scanned scanned = Scan(arguments);
    if (auto error = FormFault(scanned))
        return *error;
    CommandLineOptions options;
    // Help and version come before positional texts and values are judged, and help wins over
    // version: "--help --from x" shows the help.
    if (scanned.IsSet(u"help") || scanned.IsSet(u"version")) {
        options.command = scanned.IsSet(u"help") ? Command::Help : Command::Version;
        return options;
    }
    if (!scanned.positional.empty())
        return UsageError{messages::UnexpectedArgument(scanned.positional.front())};

    // From here to the check of error below, reading goes on after a fault, and each reader leaves
    // an earlier one in place.
    std::optional<UsageError> error = ReadConstants(scanned, options.rows);
    options.roundMode = scanned.IsSet(u"round3") ? RoundMode::ThreeDecimals : RoundMode::Full;
    options.marks = systemMarks;
    if (const auto name = SingleValue(scanned, u"marks", error)) {
        const auto marks = MarksNamed(*name);
        if (!marks && !error)
            error = UsageError{messages::UnknownMarks(*name)};
        options.marks = marks.value_or(systemMarks);
    }
    // A refused rate or table comes back as the return value, a repeated option through error.
    if (auto basisError = ReadBasis(scanned, options, error))
        return *basisError;
    const auto eval = SingleValue(scanned, u"eval", error);
    const auto table = SingleValue(scanned, u"table", error);
    const auto from = AgeValue(scanned, u"from", error);
    const auto to = AgeValue(scanned, u"to", error);
    const auto step = AgeValue(scanned, u"step", error);
    // Past this point each optional that is set holds a value that was given once and could be
    // read.
    if (error)
        return *error;

    // Presence is counted, not text, so "--eval=" with nothing after it is still a command.
    const int commands = int(eval.has_value()) + int(table.has_value()) + int(scanned.IsSet(u"batch"));
    if (commands == 0)
        return UsageError{messages::NoCommand()};
    if (commands > 1)
        return UsageError{messages::SeveralCommands()};

    if (table) {
        if (!from || !to)
            return UsageError{messages::TableWithoutAges()};
        options.command = Command::Table;
        options.expression = *table;
        options.ages = AgeRange{*from, *to, step.value_or(1)};
        // The range is judged only once the step has its default of 1; the problem's text gets its
        // full stop here.
        if (const auto problem = AgeRangeProblem(options.ages))
            return UsageError{*problem + u"."};
        return options;
    }
    // The table case has returned by now, so an age option left over has no table to apply to.
    if (from || to || step)
        return UsageError{messages::AgesWithoutTable()};
    if (eval) {
        options.command = Command::Eval;
        options.expression = *eval;
    } else {
        // Exactly one command was given and it is neither a table nor an expression, so it is the
        // batch.
        options.command = Command::Batch;
    }
    return options;
}

} // namespace dalvino::cli
