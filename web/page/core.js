// The calculator's core, compiled to WebAssembly: this file only carries
// texts into the module's memory and the answers out again.

import loadDalvino from './dalvino.js';

const ExpressionSlot = 0;
const FirstNameSlot = 1;
const FirstValueSlot = 6;

const Answer = Object.freeze({
  Result: 0,
  Failure: 1,
  RecordLabel: 2,
  RecordText: 3,
  RowText: 4,
  RangeProblem: 5,
});

export class Core {
  static async load() {
    return new Core(await loadDalvino());
  }

  constructor(module) {
    this.module = module;
  }

  // request: { expression, names: [5], values: [5] }; options: { roundMode,
  // marks: { decimal, grouping }, logging }. Gives { failed, resultText,
  // errorDescription, records: [{ label, text }] }.
  calculate(request, { roundMode, marks, logging }) {
    this.#fill(request);
    const m = this.module;
    const failed = m._dalvino_calculate(roundMode, code(marks.decimal), code(marks.grouping), logging ? 1 : 0) === 1;
    const records = [];
    const count = m._dalvino_record_count();
    for (let i = 0; i < count; ++i)
      records.push({ label: this.#select(Answer.RecordLabel, i), text: this.#select(Answer.RecordText, i) });
    return {
      failed,
      resultText: this.#select(Answer.Result, 0),
      errorDescription: this.#select(Answer.Failure, 0),
      records,
    };
  }

  // The request's expression over the ages of range { from, to, step }.
  // Gives { problem } when the range cannot be tabulated, else { rows:
  // [{ age, failed, value, text }] } where text is the value as shown or
  // the reason there is none.
  tabulate(request, range, { roundMode, marks }) {
    this.#fill(request);
    const m = this.module;
    const count = m._dalvino_tabulate(roundMode, code(marks.decimal), code(marks.grouping),
                                      range.from, range.to, range.step);
    if (count < 0)
      return { problem: this.#select(Answer.RangeProblem, 0) };
    const rows = new Array(count);
    for (let i = 0; i < count; ++i) {
      rows[i] = {
        age: m._dalvino_row_age(i),
        failed: m._dalvino_row_failed(i) === 1,
        value: m._dalvino_row_value(i),
        text: this.#select(Answer.RowText, i),
      };
    }
    return { rows };
  }

  #fill(request) {
    this.#put(ExpressionSlot, request.expression);
    for (let row = 0; row < 5; ++row) {
      this.#put(FirstNameSlot + row, request.names[row] ?? '');
      this.#put(FirstValueSlot + row, request.values[row] ?? '');
    }
  }

  #put(slot, text) {
    const m = this.module;
    const address = m._dalvino_slot(slot, text.length);
    // The view is taken after the call: the memory may have grown.
    const units = new Uint16Array(m.HEAPU16.buffer, address, text.length);
    for (let i = 0; i < text.length; ++i)
      units[i] = text.charCodeAt(i);
  }

  #select(kind, index) {
    const m = this.module;
    const length = m._dalvino_select(kind, index);
    if (length <= 0)
      return '';
    const units = new Uint16Array(m.HEAPU16.buffer, m._dalvino_answer(), length);
    return utf16.decode(units);
  }
}

// Lone surrogates pass through unchanged, as the desktop keeps them.
const utf16 = {
  decode(units) {
    let text = '';
    const chunk = 8192;
    for (let i = 0; i < units.length; i += chunk)
      text += String.fromCharCode.apply(null, units.subarray(i, i + chunk));
    return text;
  },
};

function code(mark) {
  return mark.charCodeAt(0);
}
