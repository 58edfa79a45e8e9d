/*
 * Turns raw text into lines, fields and numbers; a refusal is false or an empty optional, so the
 * message is left to the caller. Lines and Trimmed hand out views into the caller's characters,
 * which must outlive them, while FieldsOf copies its pieces into strings. NumberOf and IntegerOf
 * need a field already trimmed, since a blank at either end makes them refuse it.
 */
#include "actuarial/tablefields.h"

#include "numeric/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dalvino {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The pieces of the text between the separators, each trimmed.
std::vector<std::string> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // After the last separator end is npos, and substr cuts the huge length down to the rest
        // of the text. Empty pieces are kept: "30;" gives "30" and "".
        fields.emplace_back(Trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

} // namespace

bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // low and high bound only the second byte; later ones take the full 80 to BF. The narrower
        // ranges shut out overlong forms after E0 and F0, surrogates after ED, and values beyond
        // U+10FFFF after F4.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

Fields FieldsOf(std::string_view line)
{
    if (line.find(';') != std::string_view::npos)
        return {Separator::Semicolon, SplitAt(line, ';')};
    if (line.find('\t') != std::string_view::npos)
        return {Separator::Tab, SplitAt(line, '\t')};

    // Blanks beside a comma belong to the comma.
    std::string joined;
    // In "30 , 9469.9" the first blank has a comma next and the second follows one already in
    // joined, so both go and "30,9469.9" is left.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') {
            const std::size_t next = line.find_first_not_of(' ', i);
            const bool afterComma = !joined.empty() && joined.back() == ',';
            const bool beforeComma = next != std::string_view::npos && line[next] == ',';
            if (afterComma || beforeComma)
                continue;
        }
        joined += line[i];
    }
    if (joined.find(' ') != std::string::npos) {
        Fields fields{Separator::Blanks, {}};
        std::size_t start = 0;
        // A run of blanks counts as one separator, so a trimmed line gives no empty field here;
        // after the last field start becomes npos, which stops the loop.
        while (start < joined.size()) {
            const std::size_t end = std::min(joined.find(' ', start), joined.size());
            fields.values.push_back(joined.substr(start, end - start));
            start = joined.find_first_not_of(' ', end);
        }
        return fields;
    }
    return {Separator::Comma, SplitAt(joined, ',')};
}

std::optional<double> NumberOf(std::string_view field)
{
    // The literal as the number reader takes it: no sign, a point, no "+"
    // in the exponent.
    std::string literal;
    literal.reserve(field.size() + 1);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9')
            literal += field[i++];
        return i - start;
    };
    const bool negative = i < field.size() && field[i] == '-';
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        ++i;
    literal += '0'; // so that ".5" reads as 0.5
    std::size_t mantissaDigits = digits();
    if (i < field.size() && (field[i] == '.' || field[i] == ',')) {
        literal += '.';
        ++i;
        mantissaDigits += digits();
    }
    // The added "0" is not counted, so a lone sign or decimal mark is refused.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        literal += 'e';
        ++i;
        if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
            if (field[i] == '-')
                literal += '-';
            ++i;
        }
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != field.size())
        return std::nullopt;

    // Rounded to the nearest double, as the built-in table's text is read.
    const numbertext::Read read = numbertext::ReadLiteral(literal);
    if (read.overflow)
        return std::nullopt;
    // "-1,5E+03" arrives here as the literal "01.5e3" and gives -1500.
    return negative ? -read.value : read.value;
}

std::optional<int> IntegerOf(std::string_view field)
{
    int value = 0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // from_chars takes a minus sign, so it is refused here, even in "-0"; a value too large for an
    // int comes back as an error.
    if (field.empty() || field.front() == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool Lines::Next(std::string_view &line)
{
    // A text that ends in a break yields one more, empty line, and an empty text yields one; only
    // after that is position_ beyond the size.
    if (position_ > text_.size())
        return false;
    const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
    line = text_.substr(position_, end - position_);
    position_ = end + 1;
    // CR LF is one break; taken as two it would add an empty line and shift every later number.
    if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n')
        ++position_;
    ++number_;
    return true;
}

} // namespace dalvino
