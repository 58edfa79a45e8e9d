#pragma once

// The pieces of a life-table file's text: its lines, the fields of a line
// and the numbers in them, as lifetablefile.h describes them. The rules of
// the table itself are read there.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dalvino {

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

// The text without the blanks (spaces and TABs) at its ends.
std::string_view Trimmed(std::string_view text);

enum class Separator { Semicolon, Tab, Blanks, Comma };

struct Fields {
    Separator separator;
    std::vector<std::string> values;
};

// The fields of a trimmed line that is not blank, each trimmed, split at
// the separator that the line's own characters choose.
Fields FieldsOf(std::string_view line);

// A number with a decimal point or comma and an optional exponent, and
// nothing else; nothing when the text is no such number or leaves the
// double range.
std::optional<double> NumberOf(std::string_view field);

// Decimal digits and nothing else, within the range of an int.
std::optional<int> IntegerOf(std::string_view field);

// The lines of a text without their breaks (LF, CR LF or CR), numbered
// from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    // The next line, or false after the last.
    bool Next(std::string_view &line);
    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
};

} // namespace dalvino
