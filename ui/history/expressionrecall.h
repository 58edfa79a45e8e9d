#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace dalvino {

class History;

// Up and Down in the expression box: Up brings the expressions of earlier
// calculations, newest first; Down goes back towards the newest and, past
// it, to the text that was being typed before the walk began. The same
// expression calculated several times in a row is met once.
class ExpressionRecall final : public QObject {
    Q_OBJECT
public:
    ExpressionRecall(QLineEdit *box, History &history);

    // A new calculation ends the walk: the next Up starts from the newest.
    void restart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void older();
    void newer();
    // The expression `steps` calculations back, counting a run of equal
    // expressions as one; empty past the oldest.
    QString recalled(int steps) const;
    int distinctCount() const;

    QLineEdit *box_;
    History &history_;
    int steps_ = 0; // 0: the typed text
    QString typed_;
};

} // namespace dalvino
