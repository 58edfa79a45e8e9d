/*
 * Support for the widget tests: opens the main window and types into it, answers modal message
 * boxes and switches the working directory. The watcher polls by timer, so it must exist before
 * the call that opens a box, and it acts only while an event loop runs.
 */
#include "ui/uitesthelpers.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace dalvino::test {

MessageBoxWatcher::MessageBoxWatcher()
{
    // A modal box holds up the test's own code in its event loop, yet timers still fire there.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::answerOpenBox);
    timer_.start();
}

void MessageBoxWatcher::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QStringList buttonTexts;
    for (QAbstractButton *button : box->buttons())
        buttonTexts << button->text();
    // Recorded before the click, which closes the box.
    shown_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                   box->buttons().size(), box->textFormat(), box->isModal(),
                   box->defaultButton() ? box->defaultButton()->text() : QString(), buttonTexts});
    if (QAbstractButton *chosen = box->button(answer_))
        chosen->click();
    else
        box->reject();
}

ScratchWorkingDirectory::ScratchWorkingDirectory()
    : previous_(QDir::currentPath())
{
    if (dir_.isValid())
        QDir::setCurrent(dir_.path());
}

ScratchWorkingDirectory::~ScratchWorkingDirectory()
{
    // This runs before dir_ is destroyed, so the process has left the folder when QTemporaryDir
    // removes it.
    QDir::setCurrent(previous_);
}

QByteArray ScratchWorkingDirectory::read(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool WindowFixture::open()
{
    window_ = std::make_unique<frmdalvino>();
    window_->setRegionalMarks(RegionalMarks::English());
    window_->show();
    return QTest::qWaitForWindowActive(window_.get());
}

void WindowFixture::type(const char *name, const QString &text) const
{
    auto *box = control<QLineEdit>(name);
    if (!box)
        qFatal("no text box named %s", name);
    box->setFocus();
    box->selectAll();
    // An empty text sends no key, so the old contents stay, merely selected.
    QTest::keyClicks(box, text);
}

} // namespace dalvino::test

namespace {

// The widget tests draw offscreen unless told otherwise, also when they are
// started by hand on a desktop or a machine without a display. The history
// they make goes to Qt's test folders, never to the user's own.
const bool kOffscreenUnlessTold = [] {
    // Set during static initialisation, before main creates the application and Qt picks its
    // platform plugin.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

} // namespace
