// A table over the ages as text, as the desktop copies and saves it: a
// header row of x and the expression, then one row per age with the value
// as shown (regional decimal mark) or the reason there is none.

export const AgeVariable = 'x';

// Tab-separated, for the clipboard; tabs and line breaks inside a field
// become spaces.
export function ageTableAsTsv(expression, rows) {
  const field = text => text.replace(/[\t\r\n]/g, ' ');
  return [`${AgeVariable}\t${field(expression)}`, ...rows.map(row => `${row.age}\t${field(row.text)}`)]
    .map(line => `${line}\n`).join('');
}

// CSV in UTF-8 with CR LF. The separator is ";" where the decimal mark is
// the comma, so that numbers need no quotes, and "," otherwise; a field
// holding the separator, a quote or a line break is quoted, its quotes
// doubled.
export function ageTableAsCsv(expression, rows, marks) {
  const separator = marks.decimal === ',' ? ';' : ',';
  const field = text => /[\r\n"]/.test(text) || text.includes(separator) ? `"${text.replace(/"/g, '""')}"` : text;
  const lines = [[AgeVariable, expression], ...rows.map(row => [String(row.age), row.text])];
  return new TextEncoder().encode(lines.map(([age, text]) => `${field(age)}${separator}${field(text)}\r\n`).join(''));
}
