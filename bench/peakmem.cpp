// For every benchmark text, the resident memory that one calculation adds to
// an idle process: each case runs in a fresh child process, which reads its
// resident set before the calculation and its peak after it.
//
// With --check it exits with status 1 when any case adds more than the
// allowance below.

#include "bench/cases.h"
#include "calculator/calculator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using namespace dalvino;

// What any text may add to the resident memory of the idle program.
constexpr long kAllowanceKiB = 16 * 1024;

// A field of /proc/self/status in KiB, such as "VmRSS" or "VmHWM".
long StatusKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ':';
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

// Runs in the child: the idle resident set and the peak after one request.
void Measure(const bench::Case &c, int out)
{
    Calculator calculator;
    const CalculationRequest request = bench::RequestOf(c);
    // The peak starts again from the resident set of this child alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long idle = StatusKiB("VmRSS");
    const CalculationOutcome outcome = calculator.Calculate(request);
    const long peak = StatusKiB("VmHWM");
    const long figures[] = {idle, peak, outcome.failed ? 1 : 0};
    if (write(out, figures, sizeof figures) != sizeof figures)
        _exit(2);
    _exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    bool withinAllowance = true;
    std::printf("%-44s %10s %10s %12s\n", "case", "idle KiB", "peak KiB", "added KiB");
    for (const bench::Case &c : bench::Cases()) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return 2;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            Measure(c, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        long figures[3] = {-1, -1, -1};
        const bool read_all = read(pipeEnds[0], figures, sizeof figures) == sizeof figures;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!read_all || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%-44s the child process failed\n", c.name);
            withinAllowance = false;
            continue;
        }
        const long added = figures[1] - figures[0];
        std::printf("%-44s %10ld %10ld %12ld\n", c.name, figures[0], figures[1], added);
        withinAllowance = withinAllowance && added <= kAllowanceKiB;
    }
    if (check && !withinAllowance) {
        std::printf("some text adds more than %ld KiB\n", kAllowanceKiB);
        return 1;
    }
    return 0;
}
