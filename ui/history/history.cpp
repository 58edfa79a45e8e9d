#include "ui/history/history.h"

#include "cli/boundedread.h"
#include "ui/history/historymessages.h"
#include "ui/wholefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace dalvino {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFormatVersion = 1;
const QString kFormatName = QStringLiteral("dalvino-history");

// Another window holds the lock only while it reads and writes the file, a
// matter of milliseconds; a lock held much longer was left by a window that
// hangs. A lock left by a window that ended without letting go is taken at
// once (its process is gone).
constexpr std::chrono::milliseconds kLockWait{1000};
constexpr std::chrono::seconds kStaleLock{10};

qint64 Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void KeepNewest(QList<HistoryEntry> &entries)
{
    if (entries.size() > History::kCapacity)
        entries.remove(0, entries.size() - History::kCapacity);
}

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
    if (entry.madeAt != 0)
        object.insert(u"time"_s, entry.madeAt);
    if (entry.value)
        object.insert(u"value"_s, *entry.value);
    // Only a basis other than the default is named, as everywhere.
    if (!entry.basis.isEmpty())
        object.insert(u"basis"_s, entry.basis);
    return object;
}

// A member that is there must have the right type; a missing one is 0.
std::optional<qint64> OptionalTime(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return 0;
    if (!value.isDouble())
        return std::nullopt;
    return value.toInteger();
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
    const std::optional<qint64> madeAt = OptionalTime(object, u"time"_s);
    const std::optional<QString> basis = OptionalText(object, u"basis"_s);
    if (!result || !failure || !madeAt || !basis)
        return std::nullopt;
    entry.basis = *basis;
    entry.result = *result;
    entry.failure = *failure;
    entry.madeAt = *madeAt;
    const QJsonValue number = object.value(u"value"_s);
    if (!number.isUndefined() && !number.isDouble())
        return std::nullopt;
    if (number.isDouble())
        entry.value = number.toDouble();
    const QJsonValue constants = object.value(u"constants"_s);
    if (!constants.isUndefined() && !constants.isArray())
        return std::nullopt;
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
    loaded_ = true;
    HistoryFile content;
    const Read read = readFile(content);
    if (read == Read::Read) {
        entries_ = std::move(content.entries);
        return;
    }
    if (read == Read::Missing)
        return;
    // Under the lock, so that the good file another window may have put in
    // its place meanwhile is not the one set aside. A lock that cannot be
    // made at all (a folder that cannot be written) keeps every other window
    // out as well.
    QLockFile lock(lockFilePath());
    lock.setStaleLockTime(kStaleLock);
    const bool anotherWindowWrites = !lock.tryLock(kLockWait) && lock.error() == QLockFile::LockFailedError;
    const Read again = readFile(content);
    if (again == Read::Read)
        entries_ = std::move(content.entries);
    else if (again == Read::Unreadable && !anotherWindowWrites)
        setAside();
}

const QList<HistoryEntry> &History::entries()
{
    load();
    return entries_;
}

void History::add(HistoryEntry entry)
{
    load();
    if (entry.madeAt == 0)
        entry.madeAt = Now();
    entries_.append(entry);
    KeepNewest(entries_);
    unsaved_.append(std::move(entry));
    KeepNewest(unsaved_);
    save();
    emit changed();
}

void History::clear()
{
    load();
    entries_.clear();
    unsaved_.clear();
    clearedAt_ = Now();
    save();
    emit changed();
}

QByteArray History::Encode(const QList<HistoryEntry> &entries, qint64 clearedAt)
{
    QJsonArray array;
    for (const HistoryEntry &entry : entries)
        array.append(EntryObject(entry));
    QJsonObject root{{u"format"_s, kFormatName}, {u"version"_s, kFormatVersion}, {u"entries"_s, array}};
    if (clearedAt != 0)
        root.insert(u"cleared"_s, clearedAt);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<HistoryFile> History::Decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const std::optional<qint64> clearedAt = OptionalTime(root, u"cleared"_s);
    if (root.value(u"format"_s).toString() != kFormatName
        || root.value(u"version"_s).toInt() != kFormatVersion || !root.value(u"entries"_s).isArray()
        || !clearedAt)
        return std::nullopt;
    const QJsonArray array = root.value(u"entries"_s).toArray();
    HistoryFile content;
    content.clearedAt = *clearedAt;
    // A file written with a larger capacity keeps its newest calculations.
    const qsizetype first = std::max<qsizetype>(0, array.size() - kCapacity);
    content.entries.reserve(array.size() - first);
    for (qsizetype i = first; i < array.size(); ++i) {
        std::optional<HistoryEntry> entry = EntryFrom(array[i]);
        if (!entry)
            return std::nullopt;
        // Not something the expression box could have held: the file was
        // written by hand or by another program, and recalling it would
        // put into the box what the box cannot take.
        if (entry->expression.size() > kLongestExpression)
            continue;
        content.entries.append(std::move(*entry));
    }
    return content;
}

History::Read History::readFile(HistoryFile &content) const
{
    const BoundedRead read = ReadRegularFile(filePath_, kLargestFile);
    if (read.outcome == BoundedRead::Outcome::Missing)
        return Read::Missing;
    std::optional<HistoryFile> decoded;
    if (read.outcome == BoundedRead::Outcome::Read)
        decoded = Decode(read.bytes);
    if (!decoded)
        return Read::Unreadable;
    content = std::move(*decoded);
    return Read::Read;
}

void History::save()
{
    if (keepOut_) {
        setProblem(messages::HistoryFileStuck(filePath_));
        return;
    }
    setProblem(writeMerged());
}

// The file is read again under the lock and this window's new calculations
// are added to what it holds: the other windows' calculations that this one
// never saw are kept, and what another window cleared is not written back.
std::optional<QString> History::writeMerged()
{
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return messages::HistoryFolderNotMade(folder);
    QLockFile lock(lockFilePath());
    lock.setStaleLockTime(kStaleLock);
    if (!lock.tryLock(kLockWait)) {
        if (lock.error() == QLockFile::LockFailedError)
            return messages::HistoryFileHeldElsewhere(filePath_);
        return messages::HistoryNotWritten(filePath_);
    }

    HistoryFile content;
    if (readFile(content) == Read::Unreadable) {
        content = {};
        if (!setAside())
            return messages::HistoryFileStuck(filePath_);
    }
    const qint64 clearedAt = std::max(content.clearedAt, clearedAt_);
    QList<HistoryEntry> merged = content.entries + unsaved_;
    merged.removeIf([clearedAt](const HistoryEntry &entry) { return entry.madeAt < clearedAt; });
    // A calculation that could not be saved at once goes in among those
    // that other windows saved meanwhile, where it was made.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.madeAt < b.madeAt; });
    KeepNewest(merged);
    if (!ReplaceFileWhole(filePath_, Encode(merged, clearedAt)))
        return messages::HistoryNotWritten(filePath_);
    entries_ = std::move(merged);
    unsaved_.clear();
    return std::nullopt;
}

void History::setProblem(std::optional<QString> problem)
{
    const bool wasSaving = !saveProblem_;
    saveProblem_ = std::move(problem);
    if (saveProblem_ && wasSaving)
        emit saveFailed(*saveProblem_);
}

// The old file stays, so that nothing the user had is lost; the next write
// starts a new one in its place.
bool History::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath_ + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath_ + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    // A rename of the name alone: where that fails, the toolkit's rename
    // would copy the content instead, and a pipe or a device in the file's
    // place would then hold up the window.
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(filePath_).toStdString()),
                            std::filesystem::path(QFile::encodeName(aside).toStdString()), failure);
    if (!failure) {
        setAsidePath_ = aside;
        return true;
    }
    keepOut_ = true; // writing over it would lose it
    return false;
}

} // namespace dalvino
