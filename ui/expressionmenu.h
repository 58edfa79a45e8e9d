#pragma once

class QAction;
class QLineEdit;
class QMenu;

namespace dalvino {

// The context menu of the expression box: the box's standard editing
// commands, then the given extra command.
QMenu *CreateExpressionMenu(QLineEdit *box, QAction *extra);

// Shows that menu wherever the user asks for the box's context menu.
void AttachExpressionMenu(QLineEdit *box, QAction *extra);

} // namespace dalvino
