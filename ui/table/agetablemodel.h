#pragma once

#include "ui/table/agecolumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>

#include <vector>

namespace dalvino {

// The table of the table window: the age, then one column per expression
// with its value or, where there is none, why. Values stand right-aligned in
// digits of equal width, so that their magnitudes line up.
class AgeTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AgeTableModel(QObject *parent = nullptr);

    // The columns share their ages; the colours are the curves' in the graph.
    void setColumns(SharedAgeColumns columns, QList<QColor> colours);
    const std::vector<AgeColumn> &columns() const;
    // The row of the age, or -1.
    int rowOfAge(int age) const;

    void setValueFont(const QFont &font) { valueFont_ = font; }
    void setFailureColour(const QColor &colour) { failureColour_ = colour; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SharedAgeColumns columns_;
    QList<QColor> colours_;
    QFont valueFont_;
    QColor failureColour_;
};

// The font, or where its digits differ in width the system's fixed-pitch
// font at the same size.
QFont WithTabularDigits(const QFont &font);

} // namespace dalvino
