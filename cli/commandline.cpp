#include "cli/commandline.h"

#include "calculator/basistext.h"
#include "cli/lifetablefileread.h"
#include "cli/messages.h"
#include "cli/utf16.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <limits>

namespace dalvino::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kHelp = u"help"_s;
const QString kVersion = u"version"_s;
const QString kEval = u"eval"_s;
const QString kConst = u"const"_s;
const QString kRound3 = u"round3"_s;
const QString kMarks = u"marks"_s;
const QString kTable = u"table"_s;
const QString kFrom = u"from"_s;
const QString kTo = u"to"_s;
const QString kStep = u"step"_s;
const QString kBatch = u"batch"_s;
const QString kRate = u"rate"_s;
const QString kLifeTable = u"life-table"_s;

QString Dashed(const QString &name)
{
    return u"--"_s + name;
}

// Every option, with the name of its value if it takes one.
QList<QCommandLineOption> Options()
{
    return {
        {kHelp, u"Δείχνει αυτή τη βοήθεια."_s},
        {kVersion, u"Δείχνει την έκδοση του προγράμματος."_s},
        {kEval, u"Υπολογίζει την παράσταση TEXT και τυπώνει την τιμή της."_s, u"TEXT"_s},
        {kConst, u"Ορίζει τη σταθερά NAME με τιμή VALUE, όπως μια γραμμή του πίνακα σταθερών (έως πέντε φορές)."_s,
         u"NAME=VALUE"_s},
        {kRound3, u"Στρογγυλεύει το αποτέλεσμα σε τρία δεκαδικά."_s},
        {kMarks, u"Τα σημεία αριθμών: greek (υποδιαστολή το κόμμα) ή english (η τελεία). Αλλιώς τα σημεία του συστήματος."_s,
         u"greek|english"_s},
        {kTable, u"Υπολογίζει την παράσταση TEXT σε x για κάθε ηλικία x από --from έως --to και τυπώνει ηλικία και τιμή."_s,
         u"TEXT"_s},
        {kFrom, u"Η πρώτη ηλικία του πίνακα."_s, u"A"_s},
        {kTo, u"Η τελευταία ηλικία του πίνακα."_s, u"B"_s},
        {kStep, u"Το βήμα των ηλικιών του πίνακα (αρχικά 1)."_s, u"S"_s},
        {kBatch, u"Διαβάζει μία παράσταση ανά γραμμή από την είσοδο και τυπώνει μία τιμή ανά γραμμή."_s},
        {kRate, u"Το τεχνικό επιτόκιο ως ποσοστό, με τα σημεία αριθμών της --marks: από πάνω από -100 έως 100 (αρχικά 4,25)."_s,
         u"PERCENT"_s},
        {kLifeTable, u"Ο πίνακας επιβίωσης από το αρχείο FILE: δύο στήλες, ηλικία και l_x (ή q_x), έως 200 ηλικίες (αρχικά ο PM 60/64)."_s,
         u"FILE"_s},
    };
}

// The parser is built afresh for every use: it keeps the state of the last
// parse.
void AddOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(messages::HelpIntroduction());
    parser.addOptions(Options());
}

// Qt writes the headings of its help in English, and the program's name
// as it was started.
QString InGreek(QString help)
{
    if (help.startsWith(u"Usage:"_s))
        help.replace(0, help.indexOf(u'\n'), messages::HelpUsageLine());
    help.replace(u"\nOptions:\n"_s, messages::HelpOptionsHeading());
    return help;
}

// The option named in one of the parser's own messages, such as
// "Missing value after '--eval'.".
QString QuotedIn(const QString &message)
{
    const qsizetype first = message.indexOf(u'\'');
    const qsizetype last = message.lastIndexOf(u'\'');
    return first >= 0 && last > first ? message.mid(first + 1, last - first - 1) : QString();
}

// The option that an argument such as "--eval" or "--eval=2" names.
std::optional<QCommandLineOption> OptionNamedBy(const QString &argument)
{
    if (!argument.startsWith(u"--"_s))
        return std::nullopt;
    const QString name = argument.sliced(2).section(u'=', 0, 0);
    for (const QCommandLineOption &option : Options()) {
        if (option.names().contains(name))
            return option;
    }
    return std::nullopt;
}

// The parser takes whatever follows an option as its value, so in
// "--marks --eval 1" the text "--eval" would be the marks and "1" left
// over. An option is never a value: the value has been forgotten.
std::optional<UsageError> OptionTakenAsValue(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--"_s)
            break; // the end of the options
        const auto option = OptionNamedBy(argument);
        if (!option || option->valueName().isEmpty() || argument.contains(u'='))
            continue;
        const QString &value = arguments[i + 1];
        if (OptionNamedBy(value)) {
            return UsageError{messages::OptionIsNotAValue(argument, value)};
        }
        ++i; // the value, whatever it is
    }
    return std::nullopt;
}

UsageError ParserError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.front();
        return {messages::UnknownOption(name.size() == 1 ? u"-"_s : u"--"_s, name)};
    }
    const QString message = parser.errorText();
    const QString option = QuotedIn(message);
    if (message.startsWith(u"Missing value"_s) && !option.isEmpty())
        return {messages::MissingValue(option)};
    if (message.startsWith(u"Unexpected value"_s) && !option.isEmpty())
        return {messages::UnexpectedValue(option)};
    return {message};
}

// An option that takes one value and was given once at most: its value.
std::optional<QString> SingleValue(const QCommandLineParser &parser, const QString &name,
                                   std::optional<UsageError> &error)
{
    const QStringList values = parser.values(name);
    if (values.size() > 1 && !error)
        error = UsageError{messages::GivenTwice(Dashed(name))};
    if (values.isEmpty())
        return std::nullopt;
    return values.back();
}

std::optional<int> AgeValue(const QCommandLineParser &parser, const QString &name,
                            std::optional<UsageError> &error)
{
    const std::optional<QString> text = SingleValue(parser, name, error);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text->toLongLong(&ok);
    if (!ok && !error) {
        error = UsageError{messages::NotAnInteger(Dashed(name), *text)};
    }
    // An age far out of range is refused by the range check with its own
    // words; a step beyond the range simply gives one row.
    return int(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<UsageError> ReadConstants(const QCommandLineParser &parser, ConstantRows &rows)
{
    const QStringList definitions = parser.values(kConst);
    if (definitions.size() > kConstantRows) {
        return UsageError{messages::TooManyConstants(kConstantRows)};
    }
    for (int row = 0; row < definitions.size(); ++row) {
        const QString &definition = definitions[row];
        const qsizetype equals = definition.indexOf(u'=');
        if (equals < 0) {
            return UsageError{messages::ConstantWithoutEquals(definition)};
        }
        rows.rows[std::size_t(row)] = {ToStdString(definition.first(equals)), ToStdString(definition.sliced(equals + 1))};
    }
    return std::nullopt;
}

std::optional<RegionalMarks> MarksNamed(const QString &name)
{
    if (name == u"greek"_s)
        return RegionalMarks::Greek();
    if (name == u"english"_s)
        return RegionalMarks::English();
    return std::nullopt;
}

// The basis that --rate and --life-table name, each standing for its part
// of the default when it is not given.
std::optional<UsageError> ReadBasis(const QCommandLineParser &parser, CommandLineOptions &options,
                                    std::optional<UsageError> &error)
{
    const auto rateText = SingleValue(parser, kRate, error);
    const auto tablePath = SingleValue(parser, kLifeTable, error);
    if (error || (!rateText && !tablePath))
        return std::nullopt;
    InterestRate rate = DefaultBasis()->Rate();
    if (rateText) {
        const RateReading reading = RateFromText(ToStdString(*rateText), options.marks);
        if (!reading.rate) {
            return UsageError{messages::NotARate(*rateText, ToQString(reading.refusal))};
        }
        rate = *reading.rate;
    }
    LifeTable table = DefaultBasis()->Table();
    if (tablePath) {
        LifeTableFileRead read = ReadLifeTableAt(*tablePath);
        if (!read.table)
            return UsageError{read.refusal};
        table = std::move(*read.table);
    }
    options.basis = BasisOf(std::move(table), rate);
    return std::nullopt;
}

} // namespace

QString HelpText()
{
    QCommandLineParser parser;
    AddOptions(parser);
    return InGreek(parser.helpText());
}

ParsedCommandLine ParseCommandLine(const QStringList &arguments, RegionalMarks systemMarks)
{
    if (auto error = OptionTakenAsValue(arguments))
        return *error;
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments))
        return ParserError(parser);
    CommandLineOptions options;
    if (parser.isSet(kHelp) || parser.isSet(kVersion)) {
        options.command = parser.isSet(kHelp) ? Command::Help : Command::Version;
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError{messages::UnexpectedArgument(parser.positionalArguments().front())};
    }

    std::optional<UsageError> error = ReadConstants(parser, options.rows);
    options.roundMode = parser.isSet(kRound3) ? RoundMode::ThreeDecimals : RoundMode::Full;
    options.marks = systemMarks;
    if (const auto name = SingleValue(parser, kMarks, error)) {
        const auto marks = MarksNamed(*name);
        if (!marks && !error)
            error = UsageError{messages::UnknownMarks(*name)};
        options.marks = marks.value_or(systemMarks);
    }
    if (auto basisError = ReadBasis(parser, options, error))
        return *basisError;
    const auto eval = SingleValue(parser, kEval, error);
    const auto table = SingleValue(parser, kTable, error);
    const auto from = AgeValue(parser, kFrom, error);
    const auto to = AgeValue(parser, kTo, error);
    const auto step = AgeValue(parser, kStep, error);
    if (error)
        return *error;

    const int commands = int(eval.has_value()) + int(table.has_value()) + int(parser.isSet(kBatch));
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
        if (const auto problem = AgeRangeProblem(options.ages))
            return UsageError{ToQString(*problem) + u"."_s};
        return options;
    }
    if (from || to || step)
        return UsageError{messages::AgesWithoutTable()};
    if (eval) {
        options.command = Command::Eval;
        options.expression = *eval;
    } else {
        options.command = Command::Batch;
    }
    return options;
}

} // namespace dalvino::cli
