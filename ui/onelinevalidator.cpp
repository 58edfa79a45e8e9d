/*
 * Rebuilds a line edit's text during validation with its line breaks turned into spaces, and moves
 * the cursor back where that shortened the text before it.
 */
#include "ui/onelinevalidator.h"

namespace dalvino {

QValidator::State OneLineValidator::validate(QString &input, int &position) const
{
    QString oneLine;
    oneLine.reserve(input.size());
    // Only CR LF shortens the text: "a\r\nb" with the cursor at 4 becomes "a b" with the cursor at
    // 3.
    int newPosition = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar character = input[i];
        const bool lineBreak = character == u'\r' || character == u'\n' || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator;
        if (!lineBreak) {
            oneLine += character;
            continue;
        }
        oneLine += u' ';
        if (character == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n') {
            // CR LF is one break: the cursor moves back by the LF dropped.
            if (i + 1 < position)
                --newPosition;
            ++i;
        }
    }
    input = oneLine;
    position = newPosition;
    return Acceptable;
}

} // namespace dalvino
