#pragma once

#include <memory>

namespace dalvino {

class SideThread;

// Reads the system's font configuration and its lists of fonts on a side
// thread, started first thing, so that the reading overlaps the connection
// to the window system instead of holding up the first text the window lays
// out. Where the system keeps no such configuration, it does nothing. Qt
// reads the same configuration when it first needs a font, and would read it
// a second time alongside: the reading must be waited for before the first
// widget is made.
class FontConfigurationReading final {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;

    void wait();

private:
    std::unique_ptr<SideThread> reader_;
};

} // namespace dalvino
