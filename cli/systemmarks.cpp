#include "cli/systemmarks.h"

#include <QLocale>
#include <QString>

namespace dalvino {

RegionalMarks SystemRegionalMarks()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString grouping = locale.groupSeparator();
    RegionalMarks marks;
    if (decimal.size() == 1)
        marks.decimal = decimal.front().unicode();
    // A locale without a grouping mark leaves none to skip.
    marks.grouping = grouping.size() == 1 ? grouping.front().unicode() : 0;
    return marks;
}

} // namespace dalvino
