#pragma once

#include "calculator/calculator.h"
#include "cli/utf16.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace dalvino::test {

// A log that keeps its records in memory and can be told to fail.
class MemoryLog : public LogSink {
public:
    std::optional<std::u16string> AppendRecord(std::u16string_view label, std::u16string_view text) override
    {
        if (failFromRecord && records.size() + 1 >= *failFromRecord)
            return u"cannot write";
        records.emplace_back(ToQString(label), ToQString(text));
        return std::nullopt;
    }

    std::vector<std::pair<QString, QString>> records;
    // The 1-based number of the first record that fails to be written.
    std::optional<std::size_t> failFromRecord;
};

} // namespace dalvino::test
