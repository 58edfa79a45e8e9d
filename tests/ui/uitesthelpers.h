#pragma once

#include "ui/frmdalvino.h"

#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace dalvino::test {

// Answers every message box the code under test opens, as a user pressing
// its button would, and keeps what each one showed.
class MessageBoxWatcher final : public QObject {
public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons standardButtons;
        qsizetype buttonCount = 0;
        Qt::TextFormat textFormat = Qt::AutoText;
        bool modal = false;
        QString defaultButtonText;
        QStringList buttonTexts;
    };

    MessageBoxWatcher();
    const QList<Shown> &shown() const { return shown_; }
    // The button the watcher presses from now on, where the box has it; OK
    // or, without it, Escape's button otherwise.
    void answer(QMessageBox::StandardButton button) { answer_ = button; }

private:
    void answerOpenBox();

    QTimer timer_;
    QList<Shown> shown_;
    QMessageBox::StandardButton answer_ = QMessageBox::Ok;
};

// Runs the test inside a fresh working directory, where katagrafi.txt lands,
// and goes back to the old one afterwards.
class ScratchWorkingDirectory final {
public:
    ScratchWorkingDirectory();
    ~ScratchWorkingDirectory();
    ScratchWorkingDirectory(const ScratchWorkingDirectory &) = delete;
    ScratchWorkingDirectory &operator=(const ScratchWorkingDirectory &) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    QByteArray read(const QString &name) const;

private:
    QString previous_;
    QTemporaryDir dir_;
};

// The main window as the user meets it: shown and active, reading and
// showing numbers with the full stop whatever the machine's locale.
class WindowFixture {
protected:
    bool open();
    void close() { window_.reset(); }

    frmdalvino &window() const { return *window_; }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return window_->findChild<T *>(QString::fromLatin1(name));
    }
    QString result() const { return control<QLineEdit>("txtResult")->text(); }
    // Puts the focus in the box and types over its text, key by key.
    void type(const char *name, const QString &text) const;

private:
    std::unique_ptr<frmdalvino> window_;
};

} // namespace dalvino::test
