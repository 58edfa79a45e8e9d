#include "web/batchoptions.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dalvino::web {

namespace {

using std::u16string;
using std::u16string_view;

// One message from its pieces, built in one place rather than at every
// refusal.
u16string Message(std::initializer_list<u16string_view> pieces)
{
    u16string message;
    for (const u16string_view piece : pieces)
        message += piece;
    return message;
}

enum class Takes { Nothing, Value };

// Every option of the desktop program, so that an argument is told apart
// from a value as the desktop tells it; only those marked for the batch are
// read here.
struct Known {
    u16string_view name;
    Takes takes;
    bool batch;
};

constexpr Known kKnown[] = {
    {u"help", Takes::Nothing, false},  {u"version", Takes::Nothing, false}, {u"eval", Takes::Value, false},
    {u"const", Takes::Value, true},    {u"round3", Takes::Nothing, true},   {u"marks", Takes::Value, true},
    {u"table", Takes::Value, false},   {u"from", Takes::Value, false},      {u"to", Takes::Value, false},
    {u"step", Takes::Value, false},    {u"batch", Takes::Nothing, true},
};

// The option that an argument such as "--marks" or "--marks=greek" names.
const Known *OptionNamedBy(u16string_view argument)
{
    if (!argument.starts_with(u"--"))
        return nullptr;
    argument.remove_prefix(2);
    const u16string_view name = argument.substr(0, argument.find(u'='));
    const auto found = std::find_if(std::begin(kKnown), std::end(kKnown),
                                    [name](const Known &known) { return known.name == name; });
    return found == std::end(kKnown) ? nullptr : found;
}

// An option is never another option's value: in "--marks --batch" the
// marks have been forgotten, not named "--batch".
std::optional<u16string> OptionTakenAsValue(const std::vector<u16string> &arguments)
{
    for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
        const u16string &argument = arguments[at];
        if (argument == u"--")
            break; // the end of the options
        const Known *option = OptionNamedBy(argument);
        if (!option || option->takes == Takes::Nothing || argument.find(u'=') != u16string::npos)
            continue;
        const u16string &value = arguments[at + 1];
        if (OptionNamedBy(value))
            return Message({u"Λείπει η τιμή της επιλογής '", argument, u"': το '", value, u"' είναι άλλη επιλογή."});
        ++at; // the value, whatever it is
    }
    return std::nullopt;
}

// What the arguments say before any option is checked for sense: the
// options found with their values, and the faults of form in the order the
// desktop's parser meets them.
// The views are into the arguments.
struct Scanned {
    std::vector<std::pair<u16string_view, u16string_view>> found; // name, value
    std::vector<u16string_view> unknown;                            // names as written, without dashes
    std::optional<u16string> lastFault;                             // the last missing or unexpected value
    std::vector<u16string_view> positional;
};

Scanned Scan(const std::vector<u16string> &arguments)
{
    Scanned scanned;
    bool onlyPositional = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const u16string_view argument = arguments[at];
        if (onlyPositional || !argument.starts_with(u'-') || argument.size() == 1) {
            scanned.positional.push_back(argument);
            continue;
        }
        if (!argument.starts_with(u"--")) {
            // Single letters run together; none is an option here.
            for (std::size_t letter = 1; letter < argument.size(); ++letter)
                scanned.unknown.push_back(argument.substr(letter, 1));
            continue;
        }
        if (argument.size() == 2) {
            onlyPositional = true;
            continue;
        }
        const std::size_t equals = argument.find(u'=');
        const u16string_view name = argument.substr(2, equals == u16string::npos ? u16string::npos : equals - 2);
        const Known *known = OptionNamedBy(argument);
        if (!known || !known->batch) {
            scanned.unknown.push_back(name);
            continue;
        }
        if (known->takes == Takes::Nothing) {
            if (equals != u16string::npos)
                scanned.lastFault = Message({u"Η επιλογή '", argument.substr(0, equals), u"' δεν παίρνει τιμή."});
            else
                scanned.found.emplace_back(known->name, u16string_view());
            continue;
        }
        if (equals != u16string::npos) {
            scanned.found.emplace_back(known->name, argument.substr(equals + 1));
        } else if (at + 1 < arguments.size()) {
            scanned.found.emplace_back(known->name, arguments[++at]);
        } else {
            scanned.lastFault = Message({u"Λείπει η τιμή της επιλογής '", argument, u"'."});
        }
    }
    return scanned;
}

u16string DecimalText(int number)
{
    const std::string digits = std::to_string(number);
    return u16string(digits.begin(), digits.end());
}

std::vector<u16string_view> ValuesOf(const Scanned &scanned, u16string_view name)
{
    std::vector<u16string_view> values;
    for (const auto &[found, value] : scanned.found) {
        if (found == name)
            values.push_back(value);
    }
    return values;
}

std::optional<u16string> ReadConstants(const Scanned &scanned, BatchOptions &options)
{
    const std::vector<u16string_view> definitions = ValuesOf(scanned, u"const");
    if (definitions.size() > std::size_t(kConstantRows)) {
        return Message({u"Η επιλογή '--const' δίνεται έως ", DecimalText(kConstantRows),
                        u" φορές, όσες οι γραμμές του πίνακα σταθερών."});
    }
    for (std::size_t row = 0; row < definitions.size(); ++row) {
        const u16string_view definition = definitions[row];
        const std::size_t equals = definition.find(u'=');
        if (equals == u16string::npos)
            return Message({u"Η επιλογή '--const' θέλει NAME=VALUE, όχι '", definition, u"'."});
        options.rows.rows[row] = {u16string(definition.substr(0, equals)), u16string(definition.substr(equals + 1))};
    }
    return std::nullopt;
}

// The marks named by --marks; only its last value counts, and giving it
// twice is a fault of its own.
std::optional<u16string> ReadMarks(const Scanned &scanned, BatchOptions &options)
{
    const std::vector<u16string_view> names = ValuesOf(scanned, u"marks");
    if (names.empty())
        return std::nullopt;
    std::optional<u16string> fault;
    if (names.size() > 1)
        fault = u"Η επιλογή '--marks' δίνεται μία φορά μόνο.";
    const u16string_view name = names.back();
    if (name == u"greek")
        options.marks = RegionalMarks::Greek();
    else if (name == u"english")
        options.marks = RegionalMarks::English();
    else if (!fault)
        fault = Message({u"Η επιλογή '--marks' δέχεται greek ή english, όχι '", name, u"'."});
    return fault;
}

} // namespace

ParsedBatchOptions ParseBatchOptions(const std::vector<u16string> &arguments)
{
    if (auto fault = OptionTakenAsValue(arguments))
        return BatchUsageError{*fault};
    const Scanned scanned = Scan(arguments);
    if (!scanned.unknown.empty()) {
        const u16string_view name = scanned.unknown.front();
        return BatchUsageError{Message({u"Άγνωστη επιλογή '", name.size() == 1 ? u"-" : u"--", name, u"'."})};
    }
    if (scanned.lastFault)
        return BatchUsageError{*scanned.lastFault};
    if (!scanned.positional.empty()) {
        return BatchUsageError{Message({u"Απρόσμενο όρισμα '", scanned.positional.front(),
                                        u"'. Μια παράσταση δίνεται με την επιλογή --eval."})};
    }

    BatchOptions options;
    // The first fault found is the one reported, constants before marks.
    std::optional<u16string> fault = ReadConstants(scanned, options);
    const std::optional<u16string> marksFault = ReadMarks(scanned, options);
    if (!fault)
        fault = marksFault;
    if (fault)
        return BatchUsageError{*fault};
    if (!ValuesOf(scanned, u"round3").empty())
        options.roundMode = RoundMode::ThreeDecimals;
    if (ValuesOf(scanned, u"batch").empty())
        return BatchUsageError{u"Δώστε μία από τις επιλογές --eval, --table ή --batch."};
    return options;
}

} // namespace dalvino::web
