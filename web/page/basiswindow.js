// ΤΕΧΝΙΚΗ ΒΑΣΗ: the life table (the built-in PM 60/64 or one loaded from a
// file) and the rate, typed as a percentage in the regional marks. ΕΝΤΑΞΕΙ
// makes the basis of the next calculations, or says why the rate is refused
// and stays open; ΑΡΧΙΚΗ ΒΑΣΗ puts back the default in the boxes.

const Builtin = '';

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

// current: { tableName (null for the built-in), percent } of the basis in force;
// defaults: { tableName, percent } of the default basis; tables: a
// TableList; choose(rateText, table) gives { refusal } or makes the basis
// and gives {}; reportFailure beeps and shows the message.
export async function showBasisWindow({ current, defaults, tables, choose, reportFailure }) {
  await tables.load();
  const dialog = element('dialog', { id: 'frmvasi', className: 'basis-window' });
  dialog.setAttribute('aria-labelledby', 'frmvasi-caption');
  const form = element('form', { method: 'dialog' });
  const title = element('h2', { id: 'frmvasi-caption', className: 'title-bar', textContent: 'ΤΕΧΝΙΚΗ ΒΑΣΗ' });

  const tableChoice = element('select', { id: 'tableChoice' });
  const fileInput = element('input', { id: 'tableFile', type: 'file', accept: '.csv,.txt,text/plain,text/csv', hidden: true });
  const loadButton = element('button', { id: 'loadTable', type: 'button', textContent: 'ΑΠΟ ΑΡΧΕΙΟ…' });
  const rateBox = element('input', { id: 'rateBox', type: 'text', value: current.percent, spellcheck: false });
  rateBox.autocapitalize = 'off';
  const note = element('p', { id: 'basisNote', className: 'note', hidden: true });

  const row = (caption, id, ...controls) => {
    const label = element('label', { className: 'basis-caption', textContent: caption, htmlFor: id });
    const cell = element('div', { className: 'basis-row' });
    cell.append(...controls);
    return [label, cell];
  };
  const grid = element('div', { className: 'basis-form' });
  grid.append(...row('ΠΙΝΑΚΑΣ ΕΠΙΒΙΩΣΗΣ', 'tableChoice', tableChoice, loadButton, fileInput),
              ...row('ΕΠΙΤΟΚΙΟ (%)', 'rateBox', rateBox));

  const ok = element('button', { id: 'applyBasis', type: 'submit', textContent: 'ΕΝΤΑΞΕΙ' });
  const cancel = element('button', { id: 'cancelBasis', type: 'button', textContent: 'ΑΚΥΡΟ' });
  const reset = element('button', { id: 'defaultBasis', type: 'button', textContent: 'ΑΡΧΙΚΗ ΒΑΣΗ' });
  const buttons = element('div', { className: 'message-buttons' });
  buttons.append(ok, cancel, reset);
  form.append(title, grid, note, buttons);
  dialog.append(form);

  const fill = chosen => {
    // The built-in table first: it is not one of the kept.
    const options = [element('option', { value: Builtin, textContent: defaults.tableName })];
    for (const { name } of tables.tables)
      options.push(element('option', { value: name, textContent: name }));
    tableChoice.replaceChildren(...options);
    tableChoice.value = tables.find(chosen) ? chosen : Builtin;
  };
  fill(current.tableName ?? Builtin);

  loadButton.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files?.[0];
    fileInput.value = '';
    if (!file)
      return;
    const added = await tables.addFile(file);
    if (added.refusal) {
      reportFailure(added.refusal);
      return;
    }
    fill(added.name);
    note.textContent = added.saveProblem ?? '';
    note.hidden = !added.saveProblem;
  });
  reset.addEventListener('click', () => {
    tableChoice.value = Builtin;
    rateBox.value = defaults.percent;
  });
  cancel.addEventListener('click', () => dialog.close());
  form.addEventListener('submit', event => {
    event.preventDefault();
    const table = tableChoice.value === Builtin ? null : tables.find(tableChoice.value);
    const { refusal } = choose(rateBox.value, table);
    if (refusal) {
      // Focus goes back to the rate when the message is closed.
      rateBox.focus();
      rateBox.select();
      reportFailure(refusal);
      return;
    }
    dialog.close();
  });
  dialog.addEventListener('close', () => dialog.remove());
  document.body.append(dialog);
  dialog.showModal();
  tableChoice.focus();
  return dialog;
}
