// Writes, at build time, the decimal and grouping marks that Qt's locale
// data gives every locale, as a table the command line compiles in: the
// command line links no Qt, yet must read the environment's locale exactly
// as the window does. Only what differs from the fallback is written: a
// language whose marks differ from the "C" locale's, and a language and
// territory whose marks differ from its language's.

#include <QLocale>
#include <QString>
#include <QTextStream>

#include <map>
#include <utility>

namespace {

using Marks = std::pair<char16_t, char16_t>;

// As the window reads them: a mark of more than one unit leaves the
// default decimal point, and no grouping mark to skip.
Marks MarksOf(const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString grouping = locale.groupSeparator();
    return {decimal.size() == 1 ? decimal.front().unicode() : u'.',
            grouping.size() == 1 ? grouping.front().unicode() : u'\0'};
}

} // namespace

int main()
{
    const Marks fallback = MarksOf(QLocale::c());
    std::map<QString, Marks> table;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString name = locale.name();          // "de_AT"
        const QString language = name.section(u'_', 0, 0); // "de"
        const Marks ofLanguage = MarksOf(QLocale(language));
        if (ofLanguage != fallback)
            table[language] = ofLanguage;
        const Marks own = MarksOf(QLocale(name));
        if (name != language && own != ofLanguage)
            table[name] = own;
    }
    QTextStream out(stdout);
    out << "// Generated at build time from Qt's locale data; do not edit.\n";
    for (const auto &[name, marks] : table) {
        out << "{\"" << name << "\", {u'\\x" << QString::number(marks.first, 16) << "', u'\\x"
            << QString::number(marks.second, 16) << "'}},\n";
    }
    return 0;
}
