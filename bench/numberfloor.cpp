// The floor of a batch of arithmetic lines: what plain C++ needs to read
// each line, read the five constants' numbers with std::from_chars, work out
// a*b+c/d-e^2, write the value with std::to_chars in 15 significant digits
// and put the line out in blocks. The calculator does all of that and more
// (parsing the text, the checks of every step, the regional marks), so its
// time over this one tells how far it is from what the machine allows.
//
// Usage: dalvino_numberfloor A B C D E < LINES > VALUES

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fputs("usage: dalvino_numberfloor A B C D E < LINES\n", stderr);
        return 2;
    }
    std::vector<char> out;
    out.reserve(kBlock + 64);
    std::vector<char> in(kBlock);
    std::string line;
    double value[5] = {};
    const auto flush = [&out] {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    };
    const auto answer = [&] {
        // The constants' texts are read again for every line, as a request
        // rebuilds its constants.
        for (int k = 0; k < 5; ++k) {
            const char *text = argv[k + 1];
            std::from_chars(text, text + std::strlen(text), value[k]);
        }
        const double result = value[0] * value[1] + value[2] / value[3] - value[4] * value[4];
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, result, std::chars_format::general, 15);
        out.insert(out.end(), digits, written.ptr);
        out.push_back('\n');
        if (out.size() >= kBlock)
            flush();
    };
    for (std::size_t got; (got = std::fread(in.data(), 1, in.size(), stdin)) > 0;) {
        for (std::size_t i = 0; i < got; ++i) {
            if (in[i] == '\n') {
                answer();
                line.clear();
            } else {
                line.push_back(in[i]);
            }
        }
    }
    if (!line.empty())
        answer();
    flush();
    return 0;
}
