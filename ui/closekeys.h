#pragma once

class QWidget;

namespace dalvino {

// Escape and the desktop's close key (Ctrl+W) close the tool window, as they
// close a dialog or a document.
void AddCloseKeys(QWidget &window);

} // namespace dalvino
