#include "ui/fontconfiguration.h"

#include "ui/sidethread.h"

#include <fontconfig/fontconfig.h>

namespace dalvino {

// Once made, the configuration is the one every later caller is given.
FontConfigurationReading::FontConfigurationReading()
    : reader_(std::make_unique<SideThread>([] { FcInit(); }))
{
}

FontConfigurationReading::~FontConfigurationReading() = default;

void FontConfigurationReading::wait()
{
    reader_->wait();
}

} // namespace dalvino
