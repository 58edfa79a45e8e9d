// Measures the page as the README gives it: what it loads, compressed as a
// static host sends it; the time from navigation to the page ready for
// typing (median of 10 loads, first visits and repeat visits); and a
// 107-row table drawn with its graph (median of 10).
//   node tests/web/measure.js          (after sh tools/web.sh build)

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serveSite, launchBrowser, openPage, fillRequest, chooseMenuItem, siteDir } from './support/harness.js';

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = bytes => `${(bytes / 1024).toFixed(1)} KB`;

function siteFiles(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap(entry =>
    entry.isDirectory() ? siteFiles(path.join(dir, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`]);
}

const files = siteFiles(siteDir).map(name => {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  return { name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
});
const total = files.reduce((sum, f) => ({ raw: sum.raw + f.raw, gzip: sum.gzip + f.gzip }), { raw: 0, gzip: 0 });
for (const f of files.sort((a, b) => b.gzip - a.gzip))
  console.log(`${f.name.padEnd(24)} ${kb(f.raw).padStart(10)} ${kb(f.gzip).padStart(10)} gzip`);
console.log(`${'everything'.padEnd(24)} ${kb(total.raw).padStart(10)} ${kb(total.gzip).padStart(10)} gzip`);

const site = await serveSite();
const browser = await launchBrowser();
const readyTime = page => page.evaluate(() => performance.getEntriesByName('dalvino-ready')[0].startTime);

const first = [];
for (let i = 0; i < 10; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  first.push(await readyTime(page));
  await context.close();
}
const repeat = [];
const page = await openPage(browser, site.url);
await page.evaluate(() => navigator.serviceWorker.ready);
for (let i = 0; i < 10; ++i) {
  await page.reload();
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  repeat.push(await readyTime(page));
}
console.log(`navigation to ready, first visit: median ${median(first).toFixed(1)} ms (${Math.min(...first).toFixed(1)}–${Math.max(...first).toFixed(1)})`);
console.log(`navigation to ready, repeat visit: median ${median(repeat).toFixed(1)} ms (${Math.min(...repeat).toFixed(1)}–${Math.max(...repeat).toFixed(1)})`);

await page.setViewport({ width: 1400, height: 800 });
await fillRequest(page, { expression: 'a(x:10)' });
await chooseMenuItem(page, 'mnkatagrafi', 'pinakas');
await page.waitForSelector('#frmpinakas #chart polyline');
await page.$eval('#toAge', box => { box.value = '106'; });
const table = [];
for (let i = 0; i < 10; ++i) {
  table.push(await page.evaluate(() => new Promise(resolve => {
    const start = performance.now();
    document.getElementById('calculate').click();
    // Drawn: after the next frame has been painted.
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
  })));
}
const rows = await page.$$eval('#table tbody tr', lines => lines.length);
console.log(`table of a(x:10), ${rows} rows with its graph drawn: median ${median(table).toFixed(1)} ms (${Math.min(...table).toFixed(1)}–${Math.max(...table).toFixed(1)})`);
await browser.close();
site.stop();
