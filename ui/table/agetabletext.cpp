#include "ui/table/agetabletext.h"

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

// A text of the user's or of the program's: the header, a failure's
// description.
QString CsvTextField(const QString &text, QChar separator)
{
    return CsvField(ReadAsFormula(text) ? u'\'' + text : text, separator);
}

// The header and the rows of the columns. `textField` makes a text ready
// (the header, a failure's description), `valueField` a value, which stays
// a number, its minus sign included.
template <typename TextField, typename ValueField>
QString Columns(const std::vector<AgeColumn> &columns, const std::vector<int> &rowIndices, QChar separator,
                const QString &lineEnd, TextField textField, ValueField valueField)
{
    QString text = textField(QString::fromUtf16(kAgeVariable));
    for (const AgeColumn &column : columns)
        text += separator + textField(column.expression);
    text += lineEnd;
    if (columns.empty())
        return text;
    const auto addRow = [&](std::size_t row) {
        text += QString::number(columns.front().rows[row].age);
        for (const AgeColumn &column : columns) {
            const AgeRow &cell = column.rows[row];
            text += separator + (cell.outcome.failed ? textField(AgeRowText(cell)) : valueField(AgeRowText(cell)));
        }
        text += lineEnd;
    };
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

QString AgeRowText(const AgeRow &row)
{
    return ToQString(row.outcome.failed ? row.outcome.errorDescription : row.outcome.resultText);
}

QString AgeTableAsTsv(const QString &expression, const std::vector<AgeRow> &rows)
{
    return AgeColumnsAsTsv({{expression, rows}});
}

QByteArray AgeTableAsCsv(const QString &expression, const std::vector<AgeRow> &rows, RegionalMarks marks)
{
    return AgeColumnsAsCsv({{expression, rows}}, marks);
}

QString AgeColumnsAsTsv(const std::vector<AgeColumn> &columns, const std::vector<int> &rowIndices)
{
    return Columns(columns, rowIndices, u'\t', QStringLiteral("\n"), TsvField, TsvField);
}

QByteArray AgeColumnsAsCsv(const std::vector<AgeColumn> &columns, RegionalMarks marks)
{
    const QChar separator = marks.decimal == u',' ? u';' : u',';
    return Columns(
               columns, {}, separator, QStringLiteral("\r\n"),
               [separator](const QString &text) { return CsvTextField(text, separator); },
               [separator](const QString &text) { return CsvField(text, separator); })
        .toUtf8();
}

} // namespace dalvino
