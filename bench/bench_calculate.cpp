// Times whole calculation requests with Greek marks, and the bare arithmetic
// of S(0) as the floor that the heaviest columns are measured against.

#include "actuarial/interestrate.h"
#include "actuarial/lifetable.h"
#include "bench/cases.h"
#include "calculator/calculator.h"
#include "numeric/conversions.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using namespace dalvino;

// What the result box or the message box would show.
std::u16string Shown(const CalculationOutcome &outcome)
{
    return outcome.failed ? outcome.errorDescription : outcome.resultText;
}

void BM_Calculate(benchmark::State &state, const bench::Case &c)
{
    Calculator calculator;
    const CalculationRequest request = bench::RequestOf(c);

    const std::u16string shown = Shown(calculator.Calculate(request));
    if (!shown.starts_with(c.shown)) {
        state.SkipWithError(("shows " + bench::Utf8(shown, 80)).c_str());
        return;
    }
    for (auto _ : state) {
        const CalculationOutcome outcome = calculator.Calculate(request);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(bench::Utf8(shown, 40));
}

// Read once per run, so the compiler cannot fold the powers into constants.
volatile double interestFactor = INTEREST_FACTOR;

// The arithmetic of S(0) and nothing else: every term l_j / 1.0425^j of
// every N_i, each power formed afresh, in a plain loop.
double FloorSum(const std::array<double, LifeTable::kSize> &lx, double base)
{
    double sum = 0.0;
    for (int i = 0; i <= OMEGA; ++i) {
        for (int j = i; j <= OMEGA; ++j)
            sum = lx[std::size_t(j)] / std::pow(base, double(j)) + sum;
    }
    return sum;
}

void BM_FloorOfS0(benchmark::State &state)
{
    Calculator calculator;
    std::array<double, LifeTable::kSize> lx{};
    for (int age = 0; age < LifeTable::kSize; ++age)
        lx[std::size_t(age)] = DefaultBasis()->Table().At(age);

    // The floor must be the very sum that S(0) forms, to the last digit.
    CalculationRequest request;
    request.expressionText = u"S(0)";
    request.marks = RegionalMarks::Greek();
    const std::u16string s0 = calculator.Calculate(request).resultText;
    if (TextFromNumber(FloorSum(lx, interestFactor), RegionalMarks::Greek()) != s0) {
        state.SkipWithError("the floor's sum differs from S(0)");
        return;
    }
    for (auto _ : state) {
        const double sum = FloorSum(lx, interestFactor);
        benchmark::DoNotOptimize(sum);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("floor: arithmetic of S(0)", BM_FloorOfS0)->Unit(benchmark::kMicrosecond)->UseRealTime();
    for (const bench::Case &c : bench::Cases()) {
        // The wall clock, as the user waits for the result.
        benchmark::RegisterBenchmark(c.name, BM_Calculate, c)->Unit(benchmark::kMicrosecond)->UseRealTime();
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
