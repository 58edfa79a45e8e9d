#pragma once

#include <QValidator>

namespace dalvino {

// Keeps a one-line text box on one line: a line break typed or pasted into
// it (CR, LF, CR LF, the line and paragraph separators) becomes one space,
// so that a line copied with its break gives what it shows. Every text is
// acceptable; nothing else is changed.
class OneLineValidator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

} // namespace dalvino
