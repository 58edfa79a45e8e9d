#pragma once

// What the batch driver says when its standard input or output fails: the
// desktop command line's words.

#include "cli/bytestreams.h"

#include <string>

namespace dalvino::web {

// "Η τυπική έξοδος δεν γράφτηκε: …" with the reason.
std::u16string OutputFailureMessage(const cli::StreamFailure &failure);

// "Η τυπική είσοδος δεν διαβάστηκε: …" with the reason.
std::u16string InputFailureMessage(const cli::StreamFailure &failure);

} // namespace dalvino::web
