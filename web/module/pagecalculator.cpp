/*
 * Lets a web page drive the calculator through plain C functions that share one lasting state. The
 * page writes its texts into numbered slots, then asks for a calculation, a table over ages or a
 * new basis, each of which reads those slots. Numbers come back as return values; a text is first
 * copied into one answer buffer, by dalvino_select or dalvino_describe_basis, which return its
 * length, and is then read at dalvino_answer. Bases stay here and the page holds only their
 * numbers.
 */
#include "web/module/pagecalculator.h"

#include "actuarial/lifetablefile.h"
#include "calculator/agetable.h"
#include "calculator/basistext.h"
#include "calculator/calculator.h"

#include <emscripten/emscripten.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dalvino {

namespace {

// Slot 0 holds the expression; with n constant rows, slots 1 to n hold the names and n + 1 to 2n
// the values.
constexpr int kRequestSlots = 1 + 2 * kConstantRows;
constexpr int kTableNameSlot = kRequestSlots;
constexpr int kRateSlot = kRequestSlots + 1;
constexpr int kSlots = kRequestSlots + 2;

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
    // Written by the page through dalvino_slot and kept between calls, so a slot that is not
    // refilled is read again as it was.
    std::array<std::u16string, kSlots> slots;
    CalculationOutcome outcome;
    std::vector<AgeRow> rows;
    std::u16string rangeProblem;
    // A copy of the text last asked for, so a later calculation does not change it under the page.
    std::u16string answer;
    std::string fileBytes;
    std::u16string refusal;
    // The bases the page has made, by number; 0 stands for the default.
    std::map<int, std::shared_ptr<const Basis>> bases;
    // Only rises, so the number of a dropped basis is not given to another one.
    int lastBasis = 0;
};

PageState &State()
{
    static PageState state;
    return state;
}

// Null for a number that was never given out or has been dropped. The caller shares ownership of
// what it gets.
std::shared_ptr<const Basis> BasisNumbered(int number)
{
    if (number == 0)
        return DefaultBasis();
    const auto found = State().bases.find(number);
    return found == State().bases.end() ? nullptr : found->second;
}

// The table of the file's bytes, or why not, in the words the desktop
// uses for a file it refuses.
LifeTableReading TableOfFile(const PageState &state)
{
    const std::u16string &name = state.slots[kTableNameSlot];
    LifeTableReading reading = ReadLifeTableFile(state.fileBytes, name);
    // The reader's reason is wrapped in a sentence that names the table, so both
    // dalvino_read_table and dalvino_make_basis report it alike.
    if (!reading.table)
        reading.refusal = u"Ο πίνακας '" + name + u"' δεν έγινε δεκτός: " + reading.refusal + u".";
    return reading;
}

CalculationRequest RequestFromSlots(const PageState &state, RegionalMarks marks,
                                    std::shared_ptr<const Basis> basis)
{
    CalculationRequest request;
    request.basis = std::move(basis);
    request.expressionText = state.slots[0];
    for (std::size_t row = 0; row < kConstantRows; ++row) {
        // Row 0 has its name in slot 1 and its value in slot 1 + kConstantRows.
        request.constants.rows[row].name = state.slots[1 + row];
        request.constants.rows[row].value = state.slots[1 + kConstantRows + row];
    }
    request.marks = marks;
    return request;
}

// The marks arrive as UTF-16 code units: 44 and 46 mean a decimal comma and a grouping full stop.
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
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

// Points into the state, so the text must be copied before the next calculation replaces it. The
// index matters for kinds 2 to 4 only; null means an unknown kind or no such record or row.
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
    case 6:
        return &state.refusal;
    default:
        return nullptr;
    }
}

} // namespace

} // namespace dalvino

using namespace dalvino;

extern "C" {

// Sizes a slot to `length` UTF-16 units and returns its buffer for the page to fill. The pointer
// holds until the slot is sized again, and no more than `length` units may be written. Length 0
// empties the slot and still returns a pointer; null means a bad slot or length.
EMSCRIPTEN_KEEPALIVE char16_t *dalvino_slot(int slot, int length)
{
    if (slot < 0 || slot >= kSlots || length < 0)
        return nullptr;
    std::u16string &text = State().slots[static_cast<std::size_t>(slot)];
    text.assign(static_cast<std::size_t>(length), u'\0');
    return text.data();
}

// Returns 0 for a result, 1 for a failed calculation and -1 for an unknown basis. After -1 the
// records are already cleared, but the outcome is still that of the calculation before.
EMSCRIPTEN_KEEPALIVE int dalvino_calculate(int basis, int roundMode, int decimal, int grouping, int logging)
{
    PageState &state = State();
    state.log.records.clear();
    std::shared_ptr<const Basis> chosen = BasisNumbered(basis);
    if (!chosen)
        return -1;
    state.calculator.setRoundMode(RoundModeOf(roundMode));
    // Set at every call because the calculator outlives it and would keep the sink of the last
    // one.
    state.calculator.setLogSink(logging ? &state.log : nullptr);
    state.outcome =
        state.calculator.Calculate(RequestFromSlots(state, MarksOf(decimal, grouping), std::move(chosen)));
    return state.outcome.failed ? 1 : 0;
}

// Returns the length in UTF-16 units; 0 is an empty text, -1 no text at all, and then the answer
// stays as it was.
EMSCRIPTEN_KEEPALIVE int dalvino_select(int kind, int index)
{
    const std::u16string *text = SelectedText(kind, index);
    if (!text)
        return -1;
    State().answer = *text;
    return static_cast<int>(State().answer.size());
}

// The pointer holds until dalvino_select or dalvino_describe_basis next changes the answer.
EMSCRIPTEN_KEEPALIVE const char16_t *dalvino_answer()
{
    return State().answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int dalvino_record_count()
{
    return static_cast<int>(State().log.records.size());
}

// Returns the number of rows, or -1. A refused range leaves its reason under kind 5 of
// dalvino_select, while an unknown basis leaves that text empty. Either way the former rows are
// gone.
EMSCRIPTEN_KEEPALIVE int dalvino_tabulate(int basis, int roundMode, int decimal, int grouping, int from,
                                          int to, int step)
{
    PageState &state = State();
    const AgeRange range{from, to, step};
    state.rows.clear();
    state.rangeProblem.clear();
    std::shared_ptr<const Basis> chosen = BasisNumbered(basis);
    if (!chosen)
        return -1;
    if (std::optional<std::u16string> problem = AgeRangeProblem(range)) {
        state.rangeProblem = std::move(*problem);
        return -1;
    }
    state.rows = TabulateOverAges(RequestFromSlots(state, MarksOf(decimal, grouping), std::move(chosen)),
                                  range, RoundModeOf(roundMode));
    return static_cast<int>(state.rows.size());
}

EMSCRIPTEN_KEEPALIVE int dalvino_row_age(int index)
{
    const AgeRow *row = RowAt(index);
    return row ? row->age : -1;
}

// A row that does not exist counts as failed.
EMSCRIPTEN_KEEPALIVE int dalvino_row_failed(int index)
{
    const AgeRow *row = RowAt(index);
    return row ? (row->outcome.failed ? 1 : 0) : 1;
}

// Gives 0.0 for a missing row, which a real value may also be; dalvino_row_failed tells them
// apart.
EMSCRIPTEN_KEEPALIVE double dalvino_row_value(int index)
{
    const AgeRow *row = RowAt(index);
    return row ? row->outcome.value : 0.0;
}

// Works as dalvino_slot does, for the raw bytes of a table file; they stay until the next call
// that sizes them.
EMSCRIPTEN_KEEPALIVE unsigned char *dalvino_file_bytes(int length)
{
    if (length < 0)
        return nullptr;
    std::string &bytes = State().fileBytes;
    bytes.assign(static_cast<std::size_t>(length), '\0');
    return reinterpret_cast<unsigned char *>(bytes.data());
}

// Only checks the file: the table read here is discarded, and dalvino_make_basis reads the same
// bytes and name slot again, so both must still be in place then.
EMSCRIPTEN_KEEPALIVE int dalvino_read_table()
{
    PageState &state = State();
    LifeTableReading reading = TableOfFile(state);
    state.refusal = std::move(reading.refusal);
    return reading.table ? 0 : 1;
}

// Returns the new basis's number, 0 when it is the default, or -1 with the reason under kind 6.
// The rate is read first, so a bad rate is reported before a bad table.
EMSCRIPTEN_KEEPALIVE int dalvino_make_basis(int withTable, int decimal, int grouping)
{
    PageState &state = State();
    state.refusal.clear();
    const RateReading rate = RateFromText(state.slots[kRateSlot], MarksOf(decimal, grouping));
    if (!rate.rate) {
        state.refusal = rate.refusal;
        return -1;
    }
    LifeTable table = DefaultBasis()->Table();
    if (withTable) {
        LifeTableReading reading = TableOfFile(state);
        if (!reading.table) {
            state.refusal = std::move(reading.refusal);
            return -1;
        }
        table = std::move(*reading.table);
    }
    std::shared_ptr<const Basis> basis = BasisOf(std::move(table), *rate.rate);
    // Compares pointers, not contents: 0 is returned only when BasisOf hands back the default
    // object itself.
    if (basis == DefaultBasis())
        return 0;
    // Counted up before use, so the first basis is 1 and 0 stays free for the default.
    const int number = ++state.lastBasis;
    state.bases.emplace(number, std::move(basis));
    return number;
}

// An unknown number is ignored, and so is 0, which is never a key of the map.
EMSCRIPTEN_KEEPALIVE void dalvino_drop_basis(int basis)
{
    State().bases.erase(basis);
}

// Fills the answer directly, with no dalvino_select in between, and returns its length. An unknown
// basis or `what` gives -1 and leaves the answer alone.
EMSCRIPTEN_KEEPALIVE int dalvino_describe_basis(int basis, int what, int decimal, int grouping)
{
    const std::shared_ptr<const Basis> chosen = BasisNumbered(basis);
    if (!chosen)
        return -1;
    const RegionalMarks marks = MarksOf(decimal, grouping);
    std::u16string &answer = State().answer;
    switch (what) {
    case 0:
        // Empty for the default, unlike case 3, which describes every basis.
        answer = chosen->IsDefault() ? std::u16string() : BasisText(*chosen, marks);
        break;
    case 1:
        answer = PercentText(chosen->Rate(), marks);
        break;
    case 2:
        answer = chosen->Table().Name();
        break;
    case 3:
        answer = BasisText(*chosen, marks);
        break;
    default:
        return -1;
    }
    return static_cast<int>(answer.size());
}

EMSCRIPTEN_KEEPALIVE int dalvino_basis_first_age(int basis)
{
    const std::shared_ptr<const Basis> chosen = BasisNumbered(basis);
    return chosen ? AgesWithLives(*chosen).from : -1;
}

// The last age that AgesWithLives gives for the basis, or -1 for an unknown one.
EMSCRIPTEN_KEEPALIVE int dalvino_basis_omega(int basis)
{
    const std::shared_ptr<const Basis> chosen = BasisNumbered(basis);
    return chosen ? AgesWithLives(*chosen).to : -1;
}

} // extern "C"
