// Times a newly chosen technical basis: forming every column of it, and the
// first value on it, from the rate as given or from the text of a file.

#include "actuarial/annuities.h"
#include "actuarial/basis.h"
#include "actuarial/interestrate.h"
#include "actuarial/lifetablefile.h"
#include "calculator/basistext.h"
#include "calculator/calculator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace dalvino;

// The built-in table as a spreadsheet would write it, "age;l_x" a line.
std::string BuiltinTableAsFile()
{
    const LifeTable &lx = DefaultBasis()->Table();
    std::string text = "x;lx\n";
    for (int x = 0; x <= lx.Omega(); ++x) {
        char line[48];
        std::snprintf(line, sizeof line, "%d;%.3f\n", x, lx.At(x));
        text += line;
    }
    return text;
}

// The longest table a file may give: 200 ages.
LifeTable LongestTable()
{
    std::vector<double> lives;
    for (int x = 0; x < 200; ++x)
        lives.push_back(10000.0 - 50.0 * x);
    return LifeTable(u"200 ages", 0, lives);
}

void FormEveryColumn(benchmark::State &state, const LifeTable &table)
{
    const InterestRate rate = *RateFromPercent(3.0).rate;
    for (auto _ : state) {
        const Basis basis(table, rate);
        benchmark::DoNotOptimize(&basis.Columns());
    }
}

// The rate typed, the basis made, and a(30) on it.
void FirstValueAtANewRate(benchmark::State &state)
{
    for (auto _ : state) {
        const RateReading reading = RateFromPercent(3.0);
        const Basis basis(DefaultBasis()->Table(), *reading.rate);
        const Checked<double> value = AnnuityValue(basis, 30, 30, basis.Omega());
        benchmark::DoNotOptimize(value);
    }
}

// The file read, the basis made, and a(30) on it.
void FirstValueOnATableFromAFile(benchmark::State &state)
{
    const std::string text = BuiltinTableAsFile();
    if (!ReadLifeTableFile(text, u"copy").table) {
        state.SkipWithError("the copy of the built-in table is refused");
        return;
    }
    for (auto _ : state) {
        LifeTableReading reading = ReadLifeTableFile(text, u"copy");
        const Basis basis(std::move(*reading.table), kDefaultRate);
        const Checked<double> value = AnnuityValue(basis, 30, 30, basis.Omega());
        benchmark::DoNotOptimize(value);
    }
}

// As the window takes a new choice: the rate's text read in the regional
// marks, the basis made, and a(30) through the whole calculation request.
void FirstResultThroughTheRequest(benchmark::State &state)
{
    Calculator calculator;
    CalculationRequest request;
    request.expressionText = u"a(30)";
    request.marks = RegionalMarks::Greek();
    for (auto _ : state) {
        const RateReading reading = RateFromText(u"3", RegionalMarks::Greek());
        request.basis = BasisOf(DefaultBasis()->Table(), *reading.rate);
        benchmark::DoNotOptimize(calculator.Calculate(request).value);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("basis: every column of PM 60/64 at 3 %", FormEveryColumn, DefaultBasis()->Table())
        ->Unit(benchmark::kMicrosecond);
    static const LifeTable longest = LongestTable();
    benchmark::RegisterBenchmark("basis: every column of 200 ages at 3 %", FormEveryColumn, longest)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("basis: first a(30) at 3 %", FirstValueAtANewRate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("basis: first a(30) on a table from a file", FirstValueOnATableFromAFile)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("basis: first result of a request at 3 %", FirstResultThroughTheRequest)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
