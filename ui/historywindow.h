#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dalvino {

class History;

// "ΙΣΤΟΡΙΚΟ": every calculation of the main window, newest at the top, with
// its constants and its result or failure. Enter or a double click hands the
// expression back; "ΚΑΘΑΡΙΣΜΟΣ" empties the history.
class HistoryWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(History &history, QWidget *parent = nullptr);

signals:
    void expressionChosen(const QString &expression);
    // The same choice, with the basis the entry was calculated on (empty
    // for the default).
    void entryChosen(const QString &expression, const QString &basis);

private:
    void fill();
    void choose(QTreeWidgetItem *item);

    History &history_;
    QTreeWidget *list_ = nullptr;
    QLabel *note_ = nullptr;
    QPushButton *clearButton_ = nullptr;
};

} // namespace dalvino
