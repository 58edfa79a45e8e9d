#include "actuarial/lifetablefile.h"

#include "actuarial/messages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

namespace dalvino {

namespace {

constexpr std::size_t kMostAges = 200;
constexpr int kOldestAge = 32766;
// The lives at the first age of a table given by its rates of mortality.
constexpr double kRadix = 10000.0;

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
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

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The pieces of the text between the separators, each trimmed.
std::vector<std::string> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fields.emplace_back(Trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

enum class Separator { Semicolon, Tab, Blanks, Comma };

struct Fields {
    Separator separator;
    std::vector<std::string> values;
};

// The fields of a trimmed line that is not blank, by the order of
// separators that the header of this unit's interface gives.
Fields FieldsOf(std::string_view line)
{
    if (line.find(';') != std::string_view::npos)
        return {Separator::Semicolon, SplitAt(line, ';')};
    if (line.find('\t') != std::string_view::npos)
        return {Separator::Tab, SplitAt(line, '\t')};

    // Blanks beside a comma belong to the comma.
    std::string joined;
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
        while (start < joined.size()) {
            const std::size_t end = std::min(joined.find(' ', start), joined.size());
            fields.values.push_back(joined.substr(start, end - start));
            start = joined.find_first_not_of(' ', end);
        }
        return fields;
    }
    return {Separator::Comma, SplitAt(joined, ',')};
}

// A number with a decimal point or comma and an optional exponent, and
// nothing else; nothing when the text is no such number or leaves the
// double range.
std::optional<double> NumberOf(std::string_view field)
{
    std::string text(field);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digits();
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        text[i] = '.';
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // The classic locale reads the point whatever the program's locale, and
    // rounds to the nearest double, as the built-in table's text is read.
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    if (stream.fail() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> AgeOf(std::string_view field)
{
    int age = 0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, age);
    if (field.empty() || field.front() == '-' || error != std::errc() || stop != end || age > kOldestAge)
        return std::nullopt;
    return age;
}

enum class Form { Lives, RatesOfMortality };

// The form that a header's second field names, if any.
std::optional<Form> FormNamed(std::string_view field)
{
    std::string name;
    for (const char c : field) {
        if (c == '_' || c == '(' || c == ')' || c == ' ')
            continue;
        name += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    if (name == "l" || name == "lx")
        return Form::Lives;
    if (name == "q" || name == "qx")
        return Form::RatesOfMortality;
    return std::nullopt;
}

bool BeginsLikeANumber(std::string_view field)
{
    return !field.empty() && ((field.front() >= '0' && field.front() <= '9') || field.front() == '+' ||
                              field.front() == '-' || field.front() == '.' || field.front() == ',');
}

// The lines of the text without their breaks.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool Next(std::string_view &line)
    {
        if (position_ > text_.size())
            return false;
        const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
        line = text_.substr(position_, end - position_);
        position_ = end + 1;
        if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n')
            ++position_;
        ++number_;
        return true;
    }
    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
};

// Reads the lines one by one into the ages and their lives; the first
// broken rule ends the reading.
class TableReader {
public:
    // The refusal of the line being read, or nothing.
    std::optional<std::u16string> Read(std::size_t line, std::string_view text);
    // The refusal at the end of the text, or nothing.
    std::optional<std::u16string> Finish();

    std::int16_t FirstAge() const { return std::int16_t(firstAge_); }
    std::vector<double> TakeLives() { return std::move(lives_); }

private:
    std::optional<std::u16string> ReadLives(std::size_t line, double value);
    std::optional<std::u16string> ReadRateOfMortality(std::size_t line, double value);
    std::u16string_view ColumnName() const { return form_ == Form::Lives ? u"l_x" : u"q_x"; }

    Form form_ = Form::Lives;
    bool headerPossible_ = true;
    int firstAge_ = 0;
    int nextAge_ = 0;
    std::size_t lastLine_ = 0;
    // l_x form: the line of a 0, which only the last line may hold.
    std::size_t lineOfNoLives_ = 0;
    // q_x form: the line of a 1, which only the last line may hold, the last
    // rate read, and the lives of the next age.
    std::size_t lineOfRateOne_ = 0;
    double lastRate_ = 0.0;
    double nextLives_ = kRadix;
    std::vector<double> lives_;
};

std::optional<std::u16string> TableReader::Read(std::size_t line, std::string_view text)
{
    using namespace messages;
    const Fields fields = FieldsOf(text);
    if (fields.values.size() != 2) {
        const bool decimalComma = fields.separator == Separator::Comma && fields.values.size() == 3;
        return OnLine(line, decimalComma ? kCommaSeparatedWithDecimalComma : kNotTwoColumns);
    }
    const std::string &ageField = fields.values[0];
    const std::string &valueField = fields.values[1];

    if (headerPossible_) {
        headerPossible_ = false;
        if (!BeginsLikeANumber(ageField)) {
            const std::optional<Form> form = FormNamed(valueField);
            if (!form)
                return OnLine(line, kHeaderNamesNoColumn);
            form_ = *form;
            return std::nullopt;
        }
    }

    // A line after the one that had to be the last.
    if (lineOfNoLives_ != 0)
        return OnLine(lineOfNoLives_, kLivesNotPositive);
    if (lineOfRateOne_ != 0)
        return OnLine(lineOfRateOne_, kEveryoneDiesBeforeTheLastAge);

    const std::optional<int> age = AgeOf(ageField);
    if (!age)
        return OnLine(line, kAgeNotAnInteger);
    if (lastLine_ == 0)
        firstAge_ = nextAge_ = *age;
    else if (*age != nextAge_)
        return OnLine(line, AgesNotConsecutive(std::size_t(nextAge_)));

    const std::optional<double> value = NumberOf(valueField);
    if (!value)
        return OnLine(line, NotANumber(ColumnName()));
    lastLine_ = line;
    if (auto refusal = form_ == Form::Lives ? ReadLives(line, *value) : ReadRateOfMortality(line, *value))
        return refusal;
    ++nextAge_;
    return std::nullopt;
}

std::optional<std::u16string> TableReader::ReadLives(std::size_t line, double value)
{
    using namespace messages;
    if (value < 0.0 || (value == 0.0 && lives_.empty()))
        return OnLine(line, kLivesNotPositive);
    if (!lives_.empty() && value > lives_.back())
        return OnLine(line, kLivesIncrease);
    if (value == 0.0) {
        lineOfNoLives_ = line;
        return std::nullopt;
    }
    if (lives_.size() == kMostAges)
        return OnLine(line, kTooManyAges);
    lives_.push_back(value);
    return std::nullopt;
}

std::optional<std::u16string> TableReader::ReadRateOfMortality(std::size_t line, double value)
{
    using namespace messages;
    if (!(value >= 0.0 && value <= 1.0))
        return OnLine(line, kRateOfMortalityOutOfRange);
    if (lives_.size() == kMostAges)
        return OnLine(line, kTooManyAges);
    if (nextLives_ == 0.0)
        return OnLine(line, kLivesVanish);
    lives_.push_back(nextLives_);
    nextLives_ = nextLives_ * (1.0 - value);
    lastRate_ = value;
    if (value == 1.0)
        lineOfRateOne_ = line;
    return std::nullopt;
}

std::optional<std::u16string> TableReader::Finish()
{
    using namespace messages;
    if (lives_.empty())
        return std::u16string(kFileWithoutAges);
    if (form_ == Form::RatesOfMortality && lastRate_ != 1.0)
        return OnLine(lastLine_, kLastRateOfMortalityNotOne);
    return std::nullopt;
}

} // namespace

LifeTableReading ReadLifeTableFile(std::string_view text, std::u16string name)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    TableReader reader;
    Lines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        // A line break is never part of a multi-byte character, so each line
        // is well-formed or not on its own.
        if (!IsUtf8(line))
            return {std::nullopt, messages::OnLine(lines.Number(), messages::kNotUtf8)};
        const std::string_view content = Trimmed(line);
        if (content.empty())
            continue;
        if (auto refusal = reader.Read(lines.Number(), content))
            return {std::nullopt, std::move(*refusal)};
    }
    if (auto refusal = reader.Finish())
        return {std::nullopt, std::move(*refusal)};
    return {LifeTable(std::move(name), reader.FirstAge(), reader.TakeLives()), {}};
}

} // namespace dalvino
