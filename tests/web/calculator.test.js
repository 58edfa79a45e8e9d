// The calculator's window in the page: the same answers as the desktop's for
// the same requests, under both regional marks, with constants and
// rounding; the failure's beep and message; Enter in every box; the end.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  sharedSession, openPage, fillRequest, calculate, resultText, messageText, closeMessage,
  chooseMenuItem, typeInto, desktopAnswer,
} from './support/harness.js';

const session = sharedSession();

const Languages = [
  { language: 'el-GR', marks: 'greek' },
  { language: 'en-US', marks: 'english' },
];

// Requests of every kind the core answers, typed in each language's marks.
const Requests = [
  { expression: '1000*D(13)/D(10)' },
  { expression: '2000*(M(23)-M(45))/D(23)' },
  { expression: 'a(30:35:10)+Ax1n(30:10)' },
  { expression: 'q(60)' },
  { expression: '5\\3+5%3' },
  { expression: 'sin(1)^2+cos(1)^2' },
  { expression: '10*1,1' },
  { expression: '10*1.1' },
  { expression: 'k*2', constants: [['k', '2,5']] },
  { expression: 'k*2', constants: [['k', '2.5']] },
  { expression: 'A+b*c', constants: [['a', '1'], ['B', '2'], ['c', 'a(30)']] },
  { expression: 'k', constants: [['k', '1'], ['K', '2']] },
  { expression: '1/0' },
  { expression: '3(8+5)' },
  { expression: 'a(30:80)' },
  { expression: '' },
];

for (const { language, marks } of Languages) {
  test(`the page answers as the desktop does, with the marks of ${language}`, async () => {
    const page = await openPage(session.browser, session.site.url, { language });
    for (const round3 of [false, true]) {
      if (round3)
        await chooseMenuItem(page, 'prosegisi', 'tria');
      for (const request of Requests) {
        const expected = desktopAnswer({ ...request, round3, marks });
        await fillRequest(page, request);
        await calculate(page);
        const context = `${JSON.stringify(request)} rounded: ${round3}`;
        if (expected.value !== undefined) {
          assert.equal(await resultText(page), expected.value, context);
          assert.equal(await messageText(page), null, context);
        } else {
          assert.equal(await resultText(page), '', context);
          assert.equal(await messageText(page), expected.failure, context);
          await closeMessage(page);
        }
      }
    }
    await page.close();
  });
}

test('a failure beeps once and shows its description in a modal box titled dalvino', async () => {
  const page = await openPage(session.browser, session.site.url);
  await fillRequest(page, { expression: '3(8+5)' });
  await calculate(page);
  assert.equal(await page.evaluate(() => window.beeps), 1);
  assert.equal(await messageText(page), "Σφάλμα στον υπολογισμό της '3(8+5)' ως σταθεράς.");
  assert.equal(await page.$eval('#message-title', title => title.textContent), 'dalvino');
  assert.equal(await page.$eval('#message', box => box.matches(':modal')), true);
  // The text is the user's, never read as markup.
  await closeMessage(page);
  await fillRequest(page, { expression: '<b>1</b>' });
  await calculate(page);
  assert.equal(await page.$eval('#message-text', p => p.childElementCount), 0);
  assert.equal(await messageText(page), desktopAnswer({ expression: '<b>1</b>', marks: 'greek' }).failure);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('message').open);
  assert.equal(await page.evaluate(() => window.beeps), 2);
  await page.close();
});

test('Enter in every box calculates, as the Calculate button does', async () => {
  const page = await openPage(session.browser, session.site.url);
  const boxes = ['#ExprText', '#txtResult'];
  for (let row = 0; row < 5; ++row)
    boxes.push(`#NameText_${row}`, `#ValueText_${row}`);
  for (const box of boxes) {
    await fillRequest(page, { expression: 'k+1', constants: [['k', '41']] });
    await calculate(page, async () => {
      await page.focus(box);
      await page.keyboard.press('Enter');
    });
    assert.equal(await resultText(page), '42', box);
  }
  await page.close();
});

test('the window starts as the desktop does and the result box takes no typing', async () => {
  const page = await openPage(session.browser, session.site.url);
  const start = await page.evaluate(() => ({
    focused: document.activeElement.id,
    firstName: document.getElementById('NameText_0').value,
    tria: document.getElementById('tria').getAttribute('aria-checked'),
    anotou3: document.getElementById('anotou3').getAttribute('aria-checked'),
    closed: document.getElementById('mnkleisimo').getAttribute('aria-checked'),
    captions: [...document.querySelectorAll('#Label2_0, #CmdEvaluate, #Label2_1, #Frame1 legend, #Label1_0, #Label1_1')]
      .map(element => element.textContent),
    menus: [...document.querySelectorAll('.menu > button')].map(button => button.textContent),
  }));
  assert.deepEqual(start, {
    focused: 'ExprText', firstName: ' ', tria: 'false', anotou3: 'true', closed: 'true',
    captions: ['ΠΑΡΑΣΤΑΣΗ', 'ΥΠΟΛΟΓΙΣΜΟΣ', 'ΑΠΟΤΕΛΕΣΜΑ', ' ΣΤΑΘΕΡΕΣ ', 'ΟΝΟΜΑΣΙΑ', ' ΤΙΜΗ'],
    menus: ['ΒΟΗΘΕΙΑ', 'ΠΡΟΣΕΓΓΙΣΗ', 'ΚΑΤΑΓΡΑΦΗ', 'ΤΕΛΟΣ'],
  });
  await fillRequest(page, { expression: '2+3' });
  await calculate(page);
  await page.focus('#txtResult');
  await page.keyboard.type('99');
  assert.equal(await resultText(page), '5');
  // The result can be selected whole, to be copied.
  const selected = await page.$eval('#txtResult', box => { box.select(); return box.value.slice(box.selectionStart, box.selectionEnd); });
  assert.equal(selected, '5');
  await page.close();
});

test('a change of rounding shows at the next calculation, not on the value shown', async () => {
  const page = await openPage(session.browser, session.site.url, { language: 'en-US' });
  await fillRequest(page, { expression: '1000*D(13)/D(10)' });
  await calculate(page);
  const full = await resultText(page);
  await chooseMenuItem(page, 'prosegisi', 'tria');
  assert.equal(await resultText(page), full);
  await chooseMenuItem(page, 'prosegisi', 'tria');
  assert.equal(await page.$eval('#tria', item => item.getAttribute('aria-checked')), 'true');
  await calculate(page);
  assert.equal(await resultText(page), desktopAnswer({ expression: '1000*D(13)/D(10)', round3: true, marks: 'english' }).value);
  await chooseMenuItem(page, 'prosegisi', 'anotou3');
  await calculate(page);
  assert.equal(await resultText(page), full);
  await page.close();
});

test('ΤΕΛΟΣ closes every open window of the page and clears the boxes', async () => {
  const page = await openPage(session.browser, session.site.url);
  await chooseMenuItem(page, 'help', 'odigies');
  await chooseMenuItem(page, 'prosegisi', 'tria');
  await chooseMenuItem(page, 'mnkatagrafi', 'mnanoigma');
  await fillRequest(page, { expression: '2+3', constants: [['k', '1']] });
  await calculate(page);
  await typeInto(page, '#ExprText', '1/0');
  await calculate(page);
  assert.notEqual(await messageText(page), null);
  // The modal box must go first, as on the desktop; then the end.
  await closeMessage(page);
  await chooseMenuItem(page, 'telos');
  const after = await page.evaluate(() => ({
    helpPages: document.querySelectorAll('dialog.help-page').length,
    message: document.getElementById('message').open,
    boxes: [...document.querySelectorAll('#panel input')].map(box => box.value),
    logging: document.getElementById('mnanoigma').getAttribute('aria-checked'),
    rounding: document.getElementById('tria').getAttribute('aria-checked'),
  }));
  assert.deepEqual(after, {
    helpPages: 0, message: false, boxes: ['', '', ' ', ...Array(9).fill('')], logging: 'false', rounding: 'false',
  });
  await page.close();
});

test('the keyboard reaches every menu item and ΤΕΛΟΣ: Alt, the arrow keys and Enter', async () => {
  const page = await openPage(session.browser, session.site.url, { language: 'en-US' });
  await fillRequest(page, { expression: '1000*D(13)/D(10)' });
  await page.focus('#ExprText');
  // Alt, then right to ΠΡΟΣΕΓΓΙΣΗ, down into it, Enter on ΜΕΧΡΙ 3 ΨΗΦΙΑ.
  await page.keyboard.press('Alt');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'help');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tria');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#tria', item => item.getAttribute('aria-checked')), 'true');
  await calculate(page);
  assert.equal(await resultText(page), desktopAnswer({ expression: '1000*D(13)/D(10)', round3: true, marks: 'english' }).value);
  // Along the bar to ΤΕΛΟΣ, which has no menu: Enter ends at once.
  await page.keyboard.press('Alt');
  for (let step = 0; step < 3; ++step)
    await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'telos');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#ExprText', box => box.value), '');
  await page.close();
});

test('a line break pasted into a box becomes one space, as in the desktop\'s boxes', async () => {
  const page = await openPage(session.browser, session.site.url);
  const pasted = await page.evaluate(() => ['ExprText', 'NameText_1', 'ValueText_4'].map(id => {
    const box = document.getElementById(id);
    box.value = 'ab';
    box.focus();
    box.setSelectionRange(1, 1);
    const data = new DataTransfer();
    data.setData('text/plain', '1\r\n2\n3\r4\u20285');
    box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    return box.value;
  }));
  assert.deepEqual(pasted, Array(3).fill('a1 2 3 4 5b'));
  await page.close();
});
