// Lines of a batch and tables over the ages that fail beside ones of the
// same length that succeed: a failure should cost about what a value costs.
// Each pair runs on one calculator with the same constants, as a batch does.

#include "calculator/agetable.h"
#include "calculator/calculator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace dalvino;

struct Line {
    const char *name;
    const char16_t *expression;
    bool fails;
};

// Greek marks: 4,5 is four and a half.
constexpr Line kLines[] = {
    {"line succeeds: a*b+c/d-e^2", u"a*b+c/d-e^2", false},
    {"line fails, division by zero: a*b+c/0-e^2", u"a*b+c/0-e^2", true},
    {"line fails, unknown name: a*b+c/z-e^2", u"a*b+c/z-e^2", true},
    {"line succeeds: 1000*D(30)/D(40)", u"1000*D(30)/D(40)", false},
    {"line fails, no integer: 1000*D(30)/D(4,5)", u"1000*D(30)/D(4,5)", true},
    {"line fails, past the table: 1000*D(30)/D(400)", u"1000*D(30)/D(400)", true},
};

CalculationRequest RequestOf(const char16_t *expression)
{
    // With the values below, a*b+c/d-e^2 is 3,375 + 2,333 - 0,25, about 5,458; z has no row, which
    // is what makes that name unknown.
    CalculationRequest request;
    request.expressionText = expression;
    request.marks = RegionalMarks::Greek();
    const char16_t *names[] = {u"a", u"b", u"c", u"d", u"e"};
    const char16_t *values[] = {u"1,5", u"2,25", u"7", u"3", u"0,5"};
    // Both arrays must hold at least kConstantRows entries, as the loop indexes them by it.
    for (int k = 0; k < kConstantRows; ++k)
        request.constants.rows[std::size_t(k)] = {names[k], values[k]};
    return request;
}

void BM_Line(benchmark::State &state, const Line &line)
{
    Calculator calculator;
    const CalculationRequest request = RequestOf(line.expression);
    // One untimed run checks the outcome, so a line that changed sides is skipped with an error
    // instead of being timed as the wrong kind.
    if (calculator.Calculate(request).failed != line.fails) {
        state.SkipWithError("the outcome is not the one expected");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.Calculate(request));
}

void BM_Table(benchmark::State &state, const char16_t *expression, bool fails)
{
    const CalculationRequest request = RequestOf(expression);
    const AgeRange range{0, 96, 1};
    const std::vector<AgeRow> rows = TabulateOverAges(request, range, RoundMode::Full);
    // The ages 0 to 96 in steps of 1 make 97 rows, and rows[30] is age 30, the one row whose
    // outcome is checked.
    if (rows.size() != 97 || rows[30].outcome.failed != fails) {
        state.SkipWithError("the table's outcome is not the one expected");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TabulateOverAges(request, range, RoundMode::Full));
}

// The initialiser registers the benchmarks during static initialisation, before the library is
// told to run them; the int only gives the lambda a variable to initialise.
const int registered = [] {
    for (const Line &line : kLines)
        benchmark::RegisterBenchmark(line.name, BM_Line, line)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("table succeeds: 1/(x+1-x) for x = 0 to 96", BM_Table, u"1/(x+1-x)", false)
        ->Unit(benchmark::kMicrosecond);
    // The denominator is 0 at each age, against 1 in the table above, with texts of equal length.
    benchmark::RegisterBenchmark("table fails: 1/(x-x+0) for x = 0 to 96", BM_Table, u"1/(x-x+0)", true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("table succeeds: D(x+0)/D(x) for x = 0 to 96", BM_Table, u"D(x+0)/D(x)", false)
        ->Unit(benchmark::kMicrosecond);
    // ",5" is 0,5 in Greek marks, so at age 30 the argument is 29,5 and no integer.
    benchmark::RegisterBenchmark("table fails: D(x-,5)/D(x) for x = 0 to 96", BM_Table, u"D(x-,5)/D(x)", true)
        ->Unit(benchmark::kMicrosecond);
    return 0;
}();

} // namespace
