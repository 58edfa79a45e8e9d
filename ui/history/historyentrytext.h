#pragma once

#include "numeric/regionalmarks.h"
#include "ui/history/history.h"

#include <QString>

namespace dalvino {

// What the history window shows of an entry.

// The result written in the marks in force now, whatever the marks of the
// run that calculated it; the failure's description after a failure.
QString HistoryOutcomeText(const HistoryEntry &entry, RegionalMarks marks);

// The constants rows that entered the calculation, "name=value" each.
QString HistoryConstantsText(const HistoryEntry &entry);

} // namespace dalvino
