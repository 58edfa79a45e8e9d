#pragma once

class QString;
class QWidget;

namespace dalvino {

// The title of every message the program shows.
inline constexpr char kMessageTitle[] = "dalvino";

// Sounds the system beep, then shows the description in a modal message box
// with a single OK button and no icon, and returns when the user presses OK.
// The description is shown as plain text because it may quote what the user
// typed.
void ReportFailure(QWidget *parent, const QString &description);

} // namespace dalvino
