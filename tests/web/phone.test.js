// On a phone 360 pixels wide: nothing cut off or wider than the screen,
// controls large enough to touch, and a name for every box and button, as
// a screen reader needs.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  sharedSession, openPage, fillRequest, calculate, resultText, chooseMenuItem,
} from './support/harness.js';

const session = sharedSession();

const Touchable = 44;

async function outOfBounds(page, selector) {
  return page.$$eval(selector, (elements, width) => elements
    .filter(element => element.getClientRects().length > 0)
    .map(element => ({ id: element.id || element.textContent.trim(), box: element.getBoundingClientRect() }))
    .filter(({ box }) => box.left < 0 || box.right > width)
    .map(({ id }) => id), 360);
}

test('at 360 pixels wide every control fits the screen, stacked, and is large enough to touch', async () => {
  const page = await openPage(session.browser, session.site.url, { width: 360, height: 740 });
  const layout = await page.evaluate(touchable => {
    const controls = [...document.querySelectorAll('#panel input, #panel button, .menu > button')];
    return {
      scrollWidth: document.documentElement.scrollWidth,
      small: controls.filter(control => control.getBoundingClientRect().height < touchable).map(control => control.id),
      // The rows stack: the expression box is above the button, the button
      // above the result, the result above the constants.
      order: ['ExprText', 'CmdEvaluate', 'txtResult', 'NameText_0', 'NameText_4']
        .map(id => document.getElementById(id).getBoundingClientRect().top),
    };
  }, Touchable);
  assert.equal(layout.scrollWidth, 360);
  assert.deepEqual(layout.small, []);
  assert.deepEqual(layout.order, [...layout.order].sort((a, b) => a - b));
  assert.deepEqual(await outOfBounds(page, '#frmdalvino *'), []);

  // The menus and a help page stay on the screen as well.
  for (const menu of ['help', 'prosegisi', 'mnkatagrafi']) {
    await page.click(`#${menu}`);
    assert.deepEqual(await outOfBounds(page, '.menu-items:not([hidden]) > button'), [], menu);
    await page.click(`#${menu}`);
  }
  await chooseMenuItem(page, 'help', 'ranta');
  await page.waitForFunction(() => document.querySelector('#frmranta .help-body')?.childElementCount > 0);
  assert.deepEqual(await outOfBounds(page, '#frmranta'), []);
  await page.click('#frmranta .help-close');

  // Typed on the touch screen, it calculates.
  await fillRequest(page, { expression: '2+3' });
  await calculate(page, () => page.tap('#CmdEvaluate'));
  assert.equal(await resultText(page), '5');
  await page.close();
});

test('every box and button has a name that a screen reader reads', async () => {
  const page = await openPage(session.browser, session.site.url);
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const unnamed = [];
  const named = {};
  (function walk(node) {
    if (['textbox', 'button', 'menuitem', 'menuitemcheckbox'].includes(node.role)) {
      if (!node.name?.trim())
        unnamed.push(node.role);
      named[node.role] = (named[node.role] ?? 0) + 1;
    }
    for (const child of node.children ?? [])
      walk(child);
  })(tree);
  assert.deepEqual(unnamed, []);
  // Twelve boxes: the expression, the result and the five rows of two.
  assert.equal(named.textbox, 12);
  const labels = await page.evaluate(() => ['ExprText', 'txtResult', 'NameText_2', 'ValueText_2']
    .map(id => document.getElementById(id).labels?.[0]?.textContent ?? document.getElementById(id).getAttribute('aria-label')));
  assert.deepEqual(labels, ['ΠΑΡΑΣΤΑΣΗ', 'ΑΠΟΤΕΛΕΣΜΑ', 'ΟΝΟΜΑΣΙΑ 3', 'ΤΙΜΗ 3']);
  await page.close();
});
