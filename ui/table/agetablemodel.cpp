/*
 * Serves one calculation's shared columns to a table view: column 0 is the age and column n is
 * expression n - 1. setColumns swaps the whole set inside a model reset, and the other methods
 * read it through columns(), which gives an empty vector when there is no set. The ages and the
 * number of rows come from the first expression, so the columns must all have the same rows, in
 * ascending order of age.
 */
#include "ui/table/agetablemodel.h"

#include "cli/utf16.h"
#include "ui/table/agetabletext.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPixmap>

#include <algorithm>

namespace dalvino {

AgeTableModel::AgeTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void AgeTableModel::setColumns(SharedAgeColumns columns, QList<QColor> colours)
{
    beginResetModel();
    columns_ = std::move(columns);
    colours_ = std::move(colours);
    endResetModel();
}

const std::vector<AgeColumn> &AgeTableModel::columns() const
{
    // The caller gets a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<AgeColumn> kNone;
    return columns_ ? *columns_ : kNone;
}

int AgeTableModel::rowOfAge(int age) const
{
    if (columns().empty())
        return -1;
    const std::vector<AgeRow> &rows = columns().front().rows;
    // Finds the first age not below the wanted one, which need not be equal to it: with ages 20,
    // 30 and 40, asking for 25 stops at 30 and gives -1, while asking for 30 gives row 1.
    const auto found = std::lower_bound(rows.begin(), rows.end(), age,
                                        [](const AgeRow &row, int wanted) { return row.age < wanted; });
    return found != rows.end() && found->age == age ? int(found - rows.begin()) : -1;
}

int AgeTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || columns().empty() ? 0 : int(columns().front().rows.size());
}

int AgeTableModel::columnCount(const QModelIndex &parent) const
{
    // The age column is counted even without expressions, when rowCount is 0.
    return parent.isValid() ? 0 : 1 + int(columns().size());
}

QVariant AgeTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || columns().empty())
        return {};
    const std::size_t row = std::size_t(index.row());
    if (index.column() == 0) {
        if (role == Qt::DisplayRole)
            return QString::number(columns().front().rows[row].age);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::FontRole)
            return valueFont_;
        return {};
    }
    const AgeRow &cell = columns()[std::size_t(index.column() - 1)].rows[row];
    switch (role) {
    case Qt::DisplayRole:
        return AgeRowText(cell);
    case Qt::TextAlignmentRole:
        // A reason reads from the left; a number lines up on its last digit.
        return int((cell.outcome.failed ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::FontRole:
        return cell.outcome.failed ? QVariant() : QVariant(valueFont_);
    case Qt::ForegroundRole:
        return cell.outcome.failed && failureColour_.isValid() ? QVariant(failureColour_) : QVariant();
    case Qt::ToolTipRole:
        return cell.outcome.failed ? QVariant(ToQString(cell.outcome.errorDescription)) : QVariant();
    default:
        return {};
    }
}

QVariant AgeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections run up to size() inclusive, because the age takes section 0.
    if (orientation != Qt::Horizontal || section < 0 || section > int(columns().size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return role == Qt::DisplayRole ? QVariant(QString::fromUtf16(kAgeVariable)) : QVariant();
    const std::size_t column = std::size_t(section - 1);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return columns()[column].expression;
    // A column past the end of the colours simply gets no swatch.
    if (role == Qt::DecorationRole && qsizetype(column) < colours_.size()) {
        QPixmap swatch(10, 10);
        swatch.fill(colours_[qsizetype(column)]);
        return swatch;
    }
    return {};
}

QFont WithTabularDigits(const QFont &font)
{
    // The font is kept only if 1 to 9 are each exactly as wide as 0; the first digit that differs
    // is enough to replace it.
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(u'0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) != zero) {
            QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            fixed.setPointSizeF(font.pointSizeF());
            return fixed;
        }
    }
    return font;
}

} // namespace dalvino
