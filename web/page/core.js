// The calculator's core, compiled to WebAssembly: this file only carries
// texts into the module's memory and the answers out again.

import loadDalvino from './dalvino.js';

const ExpressionSlot = 0;
const FirstNameSlot = 1;
const FirstValueSlot = 6;
const TableNameSlot = 11;
const RateSlot = 12;

// The basis every page starts on, which the module always holds.
export const DefaultBasis = 0;

const Answer = Object.freeze({
  Result: 0,
  Failure: 1,
  RecordLabel: 2,
  RecordText: 3,
  RowText: 4,
  RangeProblem: 5,
  Refusal: 6,
});

const BasisPart = Object.freeze({ Text: 0, Percent: 1, TableName: 2, NamedText: 3 });

export class Core {
  static async load() {
    return new Core(await loadDalvino());
  }

  constructor(module) {
    this.module = module;
  }

  // request: { expression, names: [5], values: [5] }; options: { basis,
  // roundMode, marks: { decimal, grouping }, logging }, basis being a number
  // that makeBasis gave. Gives { failed, resultText, errorDescription,
  // records: [{ label, text }] }.
  calculate(request, { basis = DefaultBasis, roundMode, marks, logging }) {
    this.#fill(request);
    const m = this.module;
    const failed = m._dalvino_calculate(basis, roundMode, code(marks.decimal), code(marks.grouping),
                                        logging ? 1 : 0) === 1;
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
  tabulate(request, range, { basis = DefaultBasis, roundMode, marks }) {
    this.#fill(request);
    const m = this.module;
    const count = m._dalvino_tabulate(basis, roundMode, code(marks.decimal), code(marks.grouping),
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

  // Whether the bytes of a table file make a table, by the desktop's rules:
  // { refusal } naming the table and the line when they do not, {} when
  // they do.
  readTable(name, bytes) {
    this.#putTable(name, bytes);
    return this.module._dalvino_read_table() === 0 ? {} : { refusal: this.#select(Answer.Refusal, 0) };
  }

  // The basis of the rate as typed in marks and the table file { name,
  // bytes } (null: the built-in table). Gives { basis } (DefaultBasis when
  // it is the default) or { refusal }.
  makeBasis(rateText, table, marks) {
    if (table)
      this.#putTable(table.name, table.bytes);
    this.#put(RateSlot, rateText);
    const basis = this.module._dalvino_make_basis(table ? 1 : 0, code(marks.decimal), code(marks.grouping));
    return basis < 0 ? { refusal: this.#select(Answer.Refusal, 0) } : { basis };
  }

  dropBasis(basis) {
    if (basis !== DefaultBasis)
      this.module._dalvino_drop_basis(basis);
  }

  // { text: "3 %, PM 60/64" or '' for the default, namedText: the same
  // even for the default, percent: "3", tableName, firstAge, omega }.
  describeBasis(basis, marks) {
    const m = this.module;
    const part = what => {
      const length = m._dalvino_describe_basis(basis, what, code(marks.decimal), code(marks.grouping));
      return length <= 0 ? '' : utf16.decode(new Uint16Array(m.HEAPU16.buffer, m._dalvino_answer(), length));
    };
    return {
      text: part(BasisPart.Text),
      namedText: part(BasisPart.NamedText),
      percent: part(BasisPart.Percent),
      tableName: part(BasisPart.TableName),
      firstAge: m._dalvino_basis_first_age(basis),
      omega: m._dalvino_basis_omega(basis),
    };
  }

  #putTable(name, bytes) {
    this.#put(TableNameSlot, name);
    const m = this.module;
    const address = m._dalvino_file_bytes(bytes.length);
    new Uint8Array(m.HEAPU8.buffer, address, bytes.length).set(bytes);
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
