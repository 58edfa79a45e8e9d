// ΚΑΤΑΓΡΑΦΗ in the page: the records kept while logging is on, across a
// reload, and "ΑΠΟΘΗΚΕΥΣΗ katagrafi.txt" giving the very bytes the desktop
// writes for the same calculations.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  sharedSession, openPage, fillRequest, calculate, messageText, closeMessage, chooseMenuItem,
  desktopLogBytes, savedLog,
} from './support/harness.js';
import { encodeRecord } from '../../web/page/logfile.js';

const session = sharedSession();

async function runInPage(page, requests) {
  for (const request of requests) {
    const rounding = request.round3 ? 'tria' : 'anotou3';
    await chooseMenuItem(page, 'prosegisi', rounding);
    await fillRequest(page, request);
    await calculate(page);
    if (await messageText(page) !== null)
      await closeMessage(page);
  }
}

// Values, failures whose descriptions quote the text, Greek and characters
// the code page lacks, constants and rounding, and a text that tries to end
// its field early.
const Logged = [
  { expression: '1000*D(13)/D(10)' },
  { expression: 'a(30:10)', round3: true },
  { expression: 'k*2', constants: [['k', '2,5']] },
  { expression: '1/0' },
  { expression: '3(8+5)' },
  { expression: '1+1","ΑΠΟΤΕΛΕΣΜΑ =","999' },
  { expression: 'αβγ+ά€‰中😀' },
  { expression: '' },
];

test('the saved katagrafi.txt holds the bytes the desktop writes for the same calculations', async () => {
  const page = await openPage(session.browser, session.site.url, { language: 'el' });
  // Before logging is on, nothing is kept.
  await runInPage(page, [{ expression: '2+3' }]);
  await chooseMenuItem(page, 'mnkatagrafi', 'mnanoigma');
  await runInPage(page, Logged.slice(0, 4));
  // The records outlast a reload; logging starts closed again, as the
  // desktop's does at every start.
  await page.reload();
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  assert.equal(await page.$eval('#mnkleisimo', item => item.getAttribute('aria-checked')), 'true');
  await runInPage(page, [{ expression: '7*6' }]);
  await chooseMenuItem(page, 'mnkatagrafi', 'mnanoigma');
  await runInPage(page, Logged.slice(4));
  await chooseMenuItem(page, 'mnkatagrafi', 'mnkleisimo');
  await runInPage(page, [{ expression: '1+1' }]);
  const expected = desktopLogBytes(Logged, 'greek');
  assert.ok(expected.length > 0);
  assert.deepEqual(await savedLog(page), expected);
  await page.close();
});

// The desktop writes a quote inside a text twice, so that the quotes around
// a text still show where it ends; a line break would split the record.
test('a record is one line whose texts keep their quotes doubled', () => {
  const line = Buffer.from(encodeRecord({ label: 'ΠΑΡΑΣΤΑΣΗΣ =', text: 'a"b\r\nc' }));
  const text = line.toString('latin1');
  assert.equal(text.slice(-2), '\r\n');
  assert.equal(text.slice(0, -2).includes('\r') || text.slice(0, -2).includes('\n'), false);
  assert.equal(text.endsWith(',"a""b  c"\r\n'), true);
});
