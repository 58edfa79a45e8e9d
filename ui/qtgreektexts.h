#pragma once

class QCoreApplication;

namespace dalvino {

// Qt's own texts that the user can meet in this program's windows (the
// editing menu of every text box, Qt's file dialog and its list of files)
// in Greek, since Qt brings no Greek translation. Key names in shortcuts
// stay as Qt writes them, and so do the buttons of message boxes.
void InstallGreekQtTexts(QCoreApplication &application);

} // namespace dalvino
