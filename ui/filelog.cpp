#include "ui/filelog.h"

#include <QStringEncoder>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace dalvino {

namespace {

// Hands what the system holds of the file to the disk, so that a power cut
// loses no record already written. Devices and pipes that cannot be synced
// are not a failure.
bool SyncToDisk(QFile &file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) == 0)
        return true;
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
#else
    Q_UNUSED(file);
    return true;
#endif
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
    file_.setFileName(fileName_);
    // Unbuffered, so that a record that cannot be written is known at once
    // and is not left behind to be written after a later one.
    return file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void FileLog::Close()
{
    file_.close();
}

std::optional<QString> FileLog::AppendRecord(const QString &label, const QString &text)
{
    const QByteArray record = EncodeRecord(label, text);
    if (!file_.isOpen() || file_.write(record) != record.size() || !SyncToDisk(file_))
        return kWriteFailure;
    return std::nullopt;
}

QByteArray FileLog::EncodeRecord(const QString &label, const QString &text)
{
    QByteArray record;
    record.reserve(label.size() + text.size() + 7);
    record += '"';
    record += EncodeGreek(label);
    record += "\",\"";
    record += EncodeGreek(text);
    record += "\"\r\n";
    return record;
}

QByteArray FileLog::EncodeGreek(const QString &text)
{
    // The code page's converter marks a character it lacks with the control
    // character SUB; the log shows "?" there instead, as a reader expects.
    constexpr char kSubstitute = '\x1a';
    QStringEncoder encoder("windows-1253", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        const QStringView character = QStringView(text).sliced(i, length);
        const QByteArray encoded = encoder.encode(character);
        const bool representable = encoded.size() == 1
            && (encoded[0] != kSubstitute || character == QStringView(u"\x1a"));
        bytes += representable ? encoded : QByteArray("?");
        i += length;
    }
    return bytes;
}

} // namespace dalvino
