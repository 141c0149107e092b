// The web build in a real browser: Debian's Chromium (the one on PATH, never a downloaded one),
// driven by playwright-core with a phone's emulation. QV_SITE names the built site (default
// build-web/site); QV_SCREENS, when set, is a folder for screenshots of each flow.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, devices } from 'playwright-core';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.QV_SITE || path.resolve(here, '../../build-web/site');
const screens = process.env.QV_SCREENS || '';
const phone = devices['Pixel 5 landscape'];
const query = '?date=2026-03-20&seed=7';

function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (tools/deps.sh web installs it)');
}

let browser;
before(async () => {
  // This machine's network is closed: no background connections, updates or sync at start.
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  browser = await chromium.launch({ executablePath: chromiumOnPath(), args, timeout: 30000 });
});
after(async () => { await browser?.close(); });

async function shot(page, name) {
  if (!screens) return;
  fs.mkdirSync(screens, { recursive: true });
  await page.screenshot({ path: path.join(screens, `${name}.png`) });
}

// A widget of the window that takes input, by its id.
const top = (page, id) => page.locator(`.win:not(.idle) [data-id="${id}"]`).first();
const tap = (page, id) => top(page, id).locator('button').tap();
const text = (page, id) => top(page, id).innerText();

async function open(context, url, { worker = false } = {}) {
  context.setDefaultTimeout(15000);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url + query + (worker ? '' : '&sw=0'));
  await page.waitForFunction(() => window.qv && window.qv.ready);
  page.errors = errors;
  return page;
}

async function newGame(page) {
  await tap(page, 'new');
  await tap(page, 'ok');
  await top(page, 'name').locator('input').fill('Ana');  // the page's own input
  await tap(page, 'ok');
  await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();
}

async function dateMovesOn(page) {
  const first = await text(page, 'date');
  await page.waitForFunction((d) => {
    const el = document.querySelector('.win:not(.idle) [data-id="date"]');
    return el && el.innerText !== d;
  }, first, { timeout: 10000 });
  return text(page, 'date');
}

// After Continue the date label names the day to be played next, as the calendar holds it
// between two days; before the save it named the day just played.
function nextDay(label) {
  const d = new Date(`${label} 12:00 UTC`);
  d.setUTCDate(d.getUTCDate() + 1);
  return d.toLocaleDateString('en-US', { month: 'long', day: 'numeric', year: 'numeric', timeZone: 'UTC' });
}

// After Quit the "Game saved." notice stands over the title screen for a second.
const titleTakesInput = (page) => page.locator('.win:not(.idle)[data-id="WelcomeScreen"]').waitFor();

const synced = (page) => page.waitForFunction(() => window.qv.syncing === 0);

async function withServer(fn) {
  const server = await serve(site);
  try {
    return await fn(server);
  } finally {
    await server.close();
  }
}

test('a phone plays, quits, reloads and continues at the saved day', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone });
  const page = await open(context, server.url);
  await shot(page, 'title');
  assert.equal(await top(page, 'continue').locator('button').isDisabled(), true);
  await newGame(page);
  await dateMovesOn(page);
  await tap(page, 'members');
  await page.locator('.win:not(.idle)[data-id="PlayerInfo"]').waitFor();
  await shot(page, 'members');
  await tap(page, 'ok');
  await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();
  await tap(page, 'quit');
  await shot(page, 'quit');
  const saved = await page.locator('[data-id="MainScreen"] [data-id="date"]').innerText();
  await tap(page, 'ok');
  await titleTakesInput(page);
  await synced(page);
  await page.reload();
  await page.waitForFunction(() => window.qv && window.qv.ready);
  assert.equal(await top(page, 'continue').locator('button').isEnabled(), true);
  await tap(page, 'continue');
  assert.equal(await text(page, 'date'), nextDay(saved));
  await shot(page, 'continued');
  assert.deepEqual(page.errors, []);
  await context.close();
}));

test('a page hidden mid-game and then ended by the phone continues from where it was hidden', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone });
  const page = await open(context, server.url);
  await newGame(page);
  await dateMovesOn(page);
  const hiddenAt = await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    return document.querySelector('[data-id="MainScreen"] [data-id="date"]').innerText;
  });
  await synced(page);
  // The phone ends the page without another event: the renderer is killed.
  const cdp = await context.newCDPSession(page);
  const crashed = new Promise((resolve) => page.once('crash', resolve));
  cdp.send('Page.crash').catch(() => {});
  await crashed;
  const again = await open(context, server.url);
  await tap(again, 'continue');
  assert.equal(await text(again, 'date'), nextDay(hiddenAt));
  await shot(again, 'hidden-continued');
  await context.close();
}));

test('an imported damaged save is refused with the title message and the good save kept', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone });
  const page = await open(context, server.url);
  await newGame(page);
  await dateMovesOn(page);
  await tap(page, 'quit');
  await tap(page, 'ok');
  await titleTakesInput(page);
  await synced(page);
  const good = await page.evaluate(() => window.qvSaveText());
  assert.match(good, /"global\.people0"/);

  const damaged = good.slice(0, Math.floor(good.length / 2));
  await page.locator('#import').setInputFiles({ name: 'data_quorvale.cfg', mimeType: 'application/json', buffer: Buffer.from(damaged) });
  await page.waitForFunction(() => {
    const m = document.querySelector('.win:not(.idle) [data-id="message"]');
    return m && !m.classList.contains('hidden') && m.innerText.length > 0;
  });
  assert.equal(await text(page, 'message'), 'The saved game could not be read: the file is damaged.');
  await shot(page, 'import-refused');
  assert.equal(await page.evaluate(() => window.qvSaveText()), good);
  await tap(page, 'continue');
  await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();

  // And a good file from elsewhere (the desktop's save is the same file) is taken.
  await tap(page, 'quit');
  await tap(page, 'ok');
  await titleTakesInput(page);
  await page.locator('#import').setInputFiles({ name: 'data_quorvale.cfg', mimeType: 'application/json', buffer: Buffer.from(good) });
  await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();
  await context.close();
}));

test('after one visit the game loads and plays with the server stopped', async () => {
  const context = await browser.newContext({ ...phone });
  const server = await serve(site);
  const page = await open(context, server.url, { worker: true });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
  });
  await server.close();
  await page.reload();
  await page.waitForFunction(() => window.qv && window.qv.ready);
  await newGame(page);
  await dateMovesOn(page);
  await shot(page, 'offline');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('on a 740 x 360 phone every button is a 44 px touch area and no text is under 12 px', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone, viewport: { width: 740, height: 360 } });
  const page = await open(context, server.url);
  const measure = () => page.evaluate(() => {
    const scale = window.qv.scale;
    const problems = [];
    for (const box of document.querySelectorAll('.win:not(.idle) .w[data-kind="button"]')) {
      if (box.offsetParent === null) continue;
      const a = getComputedStyle(box.querySelector('button'), '::after');
      const w = parseFloat(a.width) * scale, h = parseFloat(a.height) * scale;
      if (w < 43.9 || h < 43.9) problems.push(`${box.dataset.id} ${w}x${h}`);
    }
    for (const el of document.querySelectorAll('.win:not(.idle) .text, .win:not(.idle) button.f')) {
      if (el.offsetParent === null || !el.innerText.trim()) continue;
      const px = parseFloat(getComputedStyle(el).fontSize) * scale;
      if (px < 11.9) problems.push(`text ${el.innerText.slice(0, 20)} ${px}px`);
    }
    return problems;
  });
  assert.deepEqual(await measure(), []);
  await newGame(page);
  assert.deepEqual(await measure(), []);
  await shot(page, 'phone-740x360');
  await context.close();
}));

test('a browser with a keyboard plays with the desktop keys', () => withServer(async (server) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await open(context, server.url);
  await page.keyboard.press('n');
  await page.locator('.win:not(.idle) [data-id="ok"]').first().waitFor();
  await page.keyboard.press('Enter');
  await top(page, 'name').locator('input').fill('Ana');
  await page.keyboard.press('Enter');
  await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();
  await dateMovesOn(page);
  await context.close();
}));
