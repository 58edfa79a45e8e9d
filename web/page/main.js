// The calculator's window in the page: the controls, the menus and the road
// of one calculation, from the boxes to the core and back.

import { Core, DefaultBasis } from './core.js';
import { regionalMarks } from './marks.js';
import { beep } from './beep.js';
import { showMessage, closeMessage, afterMessage } from './message.js';
import { showHelpPage } from './helppages.js';
import { closeToolWindows } from './toolwindow.js';
import { setUpMenuBar } from './menus.js';
import { keepOnOneLine } from './oneline.js';
import { appendRecords, allRecords, LogWriteFailure } from './storage.js';
import { encodeLog, LogFileName } from './logfile.js';
import { History, historyEntry, attachRecall } from './history.js';
import { showHistoryWindow } from './historywindow.js';
import { showAgeTableWindow } from './agetablewindow.js';
import { showBasisWindow } from './basiswindow.js';
import { TableList } from './basistables.js';
import { canAppendToFile, chooseLogFile } from './logappend.js';

const ConstantRows = 5;
const RoundMode = Object.freeze({ Full: 0, ThreeDecimals: 1 });

const byId = id => document.getElementById(id);
const window_ = byId('frmdalvino');
const panel = byId('panel');
const expressionBox = byId('ExprText');
const resultBox = byId('txtResult');
const basisLine = byId('lblBasis');
const windowTitle = byId('window-title');
const Title = 'ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ';
const nameBoxes = [];
const valueBoxes = [];

const state = {
  roundMode: RoundMode.Full,
  logging: false,
  // The file the log is appended to besides the page's storage, or null.
  logFile: null,
  // Every page starts on the default basis, as the desktop does.
  basis: DefaultBasis,
  // The name of the loaded table the basis rests on; null for the built-in.
  basisTable: null,
};

buildConstantsRows();
clearBoxes();
keepOnOneLine(document.body);
const history = new History();
const recall = attachRecall(expressionBox, history);
window_.setAttribute('aria-busy', 'true');
const menuBar = setUpMenuBar(document.querySelector('.menu-bar'), {
  odigies: () => showHelpPage('odigies', window_),
  ranta: () => showHelpPage('ranta', window_),
  genika: () => showHelpPage('genika', window_),
  ergaleia: () => showHelpPage('ergaleia', window_),
  tria: () => setRoundMode(RoundMode.ThreeDecimals),
  anotou3: () => setRoundMode(RoundMode.Full),
  mnanoigma: () => setLogging(true),
  mnkleisimo: () => setLogging(false),
  apothikefsi: saveLog,
  prosthiki: appendLogToFile,
  istoriko: showHistory,
  pinakas: showAgeTable,
  vasi: showBasis,
  telos: endSession,
});
document.addEventListener('keydown', event => {
  // Nothing runs while the message of a failure is open, as on the desktop.
  if (!event.ctrlKey || event.altKey || event.shiftKey || document.querySelector('dialog:modal'))
    return;
  const key = event.key.toLowerCase();
  if (key === 'h') {
    event.preventDefault();
    showHistory();
  } else if (key === 'b') {
    event.preventDefault();
    showBasis();
  }
});
byId('prosthiki').hidden = !canAppendToFile();
expressionBox.focus();

const corePromise = Core.load();
const tablesPromise = corePromise.then(core => new TableList(core));
corePromise.then(() => {
  window_.removeAttribute('aria-busy');
  performance.mark('dalvino-ready');
});

if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('service-worker.js').catch(() => undefined);

// Enter in any box submits the form, as Enter presses the default button on
// the desktop.
panel.addEventListener('submit', event => {
  event.preventDefault();
  calculate();
});
// A read-only box does not submit its form on Enter in every browser.
resultBox.addEventListener('keydown', event => {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    calculate();
  }
});

function buildConstantsRows() {
  const frame = byId('Frame1');
  for (let row = 0; row < ConstantRows; ++row) {
    const name = document.createElement('input');
    const value = document.createElement('input');
    for (const [box, id, label] of [[name, `NameText_${row}`, 'ΟΝΟΜΑΣΙΑ'], [value, `ValueText_${row}`, 'ΤΙΜΗ']]) {
      box.type = 'text';
      box.id = id;
      // As long as the desktop's boxes take.
      box.maxLength = 32767;
      box.spellcheck = false;
      box.autocapitalize = 'off';
      box.setAttribute('enterkeyhint', 'go');
      box.setAttribute('aria-label', `${label} ${row + 1}`);
    }
    frame.append(name, value);
    nameBoxes.push(name);
    valueBoxes.push(value);
  }
}

function request() {
  return {
    expression: expressionBox.value,
    names: nameBoxes.map(box => box.value),
    values: valueBoxes.map(box => box.value),
  };
}

async function calculate() {
  const core = await corePromise;
  const currentRequest = request();
  const outcome = core.calculate(currentRequest, {
    basis: state.basis,
    roundMode: state.roundMode,
    marks: regionalMarks(),
    logging: state.logging,
  });
  showResult(outcome.resultText);
  recall.restart();
  history.add(historyEntry(currentRequest, outcome, basisText(core)));
  if (outcome.failed)
    reportFailure(outcome.errorDescription);
  const logFile = state.logFile;
  try {
    await appendRecords(outcome.records);
  } catch {
    if (!outcome.failed)
      reportFailure(LogWriteFailure);
  }
  if (logFile && outcome.records.length) {
    try {
      await logFile.append(outcome.records);
    } catch {
      // The desktop stops logging when its file cannot be written; the
      // message waits for any message of the calculation to be read.
      if (state.logFile === logFile)
        setLogging(false);
      afterMessage(() => reportFailure(logFile.failure));
    }
  }
}

// "3 %, PM 60/64" on a basis other than the default, else ''.
function basisText(core) {
  return core.describeBasis(state.basis, regionalMarks()).text;
}

function setBasis(core, basis) {
  if (basis !== state.basis)
    core.dropBasis(state.basis);
  state.basis = basis;
  const text = basisText(core);
  basisLine.textContent = text ? `ΒΑΣΗ: ${text}` : '';
  basisLine.title = basisLine.textContent;
  basisLine.hidden = !text;
  windowTitle.textContent = text ? `${Title} — ΒΑΣΗ: ${text}` : Title;
  document.title = windowTitle.textContent;
}

async function showBasis() {
  const core = await corePromise;
  const tables = await tablesPromise;
  const marks = regionalMarks();
  const defaults = core.describeBasis(DefaultBasis, marks);
  await showBasisWindow({
    current: { percent: core.describeBasis(state.basis, marks).percent, tableName: state.basisTable },
    defaults,
    tables,
    choose: (rateText, table) => {
      const made = core.makeBasis(rateText, table, marks);
      if (made.refusal === undefined) {
        state.basisTable = table?.name ?? null;
        setBasis(core, made.basis);
      }
      return made;
    },
    reportFailure,
  });
}

function reportFailure(description) {
  beep();
  showMessage(description);
}

function showResult(text) {
  resultBox.value = text;
  // A long result is read from its first digit.
  resultBox.setSelectionRange(0, 0);
  resultBox.scrollLeft = 0;
}

function setRoundMode(mode) {
  state.roundMode = mode;
  byId('tria').setAttribute('aria-checked', String(mode === RoundMode.ThreeDecimals));
  byId('anotou3').setAttribute('aria-checked', String(mode === RoundMode.Full));
}

// Logging off forgets the chosen file too: the next append asks again.
function setLogging(on, logFile = on ? state.logFile : null) {
  state.logging = on;
  state.logFile = logFile;
  byId('mnanoigma').setAttribute('aria-checked', String(on));
  byId('mnkleisimo').setAttribute('aria-checked', String(!on));
  byId('prosthiki').setAttribute('aria-checked', String(logFile !== null));
}

// Logging on, each calculation's records appended to the file the user
// picks as well as kept in the page.
async function appendLogToFile() {
  let logFile;
  try {
    logFile = await chooseLogFile();
  } catch {
    reportFailure(`Αδυναμία ανοίγματος του αρχείου ${LogFileName}`);
    return;
  }
  if (logFile)
    setLogging(true, logFile);
}

async function saveLog() {
  saveFile(LogFileName, encodeLog(await allRecords()), 'text/plain;charset=windows-1253');
}

// A page writes a file by offering it for download.
function saveFile(name, bytes, type) {
  const link = byId('save-link');
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  link.href = url;
  link.download = name;
  link.click();
  // Some browsers read the file only after the click has returned.
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function showHistory() {
  showHistoryWindow(history, window_, async (expression, entryBasis) => {
    expressionBox.value = expression;
    expressionBox.focus();
    // An entry of another basis says so, so that its value is not read
    // against the basis in force.
    const core = await corePromise;
    const now = basisText(core);
    if (entryBasis !== now) {
      const defaultText = core.describeBasis(DefaultBasis, regionalMarks()).namedText;
      showMessage(`Ο υπολογισμός αυτός έγινε με βάση ${entryBasis || defaultText}· τώρα ισχύει η βάση ${now || defaultText}.`);
    }
  });
}

async function showAgeTable() {
  const core = await corePromise;
  showAgeTableWindow(expressionBox.value, window_, {
    settings: () => {
      const { firstAge, omega } = core.describeBasis(state.basis, regionalMarks());
      return {
        request: request(), roundMode: state.roundMode, marks: regionalMarks(),
        basis: state.basis, ages: { from: firstAge, to: omega },
      };
    },
    tabulate: (tableRequest, range, options) => core.tabulate(tableRequest, range, options),
    reportFailure,
    save: saveFile,
  });
}

function clearBoxes() {
  expressionBox.value = '';
  resultBox.value = '';
  nameBoxes.forEach((box, row) => { box.value = row === 0 ? ' ' : ''; });
  valueBoxes.forEach(box => { box.value = ''; });
}

// A page cannot end the browser: the end closes every open window of the
// page, stops the log and leaves the calculator as a fresh start has it.
function endSession() {
  menuBar.closeAll();
  closeMessage();
  closeToolWindows();
  setLogging(false);
  setRoundMode(RoundMode.Full);
  corePromise.then(core => {
    state.basisTable = null;
    setBasis(core, DefaultBasis);
  });
  clearBoxes();
  expressionBox.focus();
}
