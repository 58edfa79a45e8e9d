// Times whole calculation requests, the same source built natively and for
// node, so that the two builds of the core can be set side by side on the
// benchmark texts.
//
// Usage: dalvino_request_times DIRECTORY [greek|english]
// DIRECTORY holds the texts as dalvino_write_bench_texts writes them. For
// each case one line: its number, the median time of one request in
// microseconds (of 7 samples, each some 50 ms of repeated requests after one
// to warm up), and its name.

#include "calculator/calculator.h"
#include "web/utf8text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace dalvino;
using Clock = std::chrono::steady_clock;

std::optional<std::string> ReadFile(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t feed; (feed = bytes.find('\n', start)) != std::string::npos; start = feed + 1)
        lines.push_back(bytes.substr(start, feed - start));
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

struct Case {
    std::string number;
    std::string name;
    CalculationRequest request;
};

// The case of the number, read from the texts whose expression `text` holds.
std::optional<Case> ReadCase(const std::string &stem, const std::string &number, const std::string &text)
{
    const auto rows = ReadFile(stem + ".rows");
    const auto name = ReadFile(stem + ".name");
    if (!rows || !name)
        return std::nullopt;
    Case c{number, Lines(*name).empty() ? number : Lines(*name).front(), {}};
    const std::vector<std::string> expression = Lines(text);
    c.request.expressionText = web::FromUtf8(expression.empty() ? std::string() : expression.front());
    std::size_t row = 0;
    for (const std::string &definition : Lines(*rows)) {
        const std::size_t equals = definition.find('=');
        if (row == c.request.nameTexts.size() || equals == std::string::npos)
            return std::nullopt;
        c.request.nameTexts[row] = web::FromUtf8(definition.substr(0, equals));
        c.request.valueTexts[row] = web::FromUtf8(definition.substr(equals + 1));
        ++row;
    }
    return c;
}

double SecondsOf(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// The median time of one request, in seconds.
double MedianTime(Calculator &calculator, const CalculationRequest &request)
{
    constexpr int kSamples = 7;
    constexpr double kSampleSeconds = 0.05;
    const Clock::time_point first = Clock::now();
    calculator.Calculate(request); // forms the columns, grows the heap
    const double once = std::max(SecondsOf(Clock::now() - first), 1e-7);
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

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY [greek|english]\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    const std::string marks = argc == 3 ? argv[2] : "greek";
    Calculator calculator;
    calculator.setRegionalMarks(marks == "english" ? RegionalMarks::English() : RegionalMarks::Greek());
    for (int index = 0;; ++index) {
        const std::string number = std::string(index < 10 ? "0" : "") + std::to_string(index);
        const std::string stem = directory + "/" + number;
        const std::optional<std::string> text = ReadFile(stem + ".txt");
        if (!text) {
            if (index > 0)
                break; // the cases end here
            std::fprintf(stderr, "no texts in %s\n", directory.c_str());
            return 1;
        }
        const std::optional<Case> c = ReadCase(stem, number, *text);
        if (!c) {
            std::fprintf(stderr, "case %s in %s cannot be read\n", number.c_str(), directory.c_str());
            return 1;
        }
        std::printf("%s\t%.3f\t%s\n", c->number.c_str(), MedianTime(calculator, c->request) * 1e6, c->name.c_str());
        std::fflush(stdout);
    }
    return 0;
}
