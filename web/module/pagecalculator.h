#pragma once

// What the web page asks of the core, as plain C functions over UTF-16
// texts in the module's memory: the page writes a request's texts into the
// slots, runs a calculation or a table, and reads the texts of the answer
// one at a time. Nothing here knows of the page's controls.
//
// Slots of a request: 0 is the expression box, 1 to 5 the name boxes and
// 6 to 10 the value boxes of the constants rows 0 to 4.

#include <cstdint>

extern "C" {

// A buffer for the slot's text, of `length` UTF-16 units, for the page to
// fill before the next calculation. Its address holds until the slot is
// asked for again.
char16_t *dalvino_slot(int slot, int length);

// Runs one calculation request with the texts in the slots. roundMode is 0
// (in full) or 1 (three decimals); decimal and grouping are the regional
// marks as UTF-16 units; logging says whether the log is on. Returns 1 when
// a failure is to be reported, 0 when the result box gets a value.
int dalvino_calculate(int roundMode, int decimal, int grouping, int logging);

// After a calculation: the result box's text (kind 0), the failure's
// description (kind 1), and the label (kind 2) and text (kind 3) of log
// record `index`. After a table: the text of row `index` (kind 4: the value
// or why there is none) or the range's problem (kind 5). Returns the length
// of the text now in the answer buffer, -1 for an index out of range.
int dalvino_select(int kind, int index);
const char16_t *dalvino_answer();

// The number of log records the last calculation made (0 to 2).
int dalvino_record_count();

// The expression in the slots over the ages from, from + step, … up to to,
// with x bound to the age beside the constants rows. Returns the number of
// rows, or -1 when the range cannot be tabulated (kind 5 says why).
int dalvino_tabulate(int roundMode, int decimal, int grouping, int from, int to, int step);

// Row `index` of the last table: its age, whether it failed, its value.
int dalvino_row_age(int index);
int dalvino_row_failed(int index);
double dalvino_row_value(int index);

} // extern "C"
