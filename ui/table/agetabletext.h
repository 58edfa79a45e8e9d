#pragma once

#include "calculator/agetable.h"
#include "ui/table/agecolumn.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace dalvino {

// A table over the ages as text, for the clipboard and for a file: a header
// row of x and the expression, then one row per age with the value as the
// window shows it (regional decimal mark) or the failure's description.

// What a row shows beside its age: the value, or why there is none.
QString AgeRowText(const AgeRow &row);

// Tab-separated, one line per row; tabs and line breaks inside a field
// become spaces.
QString AgeTableAsTsv(const QString &expression, const std::vector<AgeRow> &rows);

// CSV in UTF-8, lines ending in CR LF. The separator is ";" where the
// decimal mark is the comma, so that numbers need no quotes, and ","
// otherwise; a field holding the separator, a quote or a line break is
// quoted, with its quotes doubled. A text field (the header, a failure's
// description) that a spreadsheet would take for a formula, one beginning
// with =, +, -, @, a tab or a CR, is written after an apostrophe; values
// are written as they are.
QByteArray AgeTableAsCsv(const QString &expression, const std::vector<AgeRow> &rows,
                         RegionalMarks marks);

// The same for several expressions side by side, one value column each, in
// the order given. `rowIndices` picks rows (in ascending order); empty means
// every row.
QString AgeColumnsAsTsv(const std::vector<AgeColumn> &columns, const std::vector<int> &rowIndices = {});
QByteArray AgeColumnsAsCsv(const std::vector<AgeColumn> &columns, RegionalMarks marks);

} // namespace dalvino
