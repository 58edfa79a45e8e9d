// libFuzzer target that holds the evaluation loop side by side with the
// recursive evaluator it replaced: for every input both must give the same
// value, bit for bit, or the same error, number, source and description.
// The input layout is that of fuzz/requestinput.h; the rounding and logging
// bits play no part here.

#include "actuarial/lifetable.h"
#include "eval/constants.h"
#include "eval/evaluator.h"
#include "fuzz/differential.h"
#include "fuzz/requestinput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dalvino;
    const fuzzing::Input input = fuzzing::Decode(data, size);
    Constants constants;
    if (!fuzzing::BuildConstants(input.request, constants))
        return -1; // a name given twice is refused before any evaluation
    fuzzing::ExpectSameOutcome(input.request.expressionText, constants, input.marks);
    return 0;
}
