#pragma once

#include <memory>

namespace dalvino {

// Reads the system's font configuration and its lists of fonts on a thread
// of its own, started first thing, so that the reading overlaps the
// connection to the window system instead of holding up the first text the
// window lays out. Where the system keeps no such configuration, it does
// nothing. Qt reads the same configuration when it first needs a font, and
// would read it a second time alongside: the reading must be waited for
// before the first widget is made.
class FontConfigurationReading final {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;

    void wait();

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};

} // namespace dalvino
