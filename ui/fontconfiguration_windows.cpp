#include "ui/fontconfiguration.h"

#include "ui/sidethread.h"

namespace dalvino {

// The system's fonts are known to it already: there is nothing to read first.
FontConfigurationReading::FontConfigurationReading() = default;

FontConfigurationReading::~FontConfigurationReading() = default;

void FontConfigurationReading::wait() {}

} // namespace dalvino
