#include "ui/accessibilitybus.h"

#include "ui/sidethread.h"

#include <QDBusConnection>

namespace dalvino {

// Qt keeps the one session-bus connection for every later caller.
AccessibilityBusConnecting::AccessibilityBusConnecting()
    : connecting_(std::make_unique<SideThread>([] { QDBusConnection::sessionBus(); }))
{
}

AccessibilityBusConnecting::~AccessibilityBusConnecting() = default;

} // namespace dalvino
