#pragma once

#include "calculator/calculator.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace dalvino {

// The calculation log: katagrafi.txt, one line per record, in the Greek code
// page Windows-1253 that the log's readers expect.
class FileLog final : public LogSink {
public:
    // A relative name: the file lies in the working directory of the moment
    // the log is opened.
    static inline const QString kFileName = QStringLiteral("katagrafi.txt");
    static inline const QString kOpenFailure
        = QStringLiteral("Αδυναμία ανοίγματος του αρχείου katagrafi.txt");
    static inline const QString kWriteFailure
        = QStringLiteral("Αδυναμία εγγραφής στο αρχείο katagrafi.txt");

    explicit FileLog(QString fileName = kFileName);
    ~FileLog() override;
    FileLog(const FileLog &) = delete;
    FileLog &operator=(const FileLog &) = delete;

    // Opens the file for appending, creating it if missing. Returns false
    // when it cannot be opened; an open log is left as it is.
    bool Open();
    void Close();
    bool isOpen() const { return file_.isOpen(); }

    std::optional<QString> AppendRecord(const QString &label, const QString &text) override;

    // One record as its bytes: "label","text" and CR LF, the text unchanged
    // between its quotes.
    static QByteArray EncodeRecord(const QString &label, const QString &text);
    // Windows-1253 bytes; a character the code page lacks becomes "?".
    static QByteArray EncodeGreek(const QString &text);

private:
    QString fileName_;
    QFile file_;
};

} // namespace dalvino
