#pragma once

// What the web page asks of the core, as plain C functions over UTF-16
// texts in the module's memory: the page writes a request's texts into the
// slots, runs a calculation or a table, and reads the texts of the answer
// one at a time. Nothing here knows of the page's controls.
//
// Slots of a request: 0 is the expression box, 1 to 5 the name boxes and
// 6 to 10 the value boxes of the constants rows 0 to 4. Slots of a basis:
// 11 is the name of a table file and 12 the rate as typed.
//
// A technical basis is held by the module under a number that each
// calculation and table names: 0 is the default basis, always there.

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
int dalvino_calculate(int basis, int roundMode, int decimal, int grouping, int logging);

// After a calculation: the result box's text (kind 0), the failure's
// description (kind 1), and the label (kind 2) and text (kind 3) of log
// record `index`. After a table: the text of row `index` (kind 4: the value
// or why there is none) or the range's problem (kind 5). After a table file
// or a basis was refused: why (kind 6). Returns the length
// of the text now in the answer buffer, -1 for an index out of range.
int dalvino_select(int kind, int index);
const char16_t *dalvino_answer();

// The number of log records the last calculation made (0 to 2).
int dalvino_record_count();

// The expression in the slots over the ages from, from + step, … up to to,
// with x bound to the age beside the constants rows. Returns the number of
// rows, or -1 when the range cannot be tabulated (kind 5 says why).
int dalvino_tabulate(int basis, int roundMode, int decimal, int grouping, int from, int to, int step);

// Row `index` of the last table: its age, whether it failed, its value.
int dalvino_row_age(int index);
int dalvino_row_failed(int index);
double dalvino_row_value(int index);

// A buffer of `length` bytes for the text of a table file, as read.
unsigned char *dalvino_file_bytes(int length);

// Reads the table file in the buffer under the name in slot 11, by the
// rules of the desktop. Returns 0 when it is a table, 1 when it is refused
// (kind 6 says why, naming the table and the line).
int dalvino_read_table();

// Makes the basis of the rate typed in slot 12 (in the regional marks) and
// the table file in the buffer (withTable 1) or the built-in table (0).
// Returns the basis's number, 0 for the default basis, or -1 when the rate
// or the table is refused (kind 6 says why).
int dalvino_make_basis(int withTable, int decimal, int grouping);

// Forgets a basis made before; the default basis is never forgotten.
void dalvino_drop_basis(int basis);

// The basis named by its number, as the user reads it (into the answer
// buffer, returning its length, -1 for no such basis): "3 %, PM 60/64"
// (what 0; empty for the default basis), the rate as typed back (1), the
// table's name (2), "4,25 %, PM 60/64" even for the default basis (3).
int dalvino_describe_basis(int basis, int what, int decimal, int grouping);

// The first age and ω of the basis's table, where a table over the ages
// starts; -1 for no such basis.
int dalvino_basis_first_age(int basis);
int dalvino_basis_omega(int basis);

} // extern "C"
