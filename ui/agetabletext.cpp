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

QByteArray AgeTableAsCsv(const QString &expression, const std::vector<AgeRow> &rows,
                         RegionalMarks marks)
{
    const QChar separator = marks.decimal == u',' ? u';' : u',';
    QString text = CsvField(QString::fromUtf16(kAgeVariable), separator) + separator + CsvField(expression, separator)
                   + QStringLiteral("\r\n");
    for (const AgeRow &row : rows) {
        text += QString::number(row.age) + separator + CsvField(AgeRowText(row), separator)
                + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

} // namespace dalvino
