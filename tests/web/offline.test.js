// After one visit the page works with the network gone: the service worker
// answers for the page, its module and the help pages.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  serveSite, launchBrowser, openPage, fillRequest, calculate, resultText, chooseMenuItem, desktopAnswer, siteDir,
} from './support/harness.js';

function siteFiles(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap(entry =>
    entry.isDirectory() ? siteFiles(path.join(dir, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`]);
}

test('the page calculates and shows its help with the server gone after the first visit', async () => {
  const site = await serveSite();
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser, site.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    });
    // Every file of the site is kept, whichever part of the page needs it.
    const kept = await page.evaluate(async () => {
      const names = [];
      for (const key of await caches.keys())
        names.push(...(await (await caches.open(key)).keys()).map(request => new URL(request.url).pathname.slice(1)));
      return names;
    });
    const missing = siteFiles(siteDir).filter(name => name !== 'service-worker.js' && !kept.includes(name));
    assert.deepEqual(missing, []);
    site.stop();
    await new Promise(resolve => setTimeout(resolve, 200));
    const offline = await fetch(site.url).then(() => 'answered', () => 'gone');
    assert.equal(offline, 'gone');

    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('#frmdalvino:not([aria-busy])');
    await fillRequest(page, { expression: 'a(30:35:10)' });
    await calculate(page);
    assert.equal(await resultText(page), desktopAnswer({ expression: 'a(30:35:10)', marks: 'greek' }).value);
    await chooseMenuItem(page, 'help', 'genika');
    await page.waitForFunction(() => document.querySelector('#frmgenika .help-body')?.childElementCount > 0);
    await page.close();
  } finally {
    site.stop();
    await browser.close();
  }
});
