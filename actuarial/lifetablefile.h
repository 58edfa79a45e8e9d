#pragma once

// A life table that the user brings, from the text of a file.
//
// The text is UTF-8 (a byte-order mark at its start is skipped), one age a
// line, line breaks LF, CR LF or CR; blank lines are skipped. Each line holds
// two fields, the age and its l_x (or its q_x), separated in one of these
// ways, tried in this order:
//   - by ";" when the line holds one;
//   - else by TAB when it holds one;
//   - else, with any blanks beside a comma set aside, by blanks when some
//     remain: then a comma can only be a decimal comma;
//   - else by a comma: then the decimal mark must be the point.
// So "30;9469,9", "30\t9469,9", "30 9469,9", "30,9469.9" and "30, 9469.9" all
// give 9469.9 lives at age 30, while "30,9469,9", which could be read either
// way, is refused rather than guessed.
//
// Numbers take a decimal point or a decimal comma, no digit grouping, and
// may carry an exponent (1,5E+03). Ages are integers, consecutive from any
// first age of 0 or more, at most 200 of them, none above 32766.
//
// The first line that is not blank is a header when its first field is not
// a number. Its second field tells the form of the table (letter case,
// "_", "(" and ")" aside): "l" or "lx" for survivors l_x, "q" or "qx" for
// rates of mortality q_x. Without a header the table gives l_x.
//   - l_x: positive and never increasing from one age to the next. A last
//     line of 0 lives is taken as the age after the last, which has none in
//     any case.
//   - q_x: from 0 to 1, below 1 before the last age and 1 at it; the lives
//     are formed from a radix of 10 000 at the first age, each age's l_x
//     times 1 − q_x giving the next.
// A text that breaks a rule is refused as a whole with a message that names
// its line and the rule; nothing of it is kept.

#include "actuarial/lifetable.h"

#include <optional>
#include <string>
#include <string_view>

namespace dalvino {

struct LifeTableReading {
    std::optional<LifeTable> table;
    std::u16string refusal;
};

// The table of the file's text, under the name the user knows it by.
LifeTableReading ReadLifeTableFile(std::string_view text, std::u16string name);

} // namespace dalvino
