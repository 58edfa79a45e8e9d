#include "ui/agetabletext.h"

#include "cli/utf16.h"

#include <QStringList>

namespace dalvino {

namespace {

QString TsvField(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

// A spreadsheet takes a field that begins with one of these for a formula
// and runs it when the file is opened; an apostrophe in front makes it
// plain text there.
bool ReadAsFormula(const QString &text)
{
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

QString CsvField(const QString &text, QChar separator)
{
    const bool quoted = text.contains(separator) || text.contains(u'"') || text.contains(u'\n')
                        || text.contains(u'\r');
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace

QString AgeRowText(const AgeRow &row)
{
    return ToQString(row.outcome.failed ? row.outcome.errorDescription : row.outcome.resultText);
}

QString AgeTableAsTsv(const QString &expression, const std::vector<AgeRow> &rows)
{
    QString text = QString::fromUtf16(kAgeVariable) + u'\t' + TsvField(expression) + u'\n';
    for (const AgeRow &row : rows)
        text += QString::number(row.age) + u'\t' + TsvField(AgeRowText(row)) + u'\n';
    return text;
}

// A text of the user's or of the program's: the header, a failure's
// description.
QString CsvTextField(const QString &text, QChar separator)
{
    return CsvField(ReadAsFormula(text) ? u'\'' + text : text, separator);
}

QByteArray AgeTableAsCsv(const QString &expression, const std::vector<AgeRow> &rows,
                         RegionalMarks marks)
{
    const QChar separator = marks.decimal == u',' ? u';' : u',';
    QString text = CsvTextField(QString::fromUtf16(kAgeVariable), separator) + separator
                   + CsvTextField(expression, separator)
                   + QStringLiteral("\r\n");
    for (const AgeRow &row : rows) {
        // A value stays a number, its minus sign included.
        const QString value = row.outcome.failed ? CsvTextField(ToQString(row.outcome.errorDescription), separator)
                                                 : CsvField(ToQString(row.outcome.resultText), separator);
        text += QString::number(row.age) + separator + value + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

} // namespace dalvino
