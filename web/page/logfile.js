// The bytes of katagrafi.txt as the desktop writes them: one line per
// record, "label","text" and CR LF, in Windows-1253. A line break inside a
// text is written as a space, so that a record is always one line, and a
// quote inside a text is written twice, so that a reader finds where the
// text ends.

import { encodeWindows1253 } from './windows1253.js';

export const LogFileName = 'katagrafi.txt';

function field(text) {
  return '"' + text.replace(/[\r\n]/g, ' ').replace(/"/g, '""') + '"';
}

export function encodeRecord({ label, text }) {
  return encodeWindows1253(`${field(label)},${field(text)}\r\n`);
}

export function encodeLog(records) {
  return Uint8Array.from(records.flatMap(encodeRecord));
}
