#include "web/module/pagecalculator.h"

#include "calculator/agetable.h"
#include "calculator/calculator.h"

#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dalvino {

namespace {

constexpr int kSlots = 1 + 2 * kConstantRows;

struct Record {
    std::u16string label;
    std::u16string text;
};

// The log of a page: the records of one calculation, which the page then
// keeps in its own storage. Keeping a record in memory cannot fail.
class RecordList final : public LogSink {
public:
    std::optional<std::u16string> AppendRecord(std::u16string_view label,
                                               std::u16string_view text) override
    {
        records.push_back({std::u16string(label), std::u16string(text)});
        return std::nullopt;
    }
    std::vector<Record> records;
};

// The state of the page's calculator for as long as the page is open, as
// the main window owns it on the desktop.
struct PageState {
    Calculator calculator;
    RecordList log;
    std::array<std::u16string, kSlots> slots;
    CalculationOutcome outcome;
    std::vector<AgeRow> rows;
    std::u16string rangeProblem;
    std::u16string answer;
};

PageState &State()
{
    static PageState state;
    return state;
}

CalculationRequest RequestFromSlots(const PageState &state, RegionalMarks marks)
{
    CalculationRequest request;
    request.expressionText = state.slots[0];
    for (std::size_t row = 0; row < kConstantRows; ++row) {
        request.constants.rows[row].name = state.slots[1 + row];
        request.constants.rows[row].value = state.slots[1 + kConstantRows + row];
    }
    request.marks = marks;
    return request;
}

RegionalMarks MarksOf(int decimal, int grouping)
{
    return RegionalMarks{static_cast<char16_t>(decimal), static_cast<char16_t>(grouping)};
}

RoundMode RoundModeOf(int roundMode)
{
    return roundMode == 1 ? RoundMode::ThreeDecimals : RoundMode::Full;
}

const AgeRow *RowAt(int index)
{
    const std::vector<AgeRow> &rows = State().rows;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

const std::u16string *SelectedText(int kind, int index)
{
    PageState &state = State();
    const auto recordIndex = static_cast<std::size_t>(index);
    const bool recordExists = index >= 0 && recordIndex < state.log.records.size();
    switch (kind) {
    case 0:
        return &state.outcome.resultText;
    case 1:
        return &state.outcome.errorDescription;
    case 2:
        return recordExists ? &state.log.records[recordIndex].label : nullptr;
    case 3:
        return recordExists ? &state.log.records[recordIndex].text : nullptr;
    case 4:
        if (const AgeRow *row = RowAt(index))
            return row->outcome.failed ? &row->outcome.errorDescription : &row->outcome.resultText;
        return nullptr;
    case 5:
        return &state.rangeProblem;
    default:
        return nullptr;
    }
}

} // namespace

} // namespace dalvino

using namespace dalvino;

extern "C" {

EMSCRIPTEN_KEEPALIVE char16_t *dalvino_slot(int slot, int length)
{
    if (slot < 0 || slot >= kSlots || length < 0)
        return nullptr;
    std::u16string &text = State().slots[static_cast<std::size_t>(slot)];
    text.assign(static_cast<std::size_t>(length), u'\0');
    return text.data();
}

EMSCRIPTEN_KEEPALIVE int dalvino_calculate(int roundMode, int decimal, int grouping, int logging)
{
    PageState &state = State();
    state.log.records.clear();
    state.calculator.setRoundMode(RoundModeOf(roundMode));
    state.calculator.setLogSink(logging ? &state.log : nullptr);
    state.outcome = state.calculator.Calculate(RequestFromSlots(state, MarksOf(decimal, grouping)));
    return state.outcome.failed ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int dalvino_select(int kind, int index)
{
    const std::u16string *text = SelectedText(kind, index);
    if (!text)
        return -1;
    State().answer = *text;
    return static_cast<int>(State().answer.size());
}

EMSCRIPTEN_KEEPALIVE const char16_t *dalvino_answer()
{
    return State().answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int dalvino_record_count()
{
    return static_cast<int>(State().log.records.size());
}

EMSCRIPTEN_KEEPALIVE int dalvino_tabulate(int roundMode, int decimal, int grouping, int from, int to,
                                          int step)
{
    PageState &state = State();
    const AgeRange range{from, to, step};
    state.rows.clear();
    state.rangeProblem.clear();
    if (std::optional<std::u16string> problem = AgeRangeProblem(range)) {
        state.rangeProblem = std::move(*problem);
        return -1;
    }
    state.rows = TabulateOverAges(RequestFromSlots(state, MarksOf(decimal, grouping)), range,
                                  RoundModeOf(roundMode));
    return static_cast<int>(state.rows.size());
}

EMSCRIPTEN_KEEPALIVE int dalvino_row_age(int index)
{
    const AgeRow *row = RowAt(index);
    return row ? row->age : -1;
}

EMSCRIPTEN_KEEPALIVE int dalvino_row_failed(int index)
{
    const AgeRow *row = RowAt(index);
    return row ? (row->outcome.failed ? 1 : 0) : 1;
}

EMSCRIPTEN_KEEPALIVE double dalvino_row_value(int index)
{
    const AgeRow *row = RowAt(index);
    return row ? row->outcome.value : 0.0;
}

} // extern "C"
