/*
 * Keeps the calculations in a list and mirrors it in a JSON file. The file is read once, on first
 * need; add() and clear() load first, change the list, write the whole file and then emit
 * changed(). Decoding is all or nothing: one malformed entry among those to be kept refuses the
 * file, which load() then renames out of the way. If even the rename fails, keepOut_ blocks the
 * later writes, and this run's history lives in memory only.
 */
#include "ui/history.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace dalvino {

using namespace Qt::Literals::StringLiterals;

namespace {

// Decode accepts only this exact number, so raising it makes the files written before unreadable,
// and load() would set them aside.
constexpr int kFormatVersion = 1;
const QString kFormatName = QStringLiteral("dalvino-history");

QJsonObject EntryObject(const HistoryEntry &entry)
{
    QJsonArray constants;
    for (const auto &[name, value] : entry.constants)
        constants.append(QJsonArray{name, value});
    QJsonObject object{{u"expression"_s, entry.expression}, {u"constants"_s, constants}};
    if (entry.failed())
        object.insert(u"failure"_s, entry.failure);
    else
        object.insert(u"result"_s, entry.result);
    if (entry.value)
        object.insert(u"value"_s, *entry.value);
    return object;
}

// A member that is there must have the right type; a missing one is empty.
std::optional<QString> OptionalText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Rebuilds what EntryObject writes. Only the expression is required; the other members may be
// missing, but one of the wrong type refuses the entry.
std::optional<HistoryEntry> EntryFrom(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    if (!object.value(u"expression"_s).isString())
        return std::nullopt;
    HistoryEntry entry;
    entry.expression = object.value(u"expression"_s).toString();
    const std::optional<QString> result = OptionalText(object, u"result"_s);
    const std::optional<QString> failure = OptionalText(object, u"failure"_s);
    if (!result || !failure)
        return std::nullopt;
    entry.result = *result;
    entry.failure = *failure;
    const QJsonValue number = object.value(u"value"_s);
    if (!number.isUndefined() && !number.isDouble())
        return std::nullopt;
    if (number.isDouble())
        entry.value = number.toDouble();
    const QJsonValue constants = object.value(u"constants"_s);
    if (!constants.isUndefined() && !constants.isArray())
        return std::nullopt;
    // A missing list converts to an empty array, so the loop does not run; a row must be exactly a
    // pair of texts.
    for (const QJsonValue &row : constants.toArray()) {
        const QJsonArray pair = row.toArray();
        if (!row.isArray() || pair.size() != 2 || !pair[0].isString() || !pair[1].isString())
            return std::nullopt;
        entry.constants.append({pair[0].toString(), pair[1].toString()});
    }
    return entry;
}

} // namespace

QString History::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/history.json");
}

History::History(QString filePath, QObject *parent)
    : QObject(parent)
    , filePath_(std::move(filePath))
{
}

void History::load()
{
    if (loaded_)
        return;
    // Set before reading, so a file that fails is tried only once and a second read cannot
    // overwrite the list.
    loaded_ = true;
    QFile file(filePath_);
    if (!file.exists())
        return;
    std::optional<QList<HistoryEntry>> read;
    if (file.open(QIODevice::ReadOnly))
        read = Decode(file.readAll());
    // Closed before setAside(), since some systems refuse to rename an open file.
    file.close();
    if (!read) {
        setAside();
        return;
    }
    entries_ = std::move(*read);
}

const QList<HistoryEntry> &History::entries()
{
    load();
    return entries_;
}

void History::add(HistoryEntry entry)
{
    load();
    entries_.append(std::move(entry));
    // With 1000 kept, the next one makes 1001, and remove(0, 1) drops the oldest.
    if (entries_.size() > kCapacity)
        entries_.remove(0, entries_.size() - kCapacity);
    save();
    // Emitted even when the write failed: the list in memory has changed all the same.
    emit changed();
}

void History::clear()
{
    load();
    entries_.clear();
    save();
    emit changed();
}

QByteArray History::Encode(const QList<HistoryEntry> &entries)
{
    QJsonArray array;
    for (const HistoryEntry &entry : entries)
        array.append(EntryObject(entry));
    const QJsonObject root{{u"format"_s, kFormatName},
                           {u"version"_s, kFormatVersion},
                           {u"entries"_s, array}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<QList<HistoryEntry>> History::Decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A missing or non-numeric version reads as 0, which does not equal kFormatVersion.
    if (root.value(u"format"_s).toString() != kFormatName
        || root.value(u"version"_s).toInt() != kFormatVersion || !root.value(u"entries"_s).isArray())
        return std::nullopt;
    const QJsonArray array = root.value(u"entries"_s).toArray();
    QList<HistoryEntry> entries;
    // A file written with a larger capacity keeps its newest calculations.
    const qsizetype first = std::max<qsizetype>(0, array.size() - kCapacity);
    entries.reserve(array.size() - first);
    // With 1200 stored, first is 200 and entries 200 to 1199 are read; the skipped ones are not
    // checked.
    for (qsizetype i = first; i < array.size(); ++i) {
        std::optional<HistoryEntry> entry = EntryFrom(array[i]);
        if (!entry)
            return std::nullopt;
        entries.append(std::move(*entry));
    }
    return entries;
}

// A failure is only recorded in saveProblem_. The entries stay in memory, and since the whole list
// is written each time, the next save that succeeds also stores those that failed before.
void History::save()
{
    if (keepOut_) {
        saveProblem_ = QStringLiteral("Το αρχείο %1 δεν διαβάζεται ούτε μετονομάζεται· το ιστορικό αυτής "
                                      "της χρήσης δεν φυλάγεται.")
                           .arg(filePath_);
        return;
    }
    const QFileInfo info(filePath_);
    if (!QDir().mkpath(info.absolutePath())) {
        saveProblem_ = QStringLiteral("Δεν δημιουργείται ο φάκελος %1").arg(info.absolutePath());
        return;
    }
    // QSaveFile writes to a temporary file and replaces the old one only in commit(), so a failure
    // on the way leaves the earlier history intact.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(Encode(entries_)) < 0 || !file.commit()) {
        saveProblem_ = QStringLiteral("Δεν γράφεται το αρχείο %1: %2").arg(filePath_, file.errorString());
        return;
    }
    saveProblem_.reset();
}

// The old file stays, so that nothing the user had is lost; the next write
// starts a new one in its place.
void History::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath_ + QStringLiteral(".unreadable-") + stamp;
    // Two files set aside within the same second would share a name; the second gets -2 after the
    // stamp, the third -3.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath_ + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    if (QFile::rename(filePath_, aside))
        setAsidePath_ = aside;
    else
        keepOut_ = true; // writing over it would lose it
}

} // namespace dalvino
