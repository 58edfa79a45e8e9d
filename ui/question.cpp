/*
 * Builds a message box with two buttons, runs it modally and compares the button that ended it
 * with Yes.
 */
#include "ui/question.h"

#include "ui/failurereport.h"

#include <QMessageBox>
#include <QPushButton>

namespace dalvino {

bool AskYesNo(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kMessageTitle), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // A question may contain a file path; as plain text, a "<" or "&" in it is not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ναι"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Όχι"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace dalvino
