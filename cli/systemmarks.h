#pragma once

#include "numeric/regionalmarks.h"

namespace dalvino {

// The decimal and grouping marks of the system's regional settings as they
// stand now.
RegionalMarks SystemRegionalMarks();

} // namespace dalvino
