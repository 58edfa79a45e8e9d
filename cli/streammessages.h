#pragma once

// What the command line and the batch driver say when a standard stream
// fails.

#include "cli/bytestreams.h"

#include <string>

namespace dalvino::cli {

// "Η τυπική έξοδος δεν γράφτηκε: …" with the reason.
std::u16string OutputFailureMessage(const StreamFailure &failure);

// "Η τυπική είσοδος δεν διαβάστηκε: …" with the reason.
std::u16string InputFailureMessage(const StreamFailure &failure);

} // namespace dalvino::cli
