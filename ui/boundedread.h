#pragma once

// The bounded read of a file lives with the command line, which reads life
// tables through it as the window does.
#include "cli/boundedread.h"
