// Holds the evaluation loop side by side with the recursive evaluator on
// every text of the benchmark, the longest shapes among them.

#include "bench/cases.h"
#include "fuzz/differential.h"

#include <cstdio>

int main()
{
    using namespace dalvino;
    int compared = 0;
    for (const bench::Case &c : bench::Cases()) {
        CalculationRequest request;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            request.nameTexts[row] = c.rows[row].first;
            request.valueTexts[row] = c.rows[row].second;
        }
        Constants constants;
        fuzzing::BuildConstants(request, constants);
        for (const RegionalMarks marks : {RegionalMarks::Greek(), RegionalMarks::English()}) {
            fuzzing::ExpectSameOutcome(c.expression, constants, marks);
            ++compared;
        }
    }
    std::printf("%d evaluations agree\n", compared);
    return 0;
}
