// ΠΙΝΑΚΑΣ ΤΙΜΩΝ: the expression box's text as an expression in x, worked out
// by the core for every age from ΑΠΟ to ΕΩΣ in steps of ΒΗΜΑ, with the main
// window's constants and rounding; the table, its graph, the copy for a
// spreadsheet and the CSV file, as on the desktop.

import { openToolWindow } from './toolwindow.js';
import { drawAgeChart } from './agechart.js';
import { ageTableAsTsv, ageTableAsCsv, AgeVariable } from './agetabletext.js';

const RowNote = 'Η σταθερά x του κύριου παραθύρου δεν ισχύει εδώ: το x παίρνει τις ηλικίες του πίνακα.';
const Ages = [
  { id: 'fromAge', caption: 'ΑΠΟ x =', start: 0, lowest: -32768 },
  { id: 'toAge', caption: 'ΕΩΣ x =', start: 106, lowest: -32768 },
  { id: 'step', caption: 'ΒΗΜΑ', start: 1, lowest: 1 },
];

// settings() gives { request, roundMode, marks, basis, ages: { from, to } }
// from the main window as it stands, ages being those of the basis's table
// that have lives; tabulate(request, range, options) is the core's;
// reportFailure beeps and shows the message.
export function showAgeTableWindow(expression, beside, { settings, tabulate, reportFailure, save }) {
  const { dialog, body, created } = openToolWindow('frmpinakas', 'ΠΙΝΑΚΑΣ ΤΙΜΩΝ', beside);
  if (created)
    build(dialog, body, { settings, tabulate, reportFailure, save });
  dialog.querySelector('#expression').value = expression;
  // On another basis the table starts at its table's first age and ω.
  const { basis, ages } = settings();
  if (dialog.agesOf !== basis) {
    dialog.agesOf = basis;
    dialog.querySelector('#fromAge').value = String(ages.from);
    dialog.querySelector('#toAge').value = String(ages.to);
  }
  dialog.calculate();
  return dialog;
}

function labelled(caption, control) {
  const label = document.createElement('label');
  const text = document.createElement('span');
  text.textContent = caption;
  label.append(text, control);
  return label;
}

function button(id, caption) {
  const control = document.createElement('button');
  control.type = 'button';
  control.id = id;
  control.textContent = caption;
  return control;
}

function build(dialog, body, { settings, tabulate, reportFailure, save }) {
  const form = document.createElement('form');
  form.className = 'age-form';
  const expressionBox = document.createElement('input');
  expressionBox.id = 'expression';
  expressionBox.type = 'text';
  expressionBox.spellcheck = false;
  expressionBox.className = 'mono';
  form.append(labelled('ΠΑΡΑΣΤΑΣΗ ΣΕ x', expressionBox));
  const ageBoxes = {};
  const agesRow = document.createElement('div');
  agesRow.className = 'ages';
  for (const { id, caption, start, lowest } of Ages) {
    const box = document.createElement('input');
    Object.assign(box, { id, type: 'number', step: 1, min: lowest, max: 32767, value: start, required: true });
    box.inputMode = 'numeric';
    ageBoxes[id] = box;
    agesRow.append(labelled(caption, box));
  }
  const calculateButton = button('calculate', 'ΥΠΟΛΟΓΙΣΜΟΣ');
  calculateButton.type = 'submit';
  agesRow.append(calculateButton);
  form.append(agesRow);

  const note = document.createElement('p');
  note.id = 'rowNote';
  note.className = 'note';
  note.textContent = RowNote;
  note.hidden = true;

  const table = document.createElement('table');
  table.id = 'table';
  const head = table.createTHead().insertRow();
  for (const caption of [AgeVariable, 'ΤΙΜΗ']) {
    const cell = document.createElement('th');
    cell.textContent = caption;
    head.append(cell);
  }
  const rowsBody = table.createTBody();
  const scroller = document.createElement('div');
  scroller.className = 'table-scroller';
  scroller.append(table);
  const chart = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  chart.id = 'chart';
  chart.setAttribute('role', 'img');
  const split = document.createElement('div');
  split.className = 'age-split';
  split.append(scroller, chart);

  const copyButton = button('copy', 'ΑΝΤΙΓΡΑΦΗ');
  const saveButton = button('save', 'ΑΠΟΘΗΚΕΥΣΗ…');
  copyButton.disabled = saveButton.disabled = true;
  const buttons = document.createElement('div');
  buttons.className = 'tool-buttons';
  buttons.append(copyButton, saveButton);
  body.append(form, note, split, buttons);
  dialog.classList.add('age-table');

  let shown = { expression: '', rows: [], marks: { decimal: '.', grouping: ',' } };

  dialog.calculate = () => {
    const { request, roundMode, marks, basis } = settings();
    note.hidden = !request.names.some((name, row) =>
      name.replace(/^ +| +$/g, '').toLowerCase() === AgeVariable && request.values[row].replace(/^ +| +$/g, '') !== '');
    const range = Object.fromEntries(Object.entries({ from: 'fromAge', to: 'toAge', step: 'step' })
      .map(([key, id]) => [key, Number(ageBoxes[id].value)]));
    const expression = expressionBox.value;
    const answer = tabulate({ ...request, expression }, range, { basis, roundMode, marks });
    if (answer.problem !== undefined) {
      reportFailure(answer.problem);
      return;
    }
    shown = { expression, rows: answer.rows, marks };
    const lines = answer.rows.map(row => {
      const line = rowsBody.insertRow();
      line.insertCell().textContent = String(row.age);
      const value = line.insertCell();
      value.textContent = row.text;
      if (row.failed) {
        line.classList.add('failed');
        value.title = row.text;
      }
      return line;
    });
    rowsBody.replaceChildren(...lines);
    drawAgeChart(chart, expression, answer.rows, marks);
    chart.setAttribute('aria-label', `${expression}, x = ${range.from}…${range.to}`);
    copyButton.disabled = saveButton.disabled = answer.rows.length === 0;
  };

  // The age boxes take whole numbers within their range; the form says
  // which one is out before anything is worked out.
  form.addEventListener('submit', event => {
    event.preventDefault();
    if (form.reportValidity())
      dialog.calculate();
  });

  const tsv = () => ageTableAsTsv(shown.expression, shown.rows);
  copyButton.addEventListener('click', () => navigator.clipboard?.writeText(tsv()).catch(() => undefined));
  // Ctrl+C with nothing selected copies the whole table, as on the desktop.
  dialog.addEventListener('copy', event => {
    if (!shown.rows.length || String(document.getSelection()).length > 0 || event.target.matches?.('input'))
      return;
    event.clipboardData.setData('text/plain', tsv());
    event.preventDefault();
  });
  saveButton.addEventListener('click', () =>
    save('pinakas.csv', ageTableAsCsv(shown.expression, shown.rows, shown.marks), 'text/csv;charset=utf-8'));
}
