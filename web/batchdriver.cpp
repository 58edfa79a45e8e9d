// The desktop program's batch command for node: the same options, the same
// lines on standard output and standard error, the same exit status.

#include "cli/utf8text.h"
#include "web/batchrun.h"
#include "web/standardstreams.h"

#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    using namespace dalvino::web;
    std::vector<std::u16string> arguments;
    for (int at = 1; at < argc; ++at)
        arguments.push_back(dalvino::FromUtf8(argv[at]));
    StandardInput in;
    StandardOutput out(StandardStream::Output);
    StandardOutput err(StandardStream::Error);
    return RunBatchProgram(arguments, in, out, err);
}
