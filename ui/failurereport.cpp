/*
 * Tells the user of a failure in one blocking message box that lives on the stack during the call.
 */
#include "ui/failurereport.h"

#include <QApplication>
#include <QMessageBox>

namespace dalvino {

void ReportFailure(QWidget *parent, const QString &description)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageTitle), description,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace dalvino
