// ΤΕΧΝΙΚΗ ΒΑΣΗ in the page: the rate and the tables loaded from files give
// the desktop's values, tables over the ages and refusals; the basis in
// force is named only when it is not the default; the loaded tables outlast
// a reload while the page starts on the default basis; the log and the
// history carry the basis as the desktop's do.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  serveSite, launchBrowser, openPage, fillRequest, calculate, resultText, messageText, closeMessage,
  chooseMenuItem, desktopAnswer, desktopTable, desktopBasisRefusal, desktopLogBytes, savedLog, sourceDir,
} from './support/harness.js';

const CopyOfBuiltin = path.join(sourceDir, 'tests/actuarial/pm6064-copy.csv');

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dalvino-tables-'));
// A table of a few ages from 60, in l_x, and one of q_x from 50 with the
// point as its decimal mark.
const shortTable = path.join(dir, 'mikros.csv');
const shortRates = path.join(dir, 'qx.txt');

let site;
let browser;
before(async () => {
  fs.writeFileSync(shortTable, 'ηλικία;lx\n60;10000\n61;9850,5\n62;9690\n63;9301\n64;8712,25\n');
  fs.writeFileSync(shortRates, 'age,qx\n50,0.01\n51,0.02\n52,0.125\n53,0.5\n54,1\n');
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.stop();
  fs.rmSync(dir, { recursive: true, force: true });
});

const basisLine = page => page.$eval('#lblBasis', line => line.hidden ? null : line.textContent);
const windowTitle = page => page.$eval('#window-title', title => title.textContent);

async function openBasisWindow(page) {
  await chooseMenuItem(page, 'mnkatagrafi', 'vasi');
  await page.waitForSelector('#frmvasi[open]');
}

// Loads the file in the open window: gives the message of a refusal, or
// null when the table was loaded and chosen.
async function loadTableFile(page, file) {
  const input = await page.$('#tableFile');
  const before = await page.$$eval('#tableChoice option', options => options.length);
  await input.uploadFile(file);
  await page.waitForFunction(count => document.getElementById('message').open
    || document.querySelectorAll('#tableChoice option').length !== count
    || document.getElementById('tableChoice').selectedIndex > 0, {}, before);
  const message = await messageText(page);
  if (message !== null)
    await closeMessage(page);
  return message;
}

// Chooses the basis as a user does: the file's table (or the table named,
// or the built-in one) and the rate typed. Gives the message of a refusal,
// or null when the window closed on the new basis.
async function chooseBasis(page, { rate, file, table }) {
  await openBasisWindow(page);
  if (file) {
    const refusal = await loadTableFile(page, file);
    if (refusal !== null)
      return refusal;
  }
  if (table !== undefined)
    await page.select('#tableChoice', table);
  await page.$eval('#rateBox', (box, text) => { box.value = text; }, rate);
  await page.click('#applyBasis');
  await page.waitForFunction(() => !document.getElementById('frmvasi') || document.getElementById('message').open);
  const message = await messageText(page);
  if (message !== null) {
    await closeMessage(page);
    await page.click('#cancelBasis');
  }
  return message;
}

async function pageAnswer(page, expression) {
  await fillRequest(page, { expression });
  await calculate(page);
  const message = await messageText(page);
  if (message !== null) {
    await closeMessage(page);
    return { failure: message };
  }
  return { value: await resultText(page) };
}

const tableName = file => path.basename(file).replace(/\.[^.]*$/, '');

// Each basis under each language's marks, against the desktop's command
// line for the same rate (as typed) and table file.
const Bases = [
  { language: 'el', marks: 'greek', rate: '3', line: 'ΒΑΣΗ: 3 %, PM 60/64' },
  { language: 'en-US', marks: 'english', rate: '3', line: 'ΒΑΣΗ: 3 %, PM 60/64' },
  { language: 'el', marks: 'greek', rate: '-0,5', file: CopyOfBuiltin, line: 'ΒΑΣΗ: -0,5 %, pm6064-copy' },
  { language: 'en-US', marks: 'english', rate: '4.25', file: CopyOfBuiltin, line: 'ΒΑΣΗ: 4.25 %, pm6064-copy' },
  { language: 'el', marks: 'greek', rate: '6', file: shortTable, line: 'ΒΑΣΗ: 6 %, mikros' },
  { language: 'en-US', marks: 'english', rate: '0', file: shortRates, line: 'ΒΑΣΗ: 0 %, qx' },
];
const Expressions = ['a(30)', 'Ax(40)+a(60:3)', 'D(61)/D(60)', '1000*q(52)', 'l(63)', 'a(70)', 'a(62:0)'];

for (const { language, marks, rate, file, line } of Bases) {
  test(`at ${rate} % on ${file ? tableName(file) : 'PM 60/64'} (${marks}): the desktop's values, its ages and its line`, async () => {
    const page = await openPage(browser, site.url, { language });
    assert.equal(await chooseBasis(page, { rate, file: file }), null);
    assert.equal(await basisLine(page), line);
    assert.equal(await windowTitle(page), `ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ — ${line}`);
    const basis = { rate, lifeTable: file };
    for (const expression of Expressions)
      assert.deepEqual(await pageAnswer(page, expression), desktopAnswer({ expression, marks, basis }), expression);

    // ΠΙΝΑΚΑΣ ΤΙΜΩΝ starts at the table's first age and ω.
    await fillRequest(page, { expression: 'a(x)' });
    await chooseMenuItem(page, 'mnkatagrafi', 'pinakas');
    await page.waitForSelector('#frmpinakas #table tbody tr');
    const shown = await page.$$eval('#frmpinakas #table tbody tr', rows => rows.map(row => ({
      age: Number(row.cells[0].textContent), text: row.cells[1].textContent, failed: row.classList.contains('failed'),
    })));
    const { rows } = desktopTable({ expression: 'a(x)', from: shown[0].age, to: shown.at(-1).age, marks, basis });
    assert.deepEqual(shown, rows);
    // The ages of the file with lives: a last line of none is the age after ω.
    const ages = fs.readFileSync(file ?? CopyOfBuiltin, 'utf8').split('\n').slice(1)
      .map(text => text.split(text.includes(';') ? ';' : ','))
      .filter(([, lives]) => lives !== undefined && Number(lives.replace(',', '.')) !== 0)
      .map(([age]) => Number(age));
    assert.deepEqual([shown[0].age, shown.at(-1).age], [ages[0], ages.at(-1)]);
    await page.close();
  });
}

test('on the default basis nothing names it, whichever way it is chosen', async () => {
  const page = await openPage(browser, site.url, { language: 'el' });
  assert.equal(await basisLine(page), null);
  assert.equal(await windowTitle(page), 'ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ');
  // The default rate typed, on the built-in table, is the default basis.
  assert.equal(await chooseBasis(page, { rate: '4,25' }), null);
  assert.equal(await basisLine(page), null);
  assert.equal(await chooseBasis(page, { rate: '3' }), null);
  assert.notEqual(await basisLine(page), null);
  // ΑΡΧΙΚΗ ΒΑΣΗ puts back the table and the rate.
  await openBasisWindow(page);
  await page.click('#defaultBasis');
  assert.equal(await page.$eval('#rateBox', box => box.value), '4,25');
  await page.click('#applyBasis');
  await page.waitForFunction(() => !document.getElementById('frmvasi'));
  assert.equal(await basisLine(page), null);
  assert.equal(await windowTitle(page), 'ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ');
  assert.deepEqual(await pageAnswer(page, 'a(30)'), desktopAnswer({ expression: 'a(30)', marks: 'greek' }));
  await page.close();
});

// A refusal leaves the basis in force as it was.
const Refusals = [
  { language: 'el', marks: 'greek', rate: '200' },
  { language: 'el', marks: 'greek', rate: '-100' },
  { language: 'el', marks: 'greek', rate: '100,5' },
  { language: 'en-US', marks: 'english', rate: 'τρία' },
  { language: 'en-US', marks: 'english', rate: '' },
];

for (const { language, marks, rate } of Refusals) {
  test(`the rate '${rate}' (${marks}) is refused with the desktop's message`, async () => {
    const page = await openPage(browser, site.url, { language });
    const beeps = await page.evaluate(() => window.beeps);
    const refusal = await chooseBasis(page, { rate });
    // The window shows the reason that the command line quotes.
    const desktop = desktopBasisRefusal({ marks, basis: { rate } });
    assert.equal(`Η τιμή της επιλογής '--rate' δεν είναι επιτόκιο: '${rate}'. ${refusal}.`, desktop);
    assert.equal(await page.evaluate(() => window.beeps), beeps + 1);
    assert.equal(await basisLine(page), null);
    await page.close();
  });
}

const BadFiles = [
  { name: 'auxanetai.csv', text: 'age;lx\n60;100\n61;120\n' },
  { name: 'keno.txt', text: '\n\n' },
  { name: 'kena.csv', text: 'ηλικία;lx\n30;9000\n32;8000\n' },
  { name: 'teleftaio.csv', text: 'age;qx\n70;0,5\n71;0,9\n' },
  { name: 'amfisimo.csv', text: '30,9469,9\n31,9400,1\n' },
  { name: 'megalo.csv', text: `age;lx\n${'0;1\n'.repeat(20000)}` },
];

test('a refused table file shows the desktop\'s message naming the line, and is not offered', async () => {
  const page = await openPage(browser, site.url, { language: 'el' });
  await openBasisWindow(page);
  for (const { name, text } of BadFiles) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, text);
    const refusal = await loadTableFile(page, file);
    const desktop = desktopBasisRefusal({ marks: 'greek', basis: { lifeTable: file } });
    // The desktop names the file by its path, the page by its name.
    assert.equal(refusal, desktop.replace(file, name), name);
  }
  const offered = await page.$$eval('#tableChoice option', options => options.map(o => o.textContent));
  assert.deepEqual(offered.filter(name => BadFiles.some(bad => bad.name.startsWith(`${name}.`))), []);
  await page.close();
});

test('loaded tables outlast a reload, while the page starts on the default basis', async () => {
  const page = await openPage(browser, site.url, { language: 'el' });
  assert.equal(await chooseBasis(page, { rate: '3', file: shortTable }), null);
  await page.reload();
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  assert.equal(await basisLine(page), null);
  assert.deepEqual(await pageAnswer(page, 'l(61)'), desktopAnswer({ expression: 'l(61)', marks: 'greek' }));
  // The kept table is offered again and gives the file's values.
  assert.equal(await chooseBasis(page, { rate: '3', table: 'mikros' }), null);
  assert.equal(await basisLine(page), 'ΒΑΣΗ: 3 %, mikros');
  assert.deepEqual(await pageAnswer(page, 'a(61)'),
                   desktopAnswer({ expression: 'a(61)', marks: 'greek', basis: { rate: '3', lifeTable: shortTable } }));
  await page.close();
});

test('the history records the basis of an entry and says so when one of another basis is put back', async () => {
  const page = await openPage(browser, site.url, { language: 'el' });
  await page.evaluate(() => document.getElementById('clear')?.click());
  assert.equal(await chooseBasis(page, { rate: '3' }), null);
  await pageAnswer(page, 'a(30)');
  await chooseBasis(page, { rate: '4,25' });
  await chooseMenuItem(page, 'mnkatagrafi', 'istoriko');
  await page.waitForSelector('#frmistoriko tbody tr');
  const outcome = await page.$eval('#frmistoriko tbody tr', row => row.cells[2].title);
  assert.equal(outcome, `${desktopAnswer({ expression: 'a(30)', marks: 'greek', basis: { rate: '3' } }).value}\nΒΑΣΗ: 3 %, PM 60/64`);
  await page.click('#frmistoriko tbody tr', { clickCount: 2 });
  await page.waitForFunction(() => document.getElementById('message').open);
  assert.equal(await messageText(page), 'Ο υπολογισμός αυτός έγινε με βάση 3 %, PM 60/64· τώρα ισχύει η βάση 4,25 %, PM 60/64.');
  await page.close();
});

// The calculations of the log, each on the basis in force when it was made.
const Logged = [
  { expression: 'a(30)' },
  { expression: 'a(30)', basis: { rate: '3' } },
  { expression: 'a(61:2)', basis: { rate: '2,5', lifeTable: 'short' } },
  { expression: '1/0', basis: { rate: '2,5', lifeTable: 'short' } },
  { expression: 'l(1)', basis: { rate: '4,25', lifeTable: 'copy' } },
  { expression: '2+2' },
];

function withFiles(requests) {
  const files = { short: shortTable, copy: CopyOfBuiltin };
  return requests.map(r => r.basis?.lifeTable ? { ...r, basis: { ...r.basis, lifeTable: files[r.basis.lifeTable] } } : r);
}

// A stand-in for the browser's file picker, put in before the page's
// scripts run: the file starts empty and keeps what the page writes; with
// failAfter, every write after that many fails.
function standInPicker(page, { failAfter = null } = {}) {
  return page.evaluateOnNewDocument(failAfterWrites => {
    window.pickedFile = new Uint8Array();
    window.pickerCalls = 0;
    let writes = 0;
    window.showSaveFilePicker = async options => {
      window.pickerCalls += 1;
      window.pickerOptions = options;
      return {
        name: options.suggestedName,
        getFile: async () => new Blob([window.pickedFile]),
        createWritable: async ({ keepExistingData }) => {
          let content = keepExistingData ? window.pickedFile.slice() : new Uint8Array();
          let at = 0;
          return {
            seek: async position => { at = position; },
            write: async data => {
              if (failAfterWrites !== null && writes++ >= failAfterWrites)
                throw new DOMException('no room', 'QuotaExceededError');
              const bytes = new Uint8Array(data);
              const grown = new Uint8Array(Math.max(content.length, at + bytes.length));
              grown.set(content);
              grown.set(bytes, at);
              content = grown;
              at += bytes.length;
            },
            close: async () => { window.pickedFile = content; },
            abort: async () => undefined,
          };
        },
      };
    };
  }, failAfter);
}

async function logInPage(page, requests) {
  for (const { expression, basis } of requests) {
    const choice = basis ? { rate: basis.rate, file: basis.lifeTable } : { rate: '4,25', table: '' };
    assert.equal(await chooseBasis(page, choice), null);
    await pageAnswer(page, expression);
  }
}

const openWithPicker = options =>
  openPage(browser, site.url, { language: 'el', prepare: page => standInPicker(page, options) });

async function appendToPickedFile(page) {
  assert.equal(await page.$eval('#prosthiki', item => item.hidden), false);
  await chooseMenuItem(page, 'mnkatagrafi', 'prosthiki');
  await page.waitForFunction(() => document.getElementById('prosthiki').getAttribute('aria-checked') === 'true');
  assert.equal(await page.$eval('#mnanoigma', item => item.getAttribute('aria-checked')), 'true');
}

const pickedBytes = page => page.evaluate(() => [...window.pickedFile]).then(bytes => Buffer.from(bytes));

test('the saved log and the file it is appended to hold the desktop\'s bytes, the basis before each expression', async () => {
  // Chromium empties a file that existed when it is picked (after asking
  // to replace it), so the file starts empty; each append must keep what
  // the ones before it wrote.
  const page = await openWithPicker();
  await appendToPickedFile(page);
  assert.equal(await page.evaluate(() => window.pickerOptions.suggestedName), 'katagrafi.txt');
  const requests = withFiles(Logged);
  await logInPage(page, requests);
  const expected = desktopLogBytes(requests, 'greek');
  assert.deepEqual(await pickedBytes(page), expected);
  assert.deepEqual(await savedLog(page), expected);
  // ΑΡΧΕΙΟ ΚΛΕΙΣΤΟ ends the appending.
  await chooseMenuItem(page, 'mnkatagrafi', 'mnkleisimo');
  await pageAnswer(page, '7*6');
  assert.deepEqual(await pickedBytes(page), expected);
  await page.close();
});

test('a failed write to the chosen file is reported and stops the log', async () => {
  const page = await openWithPicker({ failAfter: 1 });
  await appendToPickedFile(page);
  await pageAnswer(page, '1+1');
  await fillRequest(page, { expression: '2+2' });
  await calculate(page);
  await page.waitForFunction(() => document.getElementById('message').open);
  assert.equal(await messageText(page), 'Αδυναμία εγγραφής στο αρχείο katagrafi.txt');
  await closeMessage(page);
  assert.equal(await page.$eval('#mnkleisimo', item => item.getAttribute('aria-checked')), 'true');
  assert.equal(await page.$eval('#prosthiki', item => item.getAttribute('aria-checked')), 'false');
  await pageAnswer(page, '3+3');
  // The first calculation's records alone, whole.
  assert.deepEqual(await pickedBytes(page), desktopLogBytes([{ expression: '1+1' }], 'greek'));
  await page.close();
});

test('where the browser cannot write to a chosen file, the page does not offer it', async () => {
  const page = await openPage(browser, site.url, {
    prepare: page => page.evaluateOnNewDocument(() => { delete window.showSaveFilePicker; }),
  });
  assert.equal(await page.$eval('#prosthiki', item => item.hidden), true);
  await page.close();
});
