// ΠΙΝΑΚΑΣ ΤΙΜΩΝ in the page: the rows the desktop gives for the same
// expression, range, constants and rounding, the graph with its gaps, the
// copy for a spreadsheet and the CSV file.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  sharedSession, openPage, fillRequest, chooseMenuItem, messageText, closeMessage, desktopTable,
  sourceDir,
} from './support/harness.js';

// A message of the core, as its header gives it: the window shows it as it
// is, where the command line makes a sentence of it.
function coreMessage(name) {
  const header = fs.readFileSync(path.join(sourceDir, 'numeric/messages.h'), 'utf8');
  return new RegExp(`${name}\\[\\] = u"([^"]*)"`).exec(header)[1];
}

const session = sharedSession();

async function shownTable(page) {
  return page.evaluate(() => ({
    rows: [...document.querySelectorAll('#table tbody tr')].map(line => ({
      age: Number(line.cells[0].textContent), text: line.cells[1].textContent, failed: line.classList.contains('failed'),
    })),
    lines: document.querySelectorAll('#chart polyline').length,
    dots: document.querySelectorAll('#chart circle').length,
    note: !document.getElementById('rowNote').hidden,
  }));
}

async function tabulate(page, { from, to, step }) {
  for (const [id, value] of [['fromAge', from], ['toAge', to], ['step', step]])
    await page.$eval(`#${id}`, (box, text) => { box.value = text; }, String(value));
  await page.click('#calculate');
}

const Cases = [
  // a(x:10) has no value past 96: one line, then a gap.
  { language: 'el', marks: 'greek', expression: 'a(x:10)', from: 0, to: 106, step: 1, lines: 1, dots: 0 },
  { language: 'en-US', marks: 'english', expression: '1000*q(x)', from: 0, to: 106, step: 5, lines: 1, dots: 0 },
  // Constants and rounding of the main window apply; a row named x gives way.
  { language: 'el', marks: 'greek', expression: 'k*Axn(x:n)', from: 20, to: 100, step: 3, round3: true,
    constants: [['k', '1000'], ['n', '20'], ['x', '5']], lines: 1, dots: 0, note: true },
  // Values on either side of a gap: two lines; a lone value: a dot.
  { language: 'en-US', marks: 'english', expression: '1/(x-3)+1/(x-5)', from: 1, to: 8, step: 1, lines: 2, dots: 1 },
];

for (const { language, marks, expression, from, to, step, round3 = false, constants = [], lines, dots, note = false } of Cases) {
  test(`the table of ${expression} from ${from} to ${to} in steps of ${step} (${language}) is the desktop's`, async () => {
    const page = await openPage(session.browser, session.site.url, { language, width: 1400 });
    if (round3)
      await chooseMenuItem(page, 'prosegisi', 'tria');
    await fillRequest(page, { expression, constants });
    await chooseMenuItem(page, 'mnkatagrafi', 'pinakas');
    await page.waitForSelector('#frmpinakas');
    await tabulate(page, { from, to, step });
    const expected = desktopTable({ expression, from, to, step, constants, round3, marks });
    assert.deepEqual(await shownTable(page), { rows: expected.rows, lines, dots, note });
    await page.close();
  });
}

test('a range the table cannot take is refused with the desktop\'s message', async () => {
  const page = await openPage(session.browser, session.site.url, { width: 1400 });
  await fillRequest(page, { expression: 'l(x)' });
  await chooseMenuItem(page, 'mnkatagrafi', 'pinakas');
  await page.waitForSelector('#frmpinakas');
  for (const range of [{ from: 10, to: 0, step: 1 }, { from: 0, to: 20000, step: 1 }]) {
    await tabulate(page, range);
    await page.waitForFunction(() => document.getElementById('message').open);
    assert.equal(`${await messageText(page)}.`, desktopTable({ expression: 'l(x)', ...range, marks: 'greek' }).problem);
    if (range.from > range.to)
      assert.equal(await messageText(page), coreMessage('kFirstAgeAfterLast'));
    await closeMessage(page);
  }
  await page.close();
});

test('the table is copied tab-separated and saved as CSV with the separator of its marks', async () => {
  for (const { language, marks, separator } of [{ language: 'el', marks: 'greek', separator: ';' },
                                                 { language: 'en-US', marks: 'english', separator: ',' }]) {
    const page = await openPage(session.browser, session.site.url, { language, width: 1400 });
    const expression = 'a(x:10)';
    await fillRequest(page, { expression });
    await chooseMenuItem(page, 'mnkatagrafi', 'pinakas');
    await page.waitForSelector('#frmpinakas');
    await tabulate(page, { from: 90, to: 100, step: 1 });
    const { rows } = desktopTable({ expression, from: 90, to: 100, marks });

    // Ctrl+C with nothing selected in the window copies the whole table.
    const copied = await page.evaluate(() => {
      document.querySelector('#frmpinakas .table-scroller').tabIndex = -1;
      document.querySelector('#frmpinakas .table-scroller').focus();
      const event = new ClipboardEvent('copy', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
      document.activeElement.dispatchEvent(event);
      return event.clipboardData.getData('text/plain');
    });
    assert.equal(copied, ['x\ta(x:10)', ...rows.map(row => `${row.age}\t${row.text}`)].map(l => `${l}\n`).join(''));

    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dalvino-csv-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    await page.click('#save');
    const file = path.join(dir, 'pinakas.csv');
    for (let waited = 0; !fs.existsSync(file) && waited < 5000; waited += 50)
      await new Promise(resolve => setTimeout(resolve, 50));
    const quoted = text => text.includes(separator) ? `"${text}"` : text;
    assert.equal(fs.readFileSync(file, 'utf8'),
                 [`x${separator}a(x:10)`, ...rows.map(row => `${row.age}${separator}${quoted(row.text)}`)].map(l => `${l}\r\n`).join(''));
    fs.rmSync(dir, { recursive: true, force: true });
    await page.close();
  }
});
