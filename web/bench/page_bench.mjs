// The web build's figures, measured in Debian's Chromium on localhost (not a test: run by hand,
// `node web/bench/page_bench.mjs [SITE]`, after the web build):
//  - the transfer size of a first visit: every file the page and its service worker fetch,
//    gzip-compressed as the server sends it;
//  - the time from navigation to the title screen's first paint (median of several loads);
//  - a frame's script time (the update ticks and the redraw) on the main screen at fast speed,
//    the busiest screen: a new day every 15 ticks redraws the date, cash, users and ranking;
//  - a scroll step's script time in a window larger than a phone held sideways.
import path from 'node:path';
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../tests/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || path.resolve(here, '../../build-web/site');
const chromiumPath = (process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium')).find((p) => fs.existsSync(p));
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: chromiumPath, args });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const pct = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const phone = { viewport: { width: 851, height: 393 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2.75 };

// A new game's main screen, reached by taps; gives the tap target of the topmost window by id.
async function startGame(page, server) {
  await page.goto(`${server.url}?sw=0&date=2026-03-20&seed=7`);
  await page.waitForFunction(() => window.qv && window.qv.ready);
  const top = (id) => page.locator(`.win:not(.idle) [data-id="${id}"] button`).first();
  await top('new').tap();
  await top('ok').tap();
  await page.locator('.win:not(.idle) [data-id="name"] input').fill('Ana');
  await page.keyboard.press('Enter');  // the window is taller than the phone: its OK is below
  return top;
}

// First visit: a fresh profile, the service worker installing everything.
{
  const server = await serve(site);
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.qv && window.qv.ready);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
  });
  await page.waitForTimeout(500);
  const raw = fs.readdirSync(site, { recursive: true }).map((f) => path.join(site, f))
    .filter((f) => fs.statSync(f).isFile()).reduce((n, f) => n + fs.statSync(f).size, 0);
  console.log(`first visit: ${(server.stats.bytes / 1048576).toFixed(2)} MiB sent in ${server.stats.requests} responses (${(raw / 1048576).toFixed(2)} MiB of files)`);
  await context.close();
  await server.close();
}

// Navigation to the title's first paint, with the files already cached by the browser's HTTP cache
// left out: each load in a fresh context, the service worker off.
{
  const server = await serve(site);
  const times = [];
  for (let i = 0; i < 7; ++i) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`${server.url}?sw=0`);
    await page.waitForFunction(() => window.qv && window.qv.titlePaintMs);
    times.push(await page.evaluate(() => window.qv.titlePaintMs));
    await context.close();
  }
  console.log(`navigation to the title's first paint: median ${median(times).toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(', ')})`);
  await server.close();
}

// A frame's script time on the main screen at fast speed.
{
  const server = await serve(site);
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const top = await startGame(page, server);
  await top("fast_forward").tap();
  await page.evaluate(() => { window.qv.frameMs.length = 0; });
  await page.waitForTimeout(5000);
  const ms = await page.evaluate(() => window.qv.frameMs);
  console.log(`a frame's script time, main screen at fast speed: median ${median(ms).toFixed(2)} ms, 95th percentile ${pct(ms, 0.95).toFixed(2)} ms, worst ${Math.max(...ms).toFixed(2)} ms over ${ms.length} frames`);
  await context.close();
  await server.close();
}

// A scroll step of a window larger than the phone (the members, on 740 x 360): the bridge moves the
// window and the page redraws what changed, as for a finger's drag or the wheel.
{
  const server = await serve(site);
  const context = await browser.newContext({ ...phone, viewport: { width: 740, height: 360 } });
  const page = await context.newPage();
  const top = await startGame(page, server);
  await top('members').tap();
  await page.locator('.win:not(.idle)[data-id="PlayerInfo"]').waitFor();
  const ms = await page.evaluate(() => {
    const room = document.querySelector('.room.clipped').getBoundingClientRect();
    const at = { clientX: room.left + room.width / 2, clientY: room.top + room.height / 2, bubbles: true, cancelable: true };
    const under = document.elementFromPoint(at.clientX, at.clientY);
    const out = [];
    for (let i = 0; i < 200; i += 1) {
      const t0 = performance.now();
      under.dispatchEvent(new WheelEvent('wheel', { ...at, deltaY: i % 20 < 10 ? 12 : -12 }));
      out.push(performance.now() - t0);
    }
    return out;
  });
  console.log(`a scroll step of the members window on 740 x 360: median ${median(ms).toFixed(2)} ms, 95th percentile ${pct(ms, 0.95).toFixed(2)} ms, worst ${Math.max(...ms).toFixed(2)} ms over ${ms.length} steps`);
  await context.close();
  await server.close();
}
await browser.close();
