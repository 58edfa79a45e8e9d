// ΒΟΗΘΕΙΑ in the page: the four help pages of the desktop, each open once,
// beside the calculator, without blocking it.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  sharedSession, openPage, fillRequest, calculate, resultText, chooseMenuItem, sourceDir,
} from './support/harness.js';

const session = sharedSession();

const Pages = [
  { item: 'odigies', caption: 'ΟΔΗΓΙΕΣ' },
  { item: 'ranta', caption: 'ΡΑΝΤEΣ' },
  { item: 'genika', caption: 'ΓΕΝΙΚΑ' },
  { item: 'ergaleia', caption: 'ΕΡΓΑΛΕΙΑ' },
];

// The words of a help file as a reader sees them.
async function wordsOfFile(page, item) {
  const html = fs.readFileSync(path.join(sourceDir, 'resources/help', `${item}.html`), 'utf8');
  return page.evaluate(text => new DOMParser().parseFromString(text, 'text/html').body.textContent
    .replace(/\s+/g, ' ').trim(), html);
}

test('each help item opens its page beside the calculator, with the help file\'s text', async () => {
  // A screen hardly taller than the calculator: opening a page must not
  // scroll it away.
  const page = await openPage(session.browser, session.site.url, { width: 900, height: 580 });
  for (const { item, caption } of Pages) {
    await chooseMenuItem(page, 'help', item);
    const selector = `#frm${item}`;
    await page.waitForFunction(s => document.querySelector(`${s} .help-body`)?.childElementCount > 0, {}, selector);
    const shown = await page.$eval(selector, (dialog, windowId) => {
      const frame = document.getElementById(windowId).getBoundingClientRect();
      const box = dialog.getBoundingClientRect();
      return {
        open: dialog.open,
        modal: dialog.matches(':modal'),
        caption: dialog.querySelector('h2').textContent,
        words: dialog.querySelector('.help-body').textContent.replace(/\s+/g, ' ').trim(),
        beside: box.left >= frame.right && Math.abs(box.top - frame.top) < 1,
      };
    }, 'frmdalvino');
    assert.deepEqual(shown, { open: true, modal: false, caption, words: await wordsOfFile(page, item), beside: true }, item);
  }
  // All four are open at once, and the calculator still answers.
  assert.equal(await page.$$eval('dialog.help-page[open]', pages => pages.length), 4);
  await fillRequest(page, { expression: '2+3' });
  await calculate(page);
  assert.equal(await resultText(page), '5');
  await page.close();
});

test('a help page is opened once, and afresh after it was closed', async () => {
  const page = await openPage(session.browser, session.site.url, { width: 1400 });
  await chooseMenuItem(page, 'help', 'ranta');
  await chooseMenuItem(page, 'help', 'ranta');
  assert.equal(await page.$$eval('#frmranta', pages => pages.length), 1);
  await page.click('#frmranta .help-close');
  await page.waitForFunction(() => !document.getElementById('frmranta'));
  await chooseMenuItem(page, 'help', 'ranta');
  assert.equal(await page.$eval('#frmranta', dialog => dialog.open), true);
  // The keyboard reaches it too: Escape closes it.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('frmranta'));
  await page.close();
});
