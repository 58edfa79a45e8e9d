#pragma once

#include "numeric/regionalmarks.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dalvino {

class History;
struct HistoryEntry;

// "ΙΣΤΟΡΙΚΟ": every calculation of the main window, newest at the top, with
// its constants and its result (in the regional marks in force) or failure.
// Enter or a double click hands the expression back; Shift+Enter or
// "ΜΕ ΤΙΣ ΣΤΑΘΕΡΕΣ" hands back its constants rows as well. "ΚΑΘΑΡΙΣΜΟΣ"
// empties the history once the user has said yes.
class HistoryWindow final : public QWidget {
    Q_OBJECT
public:
    using MarksSource = std::function<RegionalMarks()>;

    HistoryWindow(History &history, MarksSource marks, QWidget *parent = nullptr);

signals:
    // Enter or a double click: the entry, whose expression goes back.
    void entryChosen(const HistoryEntry &entry);
    // Shift+Enter or "ΜΕ ΤΙΣ ΣΤΑΘΕΡΕΣ": the entry, with its constants rows.
    void entryChosenWithConstants(const HistoryEntry &entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fill();
    const HistoryEntry *entryOf(const QTreeWidgetItem *item);
    void choose(QTreeWidgetItem *item);
    void chooseWithConstants(QTreeWidgetItem *item);
    void askToClear();

    History &history_;
    MarksSource marks_;
    QTreeWidget *list_ = nullptr;
    QLabel *note_ = nullptr;
    QPushButton *withConstantsButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
};

} // namespace dalvino
