// Times the table of a(x:10) over the ages 0 to 96, the column a course
// prints, as the table window calculates it.

#include "calculator/agetable.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dalvino;

void BM_TableOfTemporaryAnnuity(benchmark::State &state)
{
    CalculationRequest request;
    request.expressionText = u"a(x:10)";
    request.marks = RegionalMarks::Greek();
    const AgeRange range{0, 96, 1};

    const std::vector<AgeRow> rows = TabulateOverAges(request, range, RoundMode::Full);
    if (rows.size() != 97 || rows[30].outcome.resultText != u"8,27430313172703") {
        state.SkipWithError("the table differs from a(30:10)");
        return;
    }
    for (auto _ : state) {
        const std::vector<AgeRow> table = TabulateOverAges(request, range, RoundMode::Full);
        benchmark::DoNotOptimize(table);
    }
}

BENCHMARK(BM_TableOfTemporaryAnnuity)->Name("table: a(x:10) for x = 0 to 96")->Unit(benchmark::kMicrosecond);

} // namespace
