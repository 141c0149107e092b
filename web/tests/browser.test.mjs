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
const text = (page, id) => top(page, id).innerText();

// A finger dragged from (x, y) by (dx, dy) CSS pixels in small steps, as a phone sends it. It
// rests a moment before it lifts: a finger lifted in motion flings, and the browser takes the next
// touch as the one that stops the fling, not as a tap.
async function drag(page, x, y, dx, dy, steps = 10) {
  const cdp = await page.context().newCDPSession(page);
  const at = (i) => [{ x: x + (dx * i) / steps, y: y + (dy * i) / steps, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let i = 1; i <= steps; i += 1) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(i) });
  for (let i = 0; i < 3; i += 1) {
    await page.waitForTimeout(40);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(steps) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Where a finger drags a pop-up larger than the screen to bring the widget `id` whole into view:
// from inside the room it is clipped to, by at most half the room at once; null when in view.
function dragToward(id) {
  const el = document.querySelector(`.win:not(.idle) [data-id="${id}"]`);
  const room = el?.closest('.room.clipped');
  if (!room) return null;
  const r = el.getBoundingClientRect(), c = room.getBoundingClientRect();
  const need = (lo, hi, clo, chi) => (hi > chi ? -(hi - chi + 8) : lo < clo ? clo - lo + 8 : 0);
  const dx = Math.max(-c.width / 2, Math.min(c.width / 2, need(r.left, r.right, c.left, c.right)));
  const dy = Math.max(-c.height / 2, Math.min(c.height / 2, need(r.top, r.bottom, c.top, c.bottom)));
  if (!dx && !dy) return null;
  return { x: c.left + c.width / 2 - dx / 2, y: c.top + c.height / 2 - dy / 2, dx, dy };
}

async function dragIntoView(page, id) {
  for (let i = 0; i < 12; i += 1) {
    const d = await page.evaluate(dragToward, id);
    if (!d) return;
    await drag(page, d.x, d.y, d.dx, d.dy);
  }
  throw new Error(`${id} does not come into view`);
}

// A tap as a phone's player gives it: a widget outside the screen is dragged into view first.
async function tap(page, id) {
  await top(page, id).waitFor();
  await dragIntoView(page, id);
  await top(page, id).locator('button').tap();
}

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

test('the home-screen icons the manifest names are there, at their sizes', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone });
  const page = await open(context, server.url);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch('manifest.webmanifest')).json();
    return Promise.all(manifest.icons.map((icon) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(`${icon.src} ${icon.sizes} ${img.naturalWidth}x${img.naturalHeight}`);
      img.onerror = () => resolve(`${icon.src} missing`);
      img.src = icon.src;
    })));
  });
  assert.deepEqual(icons.filter((i) => !i.includes('svg')), ['icon-192.png 192x192 192x192', 'icon-512.png 512x512 512x512']);
  assert.ok(icons.some((i) => /^icon\.svg any \d+x\d+$/.test(i)), icons.join('; '));
  await context.close();
}));

// What a phone's player would see go wrong on the window that takes input: a touch area under
// 44 x 44 CSS pixels where no neighbour's area takes the rest, touch areas that overlap (one button
// would steal the other's taps), visible text under 12 px, and on a screen, two texts drawn over
// each other or over a button, or off the screen.
function phoneProblems(screenChecks) {
  const scale = window.qv.scale;
  const problems = [];
  const shown = (el) => el.offsetParent !== null && el.getClientRects().length > 0;
  const areas = [];  // the touch areas, and the faces of sliders, fields and charts, which keep theirs
  for (const box of document.querySelectorAll('.win:not(.idle) .w:is([data-kind="button"], [data-kind="check"], [data-kind="slider"], [data-kind="field"], [data-kind="chart"])')) {
    if (!shown(box)) continue;
    const face = box.querySelector('.f');
    const f = face.getBoundingClientRect();
    if (!['button', 'check'].includes(box.dataset.kind)) {
      areas.push({ id: box.dataset.id, x0: f.left, y0: f.top, x1: f.right, y1: f.bottom, f, fixed: true });
      continue;
    }
    const a = getComputedStyle(face, '::after');
    const x = f.left + parseFloat(a.left) * scale, y = f.top + parseFloat(a.top) * scale;
    areas.push({ id: box.dataset.id, x0: x, y0: y, x1: x + parseFloat(a.width) * scale, y1: y + parseFloat(a.height) * scale, f });
  }
  const near = (u, v) => Math.abs(u - v) < 0.5;
  areas.forEach((a, i) => {
    if (a.fixed) return;
    if (a.x0 > a.f.left + 1.5 || a.y0 > a.f.top + 1.5 || a.x1 < a.f.right - 1.5 || a.y1 < a.f.bottom - 1.5) problems.push(`touch ${a.id} smaller than its face`);
    const meets = (side) => areas.some((b) => b !== a && (side === 'x' ? near(a.x1, b.x0) || near(a.x0, b.x1) : near(a.y1, b.y0) || near(a.y0, b.y1)));
    if (a.x1 - a.x0 < 43.9 && !meets('x')) problems.push(`touch ${a.id} ${(a.x1 - a.x0).toFixed(1)} wide`);
    if (a.y1 - a.y0 < 43.9 && !meets('y')) problems.push(`touch ${a.id} ${(a.y1 - a.y0).toFixed(1)} high`);
    for (const [j, b] of areas.entries()) {
      if (j === i || (!b.fixed && j < i)) continue;  // each pair of touch areas once
      if (Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0) > 0.5 && Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0) > 0.5) problems.push(`touch ${a.id} over ${b.id}`);
    }
  });
  for (const el of document.querySelectorAll('.win:not(.idle) .text, .win:not(.idle) button.f, .win:not(.idle) input.f')) {
    if (!shown(el) || !(el.innerText || el.value || '').trim()) continue;
    const px = parseFloat(getComputedStyle(el).fontSize) * scale;
    if (px < 11.9) problems.push(`type ${(el.innerText || el.value).slice(0, 20)} ${px}px`);
  }
  if (!screenChecks) return problems;
  // The text as drawn (it may run beyond its box), and the buttons' faces.
  const boxes = [];
  for (const el of document.querySelectorAll('.win.screen:not(.idle) .w[data-kind="label"] > .text')) {
    if (!shown(el) || !el.innerText.trim()) continue;
    const range = document.createRange();
    range.selectNodeContents(el);
    boxes.push({ what: `"${el.innerText.slice(0, 24)}"`, r: range.getBoundingClientRect() });
  }
  for (const el of document.querySelectorAll('.win.screen:not(.idle) .w[data-kind="button"] > button, #savebar .savebtn')) {
    if (shown(el)) boxes.push({ what: `button ${el.parentElement.dataset.id || el.textContent}`, r: el.getBoundingClientRect() });
  }
  const stage = document.getElementById('stage').getBoundingClientRect();
  for (let i = 0; i < boxes.length; i += 1) {
    const a = boxes[i].r;
    if (a.left < stage.left - 0.5 || a.top < stage.top - 0.5 || a.right > stage.right + 0.5 || a.bottom > stage.bottom + 0.5) {
      problems.push(`off the screen ${boxes[i].what}`);
    }
    for (let j = i + 1; j < boxes.length; j += 1) {
      const b = boxes[j].r;
      const ox = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const oy = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (ox > 0.5 && oy > 0.5) {
        problems.push(`overlap ${boxes[i].what} ${boxes[j].what}`);
      }
    }
  }
  return problems;
}

test('a phone held sideways: 44 px touch areas, type of 12 px and up, nothing drawn over anything', () => withServer(async (server) => {
  for (const viewport of [{ width: 740, height: 360 }, { width: 640, height: 360 }, { width: 915, height: 412 }]) {
    const context = await browser.newContext({ ...phone, viewport });
    const page = await open(context, server.url);
    const size = `${viewport.width}x${viewport.height}`;
    assert.equal(await page.evaluate(() => window.qv.scale), 1, `${size}: a canvas unit per CSS pixel`);
    assert.deepEqual(await page.evaluate(phoneProblems, true), [], `${size}: title`);
    await newGame(page);
    assert.deepEqual(await page.evaluate(phoneProblems, true), [], `${size}: main screen`);
    if (viewport.width === 740) {
      await shot(page, 'phone-740x360');
      // The windows of the main screen's buttons, as a phone shows them.
      for (const button of ['members', 'projects', 'research', 'news', 'finance', 'settings']) {
        await tap(page, button);
        await page.locator('.win.popup:not(.idle)').waitFor();
        assert.deepEqual(await page.evaluate(phoneProblems, false), [], `${size}: the window of ${button}`);
        await page.keyboard.press('Escape');
        await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();
      }
    }
    await context.close();
  }
}));

test('on a phone a tall window scrolls under a finger to its OK, and a drag presses nothing', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone, viewport: { width: 740, height: 360 } });
  const page = await open(context, server.url);
  await newGame(page);
  await top(page, 'members').locator('button').tap();
  const members = page.locator('.win:not(.idle)[data-id="PlayerInfo"]');
  await members.waitFor();
  assert.deepEqual(await page.evaluate(phoneProblems, false), []);
  assert.equal(await page.evaluate(() => !!document.querySelector('.win:not(.idle)[data-id="PlayerInfo"]').closest('.room.clipped')), true);
  const ok = top(page, 'ok');
  const inView = () => page.evaluate(dragToward, 'ok').then((d) => d === null);
  assert.equal(await inView(), false, 'OK starts below the screen');

  // A drag that starts on a button scrolls and does not press it.
  await page.evaluate(() => {
    window.qvPressed = [];
    for (const b of document.querySelectorAll('.win:not(.idle) button')) b.addEventListener('click', () => window.qvPressed.push(b.parentElement.dataset.id));
  });
  const slot = await top(page, 'slot1').locator('button').boundingBox();
  const before = await members.boundingBox();
  await drag(page, slot.x + slot.width / 2, slot.y + slot.height / 2, -20, -60);
  const after = await members.boundingBox();
  assert.ok(Math.abs(before.y - after.y - 60) < 1, `the window follows the finger (${before.y} -> ${after.y})`);
  // The wheel scrolls it too.
  const room = await page.locator('.room.clipped').boundingBox();
  await page.mouse.move(room.x + room.width / 2, room.y + room.height / 2);
  await page.mouse.wheel(0, 120);
  await page.waitForFunction((y) => document.querySelector('.win:not(.idle)[data-id="PlayerInfo"]').getBoundingClientRect().y < y - 10, after.y);
  // And a finger beside it, on the room it overflows.
  const wheeled = await members.boundingBox();
  assert.ok(wheeled.x - room.x >= 10, 'room beside the window');
  await drag(page, room.x + 4, room.y + room.height / 2, 0, -30);
  assert.ok(Math.abs(wheeled.y - (await members.boundingBox()).y - 30) < 1);
  await dragIntoView(page, 'ok');
  assert.equal(await inView(), true);
  await shot(page, 'phone-members-scrolled');
  // The mouse too: down on OK, away and back, up on OK is a drag, not a click.
  const box = await ok.locator('button').boundingBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y + 30, { steps: 4 });
  await page.mouse.move(x, y, { steps: 4 });
  await page.mouse.up();
  assert.deepEqual(await page.evaluate(() => window.qvPressed), []);
  assert.equal(await members.count(), 1, 'the window is still open');

  await dragIntoView(page, 'ok');
  await ok.locator('button').tap();
  await page.locator('.win:not(.idle)[data-id="MainScreen"]').waitFor();
  assert.equal(await page.locator('[data-id="PlayerInfo"]').count(), 0);
  assert.deepEqual(page.errors, []);
  await context.close();
}));

test('a phone\'s keyboard over the name field leaves the canvas as it is until the field is left', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone, viewport: { width: 740, height: 360 } });
  const page = await open(context, server.url);
  await tap(page, 'new');
  await tap(page, 'ok');
  const field = top(page, 'name').locator('input');
  await field.tap();
  await page.setViewportSize({ width: 740, height: 180 });  // the keyboard takes half the screen
  await field.fill('Ana');
  assert.equal(await page.evaluate(() => window.qv.scale), 1);
  await page.evaluate(() => document.activeElement.blur());
  await page.waitForFunction(() => window.qv.scale < 0.6);  // 740 x 180 is smaller than any canvas
  await page.setViewportSize({ width: 740, height: 360 });
  await page.waitForFunction(() => window.qv.scale === 1);
  assert.deepEqual(page.errors, []);
  await context.close();
}));

test('the interface scale lays a phone\'s canvas out again, and Cancel puts it back', () => withServer(async (server) => {
  const context = await browser.newContext({ ...phone, viewport: { width: 915, height: 412 } });
  const page = await open(context, server.url);
  await tap(page, 'settings');
  await page.locator('.win:not(.idle)[data-id="SettingsWindow"]').waitFor();
  await top(page, 'interface_scale').locator('input').fill('110');
  await page.waitForFunction(() => Math.abs(window.qv.scale - 1.1) < 0.001);
  assert.deepEqual(await page.evaluate(phoneProblems, false), []);
  await tap(page, 'cancel');
  await page.waitForFunction(() => window.qv.scale === 1);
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
  // A window taller than the room scrolls by the page keys and the arrows, as on the desktop.
  await page.setViewportSize({ width: 740, height: 360 });
  await page.locator('.win:not(.idle) [data-id="members"] button').click();
  const members = page.locator('.win:not(.idle)[data-id="PlayerInfo"]');
  const y0 = (await members.boundingBox()).y;
  await page.keyboard.press('PageDown');
  await page.waitForFunction((y) => document.querySelector('.win:not(.idle)[data-id="PlayerInfo"]').getBoundingClientRect().y < y - 40, y0);
  await page.keyboard.press('PageUp');
  await page.waitForFunction((y) => Math.abs(document.querySelector('.win:not(.idle)[data-id="PlayerInfo"]').getBoundingClientRect().y - y) < 1, y0);
  await context.close();
}));
