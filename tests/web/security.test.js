// The page's own policy: scripts and the module from its own origin only,
// no inline script, nothing the policy has to refuse, no request that leaves
// the origin and no cookie, through a whole session.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  sharedSession, fillRequest, calculate, closeMessage, chooseMenuItem,
} from './support/harness.js';

const session = sharedSession();

test('the page runs under its policy and asks nothing of another origin', async () => {
  const context = await session.browser.createBrowserContext();
  const requests = [];
  context.on('targetcreated', async target => {
    const page = await target.page();
    page?.on('request', request => requests.push(request.url()));
  });
  const tab = await context.newPage();
  tab.on('request', request => requests.push(request.url()));
  await tab.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', event =>
      window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  await tab.goto(session.site.url, { waitUntil: 'load' });
  await tab.waitForSelector('#frmdalvino:not([aria-busy])');

  // A session that touches every part: values, a failure, the help pages,
  // the log and its file.
  await chooseMenuItem(tab, 'mnkatagrafi', 'mnanoigma');
  for (const expression of ['1000*D(13)/D(10)', '3(8+5)']) {
    await fillRequest(tab, { expression });
    await calculate(tab);
  }
  await closeMessage(tab);
  for (const item of ['odigies', 'ranta', 'genika', 'ergaleia'])
    await chooseMenuItem(tab, 'help', item);
  await tab.waitForFunction(() => document.querySelectorAll('.help-body > *').length > 0);
  await chooseMenuItem(tab, 'mnkatagrafi', 'apothikefsi');

  const seen = await tab.evaluate(() => ({
    policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
    inlineScripts: [...document.scripts].filter(script => !script.src).length,
    handlers: [...document.querySelectorAll('*')].flatMap(element =>
      [...element.attributes].filter(attribute => attribute.name.startsWith('on')).map(a => a.name)),
    violations: window.violations,
    cookie: document.cookie,
  }));
  assert.match(seen.policy, /(^|;)\s*script-src 'self' 'wasm-unsafe-eval'\s*(;|$)/);
  assert.match(seen.policy, /(^|;)\s*default-src 'self'\s*(;|$)/);
  assert.deepEqual({ ...seen, policy: undefined },
                   { policy: undefined, inlineScripts: 0, handlers: [], violations: [], cookie: '' });
  const elsewhere = requests.filter(url => !url.startsWith(session.site.origin + '/') && !url.startsWith('blob:' + session.site.origin));
  assert.deepEqual(elsewhere, []);
  assert.ok(requests.some(url => url.endsWith('/dalvino.wasm')));
  const cookies = await context.cookies?.() ?? await tab.cookies();
  assert.deepEqual(cookies, []);
  await context.close();
});
