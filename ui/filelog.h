#pragma once

// The old place of ui/log/filelog.h, still included by the web page's test
// of the desktop's log; it goes once that includes the new one.
#include "ui/log/filelog.h"
