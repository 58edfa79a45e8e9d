#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace dalvino {

// What the main window uses of the table window. The window program loads
// the table's code from a module the first time the table is opened, so it
// reaches the window through these virtual functions alone.
class AgeTableTool {
public:
    virtual QWidget *widget() = 0;
    // The expressions' boxes, top to bottom.
    virtual QList<QLineEdit *> expressionEditors() const = 0;
    // Puts the expression in the first row and calculates the table; the
    // other rows keep theirs.
    virtual void start(const QString &expression) = 0;

protected:
    ~AgeTableTool() = default;
};

} // namespace dalvino
