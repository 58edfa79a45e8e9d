#include "ui/windowsystem.h"

#include "ui/messages.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace dalvino {

namespace {

using namespace Qt::Literals::StringLiterals;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Only while the application object is made. The connection's own thread
// (the X11 event reader) may speak at the same time.
QMutex heldMessagesLock;
QList<HeldMessage> *heldMessages = nullptr;
QtMessageHandler passOn = nullptr;

// The settings that chose the display, as the user would check them.
QString WhatWasTried()
{
    QStringList named;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        named << messages::NoDisplayNamed();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            named << QString::fromLatin1(name) + u'=' + qEnvironmentVariable(name);
    }
    return named.join(u", "_s);
}

[[noreturn]] void SayThatTheWindowNeedsADisplay()
{
    const QString message = messages::WindowNeedsADisplay(WhatWasTried());
    std::fputs(message.toUtf8().constData(), stderr);
    std::fflush(stderr);
    // The application object is half made: nothing of it is to be undone.
    std::_Exit(1);
}

// Qt ends a failed connection with a fatal message, after warnings that
// name the plugin; the warnings are kept until it is known which way it went.
void HoldOrExplain(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        SayThatTheWindowNeedsADisplay();
    QMutexLocker locker(&heldMessagesLock);
    if (heldMessages) {
        heldMessages->append({type, QByteArray(context.category), text});
        return;
    }
    locker.unlock();
    if (passOn)
        passOn(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> ConnectToWindowSystem(int &argc, char *argv[])
{
    QList<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrExplain);
    passOn = previous;
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform told to draw on a device it cannot find connects, but with
    // no screen to put a window on.
    if (QGuiApplication::screens().isEmpty())
        SayThatTheWindowNeedsADisplay();
    qInstallMessageHandler(previous);
    {
        const QMutexLocker locker(&heldMessagesLock);
        heldMessages = nullptr;
    }
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous)
            previous(message.type, context, message.text);
    }
    return application;
}

} // namespace dalvino
