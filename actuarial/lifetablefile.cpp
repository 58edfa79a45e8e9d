#include "actuarial/lifetablefile.h"

#include "actuarial/messages.h"
#include "actuarial/tablefields.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace dalvino {

namespace {

constexpr std::size_t kMostAges = 200;
constexpr int kOldestAge = 32766;
// The lives at the first age of a table given by its rates of mortality.
constexpr double kRadix = 10000.0;

std::optional<int> AgeOf(std::string_view field)
{
    const std::optional<int> age = IntegerOf(field);
    if (!age || *age > kOldestAge)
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
