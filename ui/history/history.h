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
    QString basis;                               // the basis as the window named it; empty for the default
    // When it was made, in milliseconds since 1970 (UTC); 0 when not known.
    // It orders the calculations of several windows and tells which of them
    // a clear removes; it is not part of what the calculation was.
    qint64 madeAt = 0;
    // The value shown, after any rounding, so that it can be written again
    // in the regional marks of a later run; none after a failure and in
    // entries from before it was kept.
    std::optional<double> value;

    bool failed() const { return !failure.isEmpty(); }
    friend bool operator==(const HistoryEntry &a, const HistoryEntry &b)
    {
        return a.expression == b.expression && a.constants == b.constants && a.result == b.result
               && a.failure == b.failure && a.basis == b.basis;
    }
};

// The history file's content: the calculations, oldest first, and when it
// was last cleared (0 for never).
struct HistoryFile {
    QList<HistoryEntry> entries;
    qint64 clearedAt = 0;
};

// The calculations of the main window, across runs and across windows: at
// most kCapacity, the oldest dropped first, kept in one JSON file. Several
// windows may share the file: each change is made under a lock file, by
// reading the file again and adding this window's new calculations to what
// it holds, so that no window writes back what another one has cleared or
// drops what another one has added. A file that cannot be read or
// understood is set aside under another name and the history starts afresh;
// nothing about the file ever stops a calculation.
class History final : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kCapacity = 1000;
    // The most the expression box holds (a line edit's own limit, which it
    // keeps); a longer expression in the file did not come from it.
    static constexpr qsizetype kLongestExpression = 32767;
    // A history of kCapacity entries takes some hundreds of kilobytes; a
    // file far larger than that is not one this program wrote.
    static constexpr qint64 kLargestFile = 16 * 1024 * 1024;

    // The file in the user's data folder.
    static QString DefaultFilePath();

    explicit History(QString filePath = DefaultFilePath(), QObject *parent = nullptr);

    // Reads the file on the first call; later calls do nothing. Every other
    // member calls it, so the start of the program need not wait for it.
    void load();

    // Oldest first: what the file held when this window last read or wrote
    // it, and this window's calculations that have not reached it yet.
    const QList<HistoryEntry> &entries();
    void add(HistoryEntry entry);
    // Removes every calculation made until now, this window's and every
    // other window's.
    void clear();

    QString filePath() const { return filePath_; }
    QString lockFilePath() const { return filePath_ + QStringLiteral(".lock"); }
    // Where a file that could not be read was put, or empty.
    QString setAsidePath() const { return setAsidePath_; }
    // Why the last write failed, or nothing when it succeeded.
    std::optional<QString> saveProblem() const { return saveProblem_; }

    // The file's text and its reading back; the reading gives nothing for a
    // text that is not a history, and leaves out an entry whose expression
    // is longer than the expression box holds.
    static QByteArray Encode(const QList<HistoryEntry> &entries, qint64 clearedAt = 0);
    static std::optional<HistoryFile> Decode(const QByteArray &bytes);

signals:
    void changed();
    // A save failed after the last one had succeeded (or as the first of the
    // run): told once for a run of failed saves, not at every calculation.
    void saveFailed(const QString &problem);

private:
    enum class Read { Missing, Read, Unreadable };
    Read readFile(HistoryFile &content) const;
    void save();
    std::optional<QString> writeMerged();
    void setProblem(std::optional<QString> problem);
    bool setAside();

    QString filePath_;
    QList<HistoryEntry> entries_;
    QList<HistoryEntry> unsaved_; // this window's calculations not yet in the file
    qint64 clearedAt_ = 0;        // this window's last clear
    bool loaded_ = false;
    bool keepOut_ = false; // an unreadable file that could not be set aside
    QString setAsidePath_;
    std::optional<QString> saveProblem_;
};

} // namespace dalvino
