#pragma once

#include "calculator/calculator.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace dalvino {

// The calculation log: katagrafi.txt, one line per record, in the Greek code
// page Windows-1253 that the log's readers expect. The file only ever holds
// whole records.
class FileLog final : public LogSink {
public:
    // A relative name: the file lies in the working directory of the moment
    // the log is opened.
    static inline const QString kFileName = QStringLiteral("katagrafi.txt");

    explicit FileLog(QString fileName = kFileName);
    ~FileLog() override;
    FileLog(const FileLog &) = delete;
    FileLog &operator=(const FileLog &) = delete;

    // Opens the file for appending, creating it if missing, without waiting
    // on a pipe or a device. Returns false when it cannot be opened or is
    // neither a regular file nor a character device; an open log is left as
    // it is.
    bool Open();
    void Close();
    bool isOpen() const { return file_.isOpen(); }

    // Writes the record at once and whole, or not at all. If the file was
    // deleted or replaced since it was opened, the record goes to a file
    // opened afresh at the same place; when that cannot be opened, the log
    // is closed and the open failure returned.
    std::optional<std::u16string> AppendRecord(std::u16string_view label, std::u16string_view text) override;
    std::optional<QString> AppendRecord(QStringView label, QStringView text);

    // One record as its bytes: "label","text" and CR LF, the text unchanged
    // between its quotes except that a CR or LF in it is written as a space,
    // so that a record is always exactly one line, and a double quote in it
    // is written twice, so that it never ends the field.
    static QByteArray EncodeRecord(QStringView label, QStringView text);

private:
    bool openAt(const QString &path);
    bool stillAtItsPlace() const;

    QString fileName_;
    QString path_; // where the open file was found, as an absolute path
    QFile file_;
};

} // namespace dalvino
