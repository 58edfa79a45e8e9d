#pragma once

class QAction;
class QLineEdit;
class QMenu;

namespace dalvino {

// The context menu of a text box: its standard editing commands in Greek,
// then the extra command, if there is one, after a separator.
QMenu *CreateExpressionMenu(QLineEdit *box, QAction *extra = nullptr);

// Shows that menu wherever the user asks for the box's context menu.
void AttachExpressionMenu(QLineEdit *box, QAction *extra = nullptr);

} // namespace dalvino
