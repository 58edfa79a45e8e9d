#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace dalvino {

// One calculation of the main window as the history keeps it.
struct HistoryEntry {
    QString expression;                          // exactly as typed
    QList<std::pair<QString, QString>> constants; // the rows that entered the constants
    QString result;                              // the text the result box showed
    QString failure;                             // the failure's description, or empty
    // The value shown, after any rounding, so that it can be written again
    // in the regional marks of a later run; none after a failure and in
    // entries from before it was kept.
    std::optional<double> value;

    bool failed() const { return !failure.isEmpty(); }
    friend bool operator==(const HistoryEntry &, const HistoryEntry &) = default;
};

// The calculations of the main window, across runs: at most kCapacity, the
// oldest dropped first, kept in one JSON file that is written whole after
// every change. A file that cannot be read or understood is set aside under
// another name and the history starts afresh; nothing about the file ever
// stops a calculation.
class History final : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kCapacity = 1000;

    // The file in the user's data folder.
    static QString DefaultFilePath();

    explicit History(QString filePath = DefaultFilePath(), QObject *parent = nullptr);

    // Reads the file on the first call; later calls do nothing. Every other
    // member calls it, so the start of the program need not wait for it.
    void load();

    // Oldest first.
    const QList<HistoryEntry> &entries();
    void add(HistoryEntry entry);
    void clear();

    QString filePath() const { return filePath_; }
    // Where a file that could not be read was put, or empty.
    QString setAsidePath() const { return setAsidePath_; }
    // Why the last write failed, or nothing when it succeeded.
    std::optional<QString> saveProblem() const { return saveProblem_; }

    // The file's text and its reading back; the reading gives nothing for a
    // text that is not a history.
    static QByteArray Encode(const QList<HistoryEntry> &entries);
    static std::optional<QList<HistoryEntry>> Decode(const QByteArray &bytes);

signals:
    void changed();

private:
    void save();
    void setAside();

    QString filePath_;
    QList<HistoryEntry> entries_;
    bool loaded_ = false;
    bool keepOut_ = false; // an unreadable file that could not be set aside
    QString setAsidePath_;
    std::optional<QString> saveProblem_;
};

} // namespace dalvino
