// Writes the benchmark texts where a script can feed them to a batch
// command: for case NN, NN.txt holds its expression as one line and NN.rows
// its constants rows as NAME=VALUE lines, the arguments of --const.

#include "bench/cases.h"
#include "cli/utf8text.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool Write(const std::filesystem::path &path, const std::string &bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

bool HoldsLineBreak(std::u16string_view text)
{
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

} // namespace

int main(int argc, char *argv[])
{
    using dalvino::ToUtf8;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    std::error_code made;
    std::filesystem::create_directories(directory, made);
    if (made) {
        std::fprintf(stderr, "cannot make %s: %s\n", argv[1], made.message().c_str());
        return 1;
    }
    int number = 0;
    for (const dalvino::bench::Case &c : dalvino::bench::Cases()) {
        std::string rows;
        bool lineBreak = HoldsLineBreak(c.expression);
        for (const auto &[name, value] : c.rows) {
            rows += ToUtf8(name) + '=' + ToUtf8(value) + '\n';
            lineBreak = lineBreak || HoldsLineBreak(name) || HoldsLineBreak(value);
        }
        // A line break would split the case into two batch lines, or a row
        // into two.
        if (lineBreak) {
            std::fprintf(stderr, "case \"%s\" holds a line break\n", c.name);
            return 1;
        }
        const std::string stem = (number < 10 ? "0" : "") + std::to_string(number);
        ++number;
        if (!Write(directory / (stem + ".txt"), ToUtf8(c.expression) + '\n') || !Write(directory / (stem + ".rows"), rows)) {
            std::fprintf(stderr, "cannot write case \"%s\" to %s\n", c.name, argv[1]);
            return 1;
        }
    }
    return 0;
}
