#include "ui/fontconfiguration.h"

namespace dalvino {

// The system's fonts are known to it already: there is nothing to read first.
struct FontConfigurationReading::Reader {};

FontConfigurationReading::FontConfigurationReading() = default;

FontConfigurationReading::~FontConfigurationReading() = default;

void FontConfigurationReading::wait() {}

} // namespace dalvino
