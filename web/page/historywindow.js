// ΙΣΤΟΡΙΚΟ: the calculations, newest at the top, each with its constants and
// its result or the reason it failed (and its basis, when not the default,
// beside it). Enter or a double click on a line puts its expression back
// into the expression box; ΚΑΘΑΡΙΣΜΟΣ forgets them all.

import { openToolWindow } from './toolwindow.js';

export function showHistoryWindow(history, beside, chooseExpression) {
  const { dialog, body, created } = openToolWindow('frmistoriko', 'ΙΣΤΟΡΙΚΟ', beside);
  if (!created)
    return dialog;

  const table = document.createElement('table');
  table.className = 'entries';
  const head = table.createTHead().insertRow();
  for (const caption of ['ΠΑΡΑΣΤΑΣΗ', 'ΣΤΑΘΕΡΕΣ', 'ΑΠΟΤΕΛΕΣΜΑ']) {
    const cell = document.createElement('th');
    cell.textContent = caption;
    head.append(cell);
  }
  const rows = table.createTBody();
  const scroller = document.createElement('div');
  scroller.className = 'table-scroller';
  scroller.append(table);

  const clear = document.createElement('button');
  clear.type = 'button';
  clear.id = 'clear';
  clear.textContent = 'ΚΑΘΑΡΙΣΜΟΣ';
  clear.addEventListener('click', () => history.clear());
  const buttons = document.createElement('div');
  buttons.className = 'tool-buttons';
  buttons.append(clear);
  body.append(scroller, buttons);

  const choose = row => {
    if (row?.dataset.expression !== undefined)
      chooseExpression(row.dataset.expression, row.dataset.basis);
  };
  rows.addEventListener('dblclick', event => choose(event.target.closest('tr')));
  rows.addEventListener('keydown', event => {
    const row = event.target.closest('tr');
    if (event.key === 'Enter') {
      choose(row);
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      (event.key === 'ArrowDown' ? row?.nextElementSibling : row?.previousElementSibling)?.focus();
    } else {
      return;
    }
    event.preventDefault();
  });

  const fill = () => {
    const lines = [...history.entries].reverse().map(entry => {
      const line = document.createElement('tr');
      line.tabIndex = -1;
      line.dataset.expression = entry.expression;
      line.dataset.basis = entry.basis ?? '';
      const outcome = entry.failure || entry.result;
      for (const text of [entry.expression, entry.constants.map(([n, v]) => `${n}=${v}`).join('  '), outcome]) {
        const cell = line.insertCell();
        cell.textContent = text;
        cell.title = text;
      }
      if (entry.basis)
        line.cells[2].title = `${outcome}\nΒΑΣΗ: ${entry.basis}`;
      if (entry.failure)
        line.classList.add('failed');
      return line;
    });
    rows.replaceChildren(...lines);
    if (lines.length)
      lines[0].tabIndex = 0;
    clear.disabled = lines.length === 0;
  };
  history.onChange(() => { if (dialog.isConnected) fill(); });
  fill();
  return dialog;
}
