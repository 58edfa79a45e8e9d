/*
 * Turns a calculated age table into text, tab-separated or as UTF-8 CSV, for one expression or
 * several. The public functions choose the separator, the line ending and the way a field is
 * cleaned, and AgeRowText supplies the value field for both forms. The functions for several
 * expressions share one template, Columns, and differ only in those three choices.
 */
#include "ui/agetabletext.h"

#include <QStringList>

namespace dalvino {

namespace {

// A tab or line break inside a field would split it across cells or lines, so each becomes one
// space.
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
    // A quote inside the field is doubled so that it does not end the field: a"b becomes "a""b".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace

QString AgeRowText(const AgeRow &row)
{
    return row.outcome.failed ? row.outcome.errorDescription : row.outcome.resultText;
}

QString AgeTableAsTsv(const QString &expression, const std::vector<AgeRow> &rows)
{
    QString text = kAgeVariable + u'\t' + TsvField(expression) + u'\n';
    for (const AgeRow &row : rows)
        text += QString::number(row.age) + u'\t' + TsvField(AgeRowText(row)) + u'\n';
    return text;
}

QByteArray AgeTableAsCsv(const QString &expression, const std::vector<AgeRow> &rows,
                         RegionalMarks marks)
{
    // With a decimal comma, a comma separator would cut a value such as 0,05 in two. The semicolon
    // lets it stand without quotes.
    const QChar separator = marks.decimal == u',' ? u';' : u',';
    QString text = CsvField(kAgeVariable, separator) + separator + CsvField(expression, separator)
                   + QStringLiteral("\r\n");
    for (const AgeRow &row : rows) {
        text += QString::number(row.age) + separator + CsvField(AgeRowText(row), separator)
                + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

namespace {

// The header and the rows of the columns, each field made ready by `field`.
template <typename Field>
QString Columns(const std::vector<AgeColumn> &columns, const std::vector<int> &rowIndices, QChar separator,
                const QString &lineEnd, Field field)
{
    QString text = field(kAgeVariable);
    for (const AgeColumn &column : columns)
        text += separator + field(column.expression);
    text += lineEnd;
    // The code below reads columns.front(), so without columns the text ends after the header
    // line.
    if (columns.empty())
        return text;
    const auto addRow = [&](std::size_t row) {
        text += QString::number(columns.front().rows[row].age);
        for (const AgeColumn &column : columns)
            text += separator + field(AgeRowText(column.rows[row]));
        text += lineEnd;
    };
    // No indices means every row; otherwise the given ones in the given order. Each index must
    // exist in every column, as all are read at it and the age comes from the first.
    if (rowIndices.empty()) {
        for (std::size_t row = 0; row < columns.front().rows.size(); ++row)
            addRow(row);
    } else {
        for (int row : rowIndices)
            addRow(std::size_t(row));
    }
    return text;
}

} // namespace

QString AgeColumnsAsTsv(const std::vector<AgeColumn> &columns, const std::vector<int> &rowIndices)
{
    return Columns(columns, rowIndices, u'\t', QStringLiteral("\n"), TsvField);
}

QByteArray AgeColumnsAsCsv(const std::vector<AgeColumn> &columns, RegionalMarks marks)
{
    const QChar separator = marks.decimal == u',' ? u';' : u',';
    return Columns(columns, {}, separator, QStringLiteral("\r\n"),
                   [separator](const QString &text) { return CsvField(text, separator); })
        .toUtf8();
}

} // namespace dalvino
