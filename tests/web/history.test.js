// The history in the page: Up and Down through earlier expressions, the
// ΙΣΤΟΡΙΚΟ window, and the last 1000 calculations kept across a reload.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  sharedSession, openPage, fillRequest, calculate, closeMessage, messageText, chooseMenuItem,
  typeInto,
} from './support/harness.js';

const session = sharedSession();

async function calculateAll(page, requests) {
  for (const request of requests) {
    await fillRequest(page, request);
    await calculate(page);
    if (await messageText(page) !== null)
      await closeMessage(page);
  }
}

const expressionBox = page => page.$eval('#ExprText', box => box.value);

async function historyLines(page) {
  return page.$$eval('#frmistoriko tbody tr', lines => lines.map(line => [...line.cells].map(cell => cell.textContent)));
}

test('Up and Down walk through earlier expressions, across a reload, back to what was typed', async () => {
  const page = await openPage(session.browser, session.site.url);
  await calculateAll(page, [{ expression: '1+1' }, { expression: '2+2' }, { expression: '2+2' }, { expression: '1/0' }]);
  await page.reload();
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  await typeInto(page, '#ExprText', 'a(3');
  const seen = [];
  for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown']) {
    await page.keyboard.press(key);
    seen.push(await expressionBox(page));
  }
  // A run of the same expression is met once; past the oldest Up stays.
  assert.deepEqual(seen, ['1/0', '2+2', '1+1', '1+1', '2+2', '1/0', 'a(3', 'a(3']);
  await page.close();
});

test('ΙΣΤΟΡΙΚΟ lists the calculations newest first; a chosen line goes back to the expression box', async () => {
  const page = await openPage(session.browser, session.site.url);
  await calculateAll(page, [
    { expression: 'k*2', constants: [[' k ', ' 2,5 '], ['m', '']] },
    { expression: '3(8+5)' },
  ]);
  await chooseMenuItem(page, 'mnkatagrafi', 'istoriko');
  await page.waitForSelector('#frmistoriko');
  const lines = await historyLines(page);
  assert.deepEqual(lines.slice(0, 2), [
    ['3(8+5)', '', "Σφάλμα στον υπολογισμό της '3(8+5)' ως σταθεράς."],
    ['k*2', 'k=2,5', '5'],
  ]);
  await typeInto(page, '#ExprText', '');
  await page.focus('#frmistoriko tbody tr:nth-child(2)');
  await page.keyboard.press('Enter');
  assert.equal(await expressionBox(page), 'k*2');
  // A new calculation shows in the open window at once.
  await calculateAll(page, [{ expression: '7*6' }]);
  assert.deepEqual((await historyLines(page))[0], ['7*6', '', '42']);
  await page.click('#frmistoriko #clear');
  assert.deepEqual(await historyLines(page), []);
  await page.reload();
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyH');
  await page.keyboard.up('Control');
  await page.waitForSelector('#frmistoriko');
  assert.deepEqual(await historyLines(page), []);
  await page.close();
});

test('the history keeps the last 1000 calculations, the oldest dropped first', async () => {
  const page = await openPage(session.browser, session.site.url);
  await calculateAll(page, [{ expression: 'first' }]);
  // A history already full, as 1000 calculations would leave it.
  await page.evaluate(() => new Promise((resolve, reject) => {
    // The page's own version, whichever it is.
    const open = indexedDB.open('dalvino');
    open.onsuccess = () => {
      const transaction = open.result.transaction('history', 'readwrite');
      const entries = Array.from({ length: 1000 }, (_, i) => ({ expression: `${i}`, constants: [], result: `${i}`, failure: '' }));
      transaction.objectStore('history').put(entries, 'entries');
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }));
  await page.reload();
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  await calculateAll(page, [{ expression: '1000+1' }]);
  await chooseMenuItem(page, 'mnkatagrafi', 'istoriko');
  await page.waitForSelector('#frmistoriko');
  const lines = await historyLines(page);
  assert.equal(lines.length, 1000);
  assert.deepEqual([lines[0][0], lines[1][0], lines.at(-1)[0]], ['1000+1', '999', '1']);
  await page.close();
});
