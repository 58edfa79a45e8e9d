#pragma once

#include "actuarial/lifetable.h"
#include "cli/lifetablefileread.h"

#include <QList>
#include <QString>

#include <optional>

namespace dalvino {

// The life tables the user has loaded from files, kept from one run to the
// next in `tables.json` in the data folder: each by its name and the text of
// its file, which is read again by the same rules at every start, so a table
// kept is never one the rules would refuse.
class BasisStore {
public:
    struct StoredTable {
        QString name;
        QByteArray text;
        LifeTable table;
    };

    // At most this many tables are kept; loading one more drops the oldest.
    static constexpr int kMostTables = 50;

    explicit BasisStore(QString filePath = DefaultFilePath());
    static QString DefaultFilePath();

    // Reads the kept tables; a file that is missing or unreadable gives none.
    void load();
    const QList<StoredTable> &tables() const { return tables_; }
    const StoredTable *find(const QString &name) const;

    // Adds the table of the file at path (replacing a kept table of the same
    // name) and saves the list whole. Returns why it was refused, or nothing.
    // A table read but not saved is kept for this run, and `saveProblem`
    // says why.
    std::optional<QString> addFile(const QString &path);
    const std::optional<QString> &saveProblem() const { return saveProblem_; }

private:
    void add(StoredTable table);
    bool save();

    QString filePath_;
    QList<StoredTable> tables_;
    std::optional<QString> saveProblem_;
};

} // namespace dalvino
