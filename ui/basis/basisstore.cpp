/*
 * Holds the loaded life tables in memory, oldest first, and writes them to a JSON file as names
 * and source texts. Tables from that file and newly chosen ones both go through add, which keeps
 * names unique and the count within its limit. Call load before addFile: addFile writes the whole
 * list, so tables not yet loaded would be lost from the file.
 */
#include "ui/basis/basisstore.h"

#include "cli/boundedread.h"
#include "ui/basis/basismessages.h"
#include "ui/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace dalvino {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every kept table's file at its largest, with room for the JSON around it.
constexpr qint64 kMostStoreBytes = BasisStore::kMostTables * cli::kMostLifeTableFileBytes * 2;

} // namespace

BasisStore::BasisStore(QString filePath)
    : filePath_(std::move(filePath))
{
}

QString BasisStore::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/tables.json"_s;
}

void BasisStore::load()
{
    tables_.clear();
    const BoundedRead read = ReadRegularFile(filePath_, kMostStoreBytes);
    if (read.outcome != BoundedRead::Outcome::Read)
        return;
    // Malformed JSON or a missing key ends up as an empty array here, so it gives no tables rather
    // than an error.
    const QJsonArray kept = QJsonDocument::fromJson(read.bytes).object().value(u"tables"_s).toArray();
    for (const QJsonValue &value : kept) {
        const QJsonObject object = value.toObject();
        const QString name = object.value(u"name"_s).toString();
        const QByteArray text = object.value(u"text"_s).toString().toUtf8();
        if (name.isEmpty())
            continue;
        cli::LifeTableFileRead table = cli::LifeTableOfText(text, name);
        if (table.table)
            add({name, text, std::move(*table.table)});
    }
}

// The pointer leads into tables_, so use it before the next load or addFile.
const BasisStore::StoredTable *BasisStore::find(const QString &name) const
{
    for (const StoredTable &table : tables_) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

std::optional<QString> BasisStore::addFile(const QString &path)
{
    cli::LifeTableFileRead read = cli::ReadLifeTableAt(path);
    if (!read.table)
        return read.refusal;
    // The name is read before the table is moved from on the next line.
    const QString name = QString::fromStdU16String(read.table->Name());
    add({name, read.text, std::move(*read.table)});
    saveProblem_.reset();
    if (!save()) {
        saveProblem_ = messages::LifeTableNotKept(name, QDir::toNativeSeparators(filePath_));
    }
    return std::nullopt;
}

// A table whose name is already kept is moved to the end and counts as the newest.
// BasisWindow::loadFile relies on the added table being last. With 50 kept, a new name pushes out
// the first.
void BasisStore::add(StoredTable table)
{
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        if (tables_[i].name == table.name) {
            tables_.removeAt(i);
            break;
        }
    }
    tables_.append(std::move(table));
    while (tables_.size() > kMostTables)
        tables_.removeFirst();
}

bool BasisStore::save()
{
    QJsonArray kept;
    for (const StoredTable &table : tables_)
        kept.append(QJsonObject{{u"name"_s, table.name}, {u"text"_s, QString::fromUtf8(table.text)}});
    // The data folder may not exist yet when the first table is saved.
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath()))
        return false;
    return ReplaceFileWhole(filePath_, QJsonDocument(QJsonObject{{u"tables"_s, kept}}).toJson());
}

} // namespace dalvino
