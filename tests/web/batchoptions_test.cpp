// The driver reads the batch options without Qt; for every argument list
// it must come to what the desktop's command line comes to: the same
// constants rows, marks and rounding, or the same words of refusal.

#include "cli/commandline.h"
#include "web/batchoptions.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dalvino::web {
namespace {

using Arguments = std::vector<std::u16string>;

std::string Shown(const Arguments &arguments)
{
    std::string shown;
    for (const std::u16string &argument : arguments)
        shown += '[' + QString::fromStdU16String(argument).toStdString() + "] ";
    return shown;
}

// The marks the desktop takes from the system where --marks is not given:
// those of the "C" locale, as the driver takes them.
const RegionalMarks kSystemMarks = RegionalMarks::English();

void ExpectAsOnTheDesktop(const Arguments &arguments)
{
    SCOPED_TRACE(Shown(arguments));
    std::vector<std::u16string> desktopArguments{u"dalvino"};
    desktopArguments.insert(desktopArguments.end(), arguments.begin(), arguments.end());
    const cli::ParsedCommandLine desktop = cli::ParseCommandLine(desktopArguments, kSystemMarks);
    const ParsedBatchOptions web = ParseBatchOptions(arguments);

    if (const auto *refused = std::get_if<cli::UsageError>(&desktop)) {
        const auto *webRefused = std::get_if<BatchUsageError>(&web);
        ASSERT_NE(webRefused, nullptr) << "the desktop refuses: " << QString::fromStdU16String(refused->message).toStdString();
        EXPECT_EQ(QString::fromStdU16String(webRefused->message), QString::fromStdU16String(refused->message));
        return;
    }
    const auto &options = std::get<cli::CommandLineOptions>(desktop);
    ASSERT_EQ(options.command, cli::Command::Batch) << "a case for the batch command only";
    const auto *read = std::get_if<BatchOptions>(&web);
    ASSERT_NE(read, nullptr) << QString::fromStdU16String(std::get<BatchUsageError>(web).message).toStdString();
    for (std::size_t row = 0; row < std::size_t(kConstantRows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(read->rows.rows[row] == options.rows.rows[row]);
    }
    EXPECT_EQ(read->roundMode, options.roundMode);
    EXPECT_TRUE(read->marks == options.marks);
}

TEST(BatchOptions, ReadsTheOptionsOfABatchAsTheDesktopDoes)
{
    const std::vector<Arguments> lists = {
        {u"--batch"},
        {u"--batch", u"--batch"},
        {u"--batch", u"--marks", u"greek"},
        {u"--marks=english", u"--batch", u"--round3"},
        {u"--batch", u"--const", u"k=2,5", u"--const=μ= 1 ", u"--const", u"=", u"--const", u"a=b=c"},
        {u"--batch", u"--const", u"a=1", u"--const", u"b=2", u"--const", u"c=3", u"--const", u"d=4", u"--const",
         u"e=5"},
        {u"--batch", u"--marks", u"-", u"--const", u"-k=-1"},
    };
    for (const Arguments &arguments : lists)
        ExpectAsOnTheDesktop(arguments);
}

TEST(BatchOptions, RefusesWhatTheDesktopRefusesInItsWords)
{
    const std::vector<Arguments> lists = {
        {},
        {u"--marks", u"greek"},
        {u"--round3"},
        // Constants: too many, without '=', before the marks are looked at.
        {u"--batch", u"--const", u"a=1", u"--const", u"a=1", u"--const", u"a=1", u"--const", u"a=1", u"--const",
         u"a=1", u"--const", u"a=1"},
        {u"--batch", u"--const", u"k"},
        {u"--batch", u"--const", u"k", u"--marks", u"french"},
        {u"--batch", u"--marks", u"french", u"--const", u"k"},
        // Marks: unknown, empty, twice (also with a fault in the last).
        {u"--batch", u"--marks", u"french"},
        {u"--batch", u"--marks="},
        {u"--batch", u"--marks", u"Greek"},
        {u"--batch", u"--marks", u"greek", u"--marks", u"english"},
        {u"--batch", u"--marks", u"english", u"--marks", u"dutch"},
        // Values missing, unexpected, or taken from another option.
        {u"--batch", u"--marks"},
        {u"--batch", u"--const"},
        {u"--marks", u"--batch"},
        {u"--batch", u"--const", u"--round3"},
        {u"--batch", u"--marks", u"--eval=1"},
        {u"--batch", u"--round3=yes"},
        {u"--batch="},
        {u"--batch", u"--round3=1", u"--marks"},
        // Unknown options, long and short, and single letters.
        {u"--batch", u"--unknown"},
        {u"--batch", u"--unknown=1", u"--marks"},
        {u"--batch", u"--x"},
        {u"--batch", u"-x"},
        {u"--batch", u"-round3"},
        {u"--batch", u"--Batch"},
        {u"-", u"--batch"},
        // Arguments that are no options.
        {u"--batch", u"extra", u"words"},
        {u"--batch", u"--", u"--round3"},
        {u"--", u"--batch"},
        {u"2+3", u"--batch"},
    };
    for (const Arguments &arguments : lists)
        ExpectAsOnTheDesktop(arguments);
}

TEST(BatchOptions, RefusesTheDesktopsOtherCommandsAsUnknownOptions)
{
    for (const std::u16string name : {u"eval", u"table", u"help", u"version", u"from"}) {
        const ParsedBatchOptions read = ParseBatchOptions({u"--batch", u"--" + name, u"1"});
        const auto *refused = std::get_if<BatchUsageError>(&read);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->message, u"Άγνωστη επιλογή '--" + name + u"'.");
    }
}

} // namespace
} // namespace dalvino::web
