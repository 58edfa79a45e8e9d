// The help's options are laid out without Qt; the layout must stay the one
// Qt's command-line parser gives, line for line.

#include "cli/helplayout.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dalvino::cli {
namespace {

struct Given {
    QString name;
    QString valueName; // empty for an option without a value
    QString description;
};

// Qt's lines for the options: its help after the "Options:" heading.
QString QtLayout(const std::vector<Given> &options)
{
    QCommandLineParser parser;
    for (const Given &option : options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
    const QString help = parser.helpText();
    const QString heading = QStringLiteral("Options:\n");
    return help.sliced(help.indexOf(heading) + heading.size());
}

QString OurLayout(const std::vector<Given> &options)
{
    std::vector<std::u16string> names;
    std::vector<std::u16string> descriptions;
    for (const Given &option : options) {
        QString shown = QStringLiteral("--") + option.name;
        if (!option.valueName.isEmpty())
            shown += QStringLiteral(" <") + option.valueName + u'>';
        names.push_back(shown.toStdU16String());
        descriptions.push_back(option.description.toStdU16String());
    }
    std::vector<HelpEntry> entries;
    for (std::size_t at = 0; at < names.size(); ++at)
        entries.push_back({names[at], descriptions[at]});
    return QString::fromStdU16String(OptionsHelp(entries));
}

// Every name here has two letters or more: Qt shows a one-letter name
// with one dash, and the command line has none.

// Words of the given lengths, one blank between each.
QString Words(std::initializer_list<int> lengths, QChar letter = u'α')
{
    QString text;
    for (const int length : lengths) {
        if (!text.isEmpty())
            text += u' ';
        text += QString(length, letter);
    }
    return text;
}

TEST(HelpLayout, IsQtsForDescriptionsOfEveryShape)
{
    const std::vector<std::vector<Given>> cases = {
        {{u"help"_qs, {}, u"Δείχνει αυτή τη βοήθεια."_qs}},
        {{u"aa"_qs, u"V"_qs, Words({60, 5})}, {u"bb"_qs, {}, Words({3, 3, 3})}},
        // A word longer than a line is cut where the line ends.
        {{u"long"_qs, u"TEXT"_qs, Words({150})}, {u"xx"_qs, {}, Words({70, 70, 70})}},
        // New lines in the description, and blanks after them.
        {{u"lines"_qs, {}, u"πρώτη\nδεύτερη  τρίτη\n\nτέταρτη "_qs}},
        // Names almost as wide as the column allows.
        {{QString(40, u'n'), u"VALUE"_qs, Words({10, 20, 30, 40, 50})}, {u"ss"_qs, {}, Words({1, 2, 3})}},
        {{u"empty"_qs, {}, QString()}},
    };
    for (const std::vector<Given> &options : cases) {
        SCOPED_TRACE(options.front().description.toStdString());
        EXPECT_EQ(OurLayout(options), QtLayout(options));
    }
}

TEST(HelpLayout, IsQtsAtEveryLengthAroundTheLineWidth)
{
    // Descriptions that end at, before and after each place a line breaks,
    // with a blank at every position near the edge.
    for (int first = 40; first <= 70; ++first) {
        for (int second = 1; second <= 12; ++second) {
            const std::vector<Given> options = {{u"eval"_qs, u"TEXT"_qs, Words({first, second, first, second})}};
            SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
            ASSERT_EQ(OurLayout(options), QtLayout(options));
        }
    }
}

} // namespace
} // namespace dalvino::cli
