#include "ui/accessibilitybus.h"

#include "ui/sidethread.h"

namespace dalvino {

// The system's accessibility needs no bus.
AccessibilityBusConnecting::AccessibilityBusConnecting() = default;

AccessibilityBusConnecting::~AccessibilityBusConnecting() = default;

} // namespace dalvino
