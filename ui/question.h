#pragma once

class QString;
class QWidget;

namespace dalvino {

// Asks the user a yes-or-no question in a modal message box with the
// program's title and the buttons "Ναι" and "Όχι"; "Όχι" is the default, and
// Escape or closing the box answers it too. True for "Ναι".
bool AskYesNo(QWidget *parent, const QString &question);

} // namespace dalvino
