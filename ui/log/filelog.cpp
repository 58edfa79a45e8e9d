#include "ui/log/filelog.h"

#include "cli/utf16.h"
#include "ui/log/disksync.h"
#include "ui/log/fileidentity.h"
#include "ui/log/logfileopen.h"
#include "ui/log/logmessages.h"
#include "ui/log/windows1253.h"

#include <QFileInfo>

namespace dalvino {

namespace {

// A line break inside a text would split its record, and a reader could
// take the rest of the text for a record of its own.
QString OnOneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

// A quote inside a text would end its field early, and a reader could take
// the rest of the text for fields of their own: a result the calculation
// never gave. Doubled, as CSV does, it stays inside its field.
QString QuotesDoubled(QString text)
{
    return text.replace(u'"', QStringLiteral("\"\""));
}

} // namespace

FileLog::FileLog(QString fileName)
    : fileName_(std::move(fileName))
{
}

FileLog::~FileLog()
{
    Close();
}

bool FileLog::Open()
{
    if (file_.isOpen())
        return true;
    return openAt(QFileInfo(fileName_).absoluteFilePath());
}

bool FileLog::openAt(const QString &path)
{
    path_ = path;
    return OpenLogFileForAppending(file_, path);
}

void FileLog::Close()
{
    file_.close();
}

bool FileLog::stillAtItsPlace() const
{
    const std::optional<FileIdentity> open = IdentityOfOpenFile(file_.handle());
    return open && open == IdentityAtPath(path_);
}

std::optional<std::u16string> FileLog::AppendRecord(std::u16string_view label, std::u16string_view text)
{
    if (const std::optional<QString> failure = AppendRecord(AsQtView(label), AsQtView(text)))
        return ToStdString(*failure);
    return std::nullopt;
}

std::optional<QString> FileLog::AppendRecord(QStringView label, QStringView text)
{
    if (!file_.isOpen())
        return QString::fromUtf16(messages::kLogWriteFailure);
    if (!stillAtItsPlace() && !openAt(path_))
        return QString::fromUtf16(messages::kLogOpenFailure);

    const QByteArray record = EncodeRecord(label, text);
    // A device has no length to go back to; a regular file is cut back to
    // where the record began, so that a part of it is never followed by the
    // next record on the same line.
    const bool canCutBack = !file_.isSequential();
    const qint64 lengthBefore = canCutBack ? file_.size() : 0;
    if (file_.write(record) == record.size() && SyncToDisk(file_.handle()))
        return std::nullopt;
    if (canCutBack)
        file_.resize(lengthBefore);
    return QString::fromUtf16(messages::kLogWriteFailure);
}

QByteArray FileLog::EncodeRecord(QStringView label, QStringView text)
{
    QByteArray record;
    record.reserve(label.size() + text.size() + 7);
    record += '"';
    record += EncodeWindows1253(OnOneLine(label.toString()));
    record += "\",\"";
    record += EncodeWindows1253(QuotesDoubled(OnOneLine(text.toString())));
    record += "\"\r\n";
    return record;
}

} // namespace dalvino
