#pragma once

// The old place of ui/table/agetablewindow.h, still included by the table window's
// benchmarks; it goes once they include the new one.
#include "ui/table/agetablewindow.h"
