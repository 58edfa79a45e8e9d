#pragma once

// What the command line says when its standard input or output fails.

#include "cli/bytestreams.h"

#include <QString>

namespace dalvino::cli {

// "Η τυπική έξοδος δεν γράφτηκε: …" with the reason.
QString OutputFailureMessage(const StreamFailure &failure);

// "Η τυπική είσοδος δεν διαβάστηκε: …" with the reason.
QString InputFailureMessage(const StreamFailure &failure);

} // namespace dalvino::cli
