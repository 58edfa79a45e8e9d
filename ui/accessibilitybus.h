#pragma once

#include <memory>

namespace dalvino {

class SideThread;

// Connects to the desktop's session bus on a side thread while the window
// is built. The first text a widget takes wakes the accessibility bridge,
// which waits for that connection before the window can go on; where the
// system has no such bridge, it does nothing.
class AccessibilityBusConnecting final {
public:
    AccessibilityBusConnecting();
    ~AccessibilityBusConnecting();
    AccessibilityBusConnecting(const AccessibilityBusConnecting &) = delete;
    AccessibilityBusConnecting &operator=(const AccessibilityBusConnecting &) = delete;

private:
    std::unique_ptr<SideThread> connecting_;
};

} // namespace dalvino
