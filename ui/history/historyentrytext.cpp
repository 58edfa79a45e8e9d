#include "ui/history/historyentrytext.h"

#include "cli/utf16.h"
#include "numeric/conversions.h"

#include <QStringList>

namespace dalvino {

QString HistoryOutcomeText(const HistoryEntry &entry, RegionalMarks marks)
{
    if (entry.failed())
        return entry.failure;
    // An entry from before values were kept has only its text.
    return entry.value ? ToQString(GeneralFormat(*entry.value, marks)) : entry.result;
}

QString HistoryConstantsText(const HistoryEntry &entry)
{
    QStringList rows;
    for (const auto &[name, value] : entry.constants)
        rows << name + u'=' + value;
    return rows.join(QStringLiteral("  "));
}

} // namespace dalvino
