// What every test of the page needs: the built page served on localhost by
// Python's http.server, Debian's Chromium driven headless through
// puppeteer-core, and a page opened in a chosen browser language.

import { spawn, spawnSync, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const require = createRequire(path.join(sourceDir, 'web/package.json'));
const puppeteer = require('puppeteer-core');

export const siteDir = process.env.DALVINO_WEB_SITE ?? path.join(sourceDir, 'build/web');

// The desktop's program, whose command line gives the values the page must
// show.
export const desktopProgram = process.env.DALVINO_DESKTOP ?? path.join(sourceDir, 'build/sanitize/bin/dalvino');

function chromiumPath() {
  if (process.env.DALVINO_CHROMIUM)
    return process.env.DALVINO_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate))
      return candidate;
  }
  return '/usr/bin/chromium';
}

// Serves the site on a free port of 127.0.0.1 until stop().
export async function serveSite(dir = siteDir) {
  if (!fs.existsSync(path.join(dir, 'index.html')))
    throw new Error(`no page in ${dir}: build it with "sh tools/web.sh build"`);
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', dir, '0'],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', chunk => {
      seen += chunk;
      const found = /port (\d+)/.exec(seen);
      if (found)
        resolve(Number(found[1]));
    });
    server.on('exit', code => reject(new Error(`http.server ended with ${code}`)));
  });
  server.stderr.resume();
  return {
    url: `http://127.0.0.1:${port}/`,
    origin: `http://127.0.0.1:${port}`,
    stop: () => server.kill(),
  };
}

export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dalvino-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page as a browser set to `language` shows it, and waits until
// the module is ready. Every beep is counted in window.beeps. prepare(page),
// when given, runs before the page's scripts do.
// One site and one browser for the tests of a file: started before the
// first, closed after the last. The test reads them as session.site and
// session.browser.
export function sharedSession() {
  const session = {};
  before(async () => {
    session.site = await serveSite();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.site?.stop();
  });
  return session;
}

export async function openPage(browser, url, { language = 'el-GR', width = 1000, height = 760, prepare } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.evaluateOnNewDocument(lang => {
    Object.defineProperty(navigator, 'language', { get: () => lang });
    Object.defineProperty(navigator, 'languages', { get: () => [lang] });
    window.beeps = 0;
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      window.beeps += 1;
      return start.apply(this, args);
    };
  }, language);
  await prepare?.(page);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('#frmdalvino:not([aria-busy])');
  return page;
}

// Types into a box as a user does, replacing what it held.
export async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.$eval(selector, box => { box.value = ''; });
  if (text)
    await page.type(selector, text);
}

export async function fillRequest(page, { expression = '', constants = [] }) {
  await typeInto(page, '#ExprText', expression);
  for (let row = 0; row < 5; ++row) {
    const [name, value] = constants[row] ?? [row === 0 ? ' ' : '', ''];
    await page.$eval(`#NameText_${row}`, (box, text) => { box.value = text; }, name);
    await page.$eval(`#ValueText_${row}`, (box, text) => { box.value = text; }, value);
  }
}

export const resultText = page => page.$eval('#txtResult', box => box.value);

// The message box's text when it is open, null when it is not.
export const messageText = page =>
  page.$eval('#message', box => box.open ? document.getElementById('message-text').textContent : null);

export async function closeMessage(page) {
  await page.click('#message-ok');
  await page.waitForFunction(() => !document.getElementById('message').open);
}

// Presses Calculate and waits until the page has answered: a result, or the
// message box.
export async function calculate(page, how = () => page.click('#CmdEvaluate')) {
  await page.$eval('#txtResult', box => { box.value = '\u0001'; });
  await how();
  await page.waitForFunction(() =>
    document.getElementById('txtResult').value !== '\u0001' || document.getElementById('message').open);
}

export async function chooseMenuItem(page, menu, item) {
  if (await page.$eval(`#${menu}`, entry => entry.getAttribute('aria-expanded') !== 'true'))
    await page.click(`#${menu}`);
  if (item)
    await page.click(`#${item}`);
}

// The options of a basis other than the default: { rate, lifeTable }, a
// percentage as typed and the path of a table file, each optional.
function basisOptions({ rate, lifeTable } = {}) {
  return [...(rate === undefined ? [] : ['--rate', rate]), ...(lifeTable === undefined ? [] : ['--life-table', lifeTable])];
}

const desktopEnvironment = () => ({ ...process.env, ASAN_OPTIONS: 'detect_leaks=0' });

// The desktop's answer for one request on its command line: the value, or
// the failure's description.
export function desktopAnswer({ expression, constants = [], round3 = false, marks, basis }) {
  const args = ['--marks', marks, ...basisOptions(basis), '--eval', expression];
  for (const [name, value] of constants)
    args.push('--const', `${name}=${value}`);
  if (round3)
    args.push('--round3');
  try {
    const out = execFileSync(desktopProgram, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
                                                     env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
    return { value: out.replace(/\n$/, '') };
  } catch (error) {
    if (error.status === 1)
      return { failure: error.stderr.replace(/\n$/, '') };
    throw error;
  }
}

// The desktop's table over the ages on its command line: one row per age
// with the value or the failure's description, or the range's problem.
export function desktopTable({ expression, from, to, step = 1, constants = [], round3 = false, marks, basis }) {
  const args = ['--marks', marks, ...basisOptions(basis), '--table', expression, '--from', String(from), '--to', String(to), '--step', String(step)];
  for (const [name, value] of constants)
    args.push('--const', `${name}=${value}`);
  if (round3)
    args.push('--round3');
  const run = spawnSync(desktopProgram, args, { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  if (run.status === 2)
    return { problem: run.stderr.split('\n')[0] };
  const failures = new Map(run.stderr.split('\n').filter(Boolean).map(line => {
    const found = /^x=(-?\d+): (.*)$/.exec(line);
    return [Number(found[1]), found[2]];
  }));
  const rows = run.stdout.split('\n').filter(Boolean).map(line => {
    const [age, value] = line.split('\t');
    return { age: Number(age), text: failures.get(Number(age)) ?? value, failed: failures.has(Number(age)) };
  });
  return { rows };
}

// What the desktop says of a basis it refuses on its command line (exit
// status 2): the first line of its message.
export function desktopBasisRefusal({ marks, basis }) {
  const run = spawnSync(desktopProgram, ['--marks', marks, ...basisOptions(basis), '--eval', '1'],
                        { encoding: 'utf8', env: desktopEnvironment() });
  if (run.status !== 2)
    throw new Error(`the desktop took the basis ${JSON.stringify(basis)} (status ${run.status})`);
  return run.stderr.split('\n')[0];
}

const desktopLog = process.env.DALVINO_DESKTOPLOG
  ?? path.join(sourceDir, 'build/sanitize/tests/web/desktoplog/dalvino_desktoplog');

function blankRows(constants = []) {
  const names = [' ', '', '', '', ''];
  const values = ['', '', '', '', ''];
  constants.forEach(([name, value], row) => { names[row] = name; values[row] = value; });
  return { names, values };
}

// The bytes of katagrafi.txt as the desktop writes them for the requests
// ({ expression, constants, round3, basis: { rate, lifeTable } }) in marks.
export function desktopLogBytes(requests, marks) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dalvino-log-'));
  const file = path.join(dir, 'katagrafi.txt');
  const input = JSON.stringify(requests.map(r => ({
    expression: r.expression, round3: !!r.round3, ...blankRows(r.constants),
    ...(r.basis?.rate === undefined ? {} : { rate: r.basis.rate }),
    ...(r.basis?.lifeTable === undefined ? {} : { table: r.basis.lifeTable }),
  })));
  execFileSync(desktopLog, [file, marks], { input, env: desktopEnvironment() });
  const bytes = fs.readFileSync(file);
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}

// The bytes of katagrafi.txt as ΑΠΟΘΗΚΕΥΣΗ katagrafi.txt downloads them.
export async function savedLog(page) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dalvino-download-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
  await chooseMenuItem(page, 'mnkatagrafi', 'apothikefsi');
  const file = path.join(dir, 'katagrafi.txt');
  for (let waited = 0; !fs.existsSync(file) && waited < 5000; waited += 50)
    await new Promise(resolve => setTimeout(resolve, 50));
  const bytes = fs.readFileSync(file);
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}
