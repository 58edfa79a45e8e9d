// Times whole calculation requests on the benchmark texts. The same source
// is built natively and for node, so that the two builds of the core can be
// set side by side (bench/web_vs_native.py); Google Benchmark is not at hand
// in the WebAssembly build.
//
// For each case one line: the median time of one request in microseconds
// (of 7 samples, each some 50 ms of repeated requests, after 0.2 s of them
// to warm up: node first runs the code from a quick baseline compiler and
// puts the optimised code in place only after many calls), a tab and the
// case's name.

#include "bench/cases.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace dalvino;
using Clock = std::chrono::steady_clock;

double SecondsOf(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// The median time of one request, in seconds.
double MedianTime(Calculator &calculator, const CalculationRequest &request)
{
    constexpr int kSamples = 7;
    constexpr double kSampleSeconds = 0.05;
    constexpr double kWarmUpSeconds = 0.2;
    const Clock::time_point first = Clock::now();
    long warmUps = 0;
    do {
        calculator.Calculate(request);
        ++warmUps;
    } while (SecondsOf(Clock::now() - first) < kWarmUpSeconds);
    // The last half of the warm-up, where the code is settled, sets the size
    // of a sample.
    const Clock::time_point half = Clock::now();
    for (long i = 0; i < warmUps / 2 + 1; ++i)
        calculator.Calculate(request);
    const double once = std::max(SecondsOf(Clock::now() - half) / double(warmUps / 2 + 1), 1e-8);
    const long repetitions = std::max(1L, long(kSampleSeconds / once));
    std::vector<double> samples;
    for (int sample = 0; sample < kSamples; ++sample) {
        const Clock::time_point start = Clock::now();
        for (long i = 0; i < repetitions; ++i)
            calculator.Calculate(request);
        samples.push_back(SecondsOf(Clock::now() - start) / double(repetitions));
    }
    std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
    return samples[kSamples / 2];
}

} // namespace

int main()
{
    Calculator calculator;
    for (const bench::Case &c : bench::Cases()) {
        std::printf("%.3f\t%s\n", MedianTime(calculator, bench::RequestOf(c)) * 1e6, c.name);
        std::fflush(stdout);
    }
    return 0;
}
