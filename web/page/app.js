// The page: one HTML element per widget of the game's scene, placed on the logical canvas and
// scaled to the viewport. Plain modules, no framework: the game sends only the widgets that
// changed, so the page's whole job is to create, update and remove a few elements a frame.

const TICK = 1 / 60;     // the desktop's fixed step
const MAX_CATCH_UP = 8;  // ticks run at once after a stall; the rest is dropped, as on the desktop
const SAVE_DIR = '/save';

const stage = document.getElementById('stage');
const savebar = document.getElementById('savebar');
const importInput = document.getElementById('import');
const exportButton = document.getElementById('export');
document.getElementById('import-caption').textContent = 'Import a save';
exportButton.textContent = 'Download the save';

const params = new URLSearchParams(location.search);
const state = { ready: false, syncing: 0, frames: 0, lastFrameMs: 0, worstFrameMs: 0 };
window.qv = state;  // read by the browser tests

// ---- Sound: Web Audio from the same files, after the first tap; silent when it cannot play.
const audio = {
  ctx: null, buffers: new Map(), music: null, pending: null, page: null,
  unlock() {
    if (this.ctx) return;
    try {
      this.ctx = new (window.AudioContext || window.webkitAudioContext)();
      this.ctx.resume?.();
    } catch (e) { this.ctx = null; return; }
    if (this.pending) { const p = this.pending; this.pending = null; this.play(0, p); }
  },
  async buffer(path) {
    if (!this.buffers.has(path)) {
      this.buffers.set(path, fetch(path).then((r) => r.arrayBuffer()).then((b) => this.ctx.decodeAudioData(b)));
    }
    return this.buffers.get(path);
  },
  async play(channel, path) {
    if (!this.ctx) { if (channel === 0) this.pending = path; return; }
    try {
      const buf = await this.buffer(path);
      const src = this.ctx.createBufferSource();
      src.buffer = buf;
      src.connect(this.ctx.destination);
      if (channel === 0) {
        if (this.music) { this.music.onended = null; this.music.stop(); }
        this.music = src;
        src.onended = () => { if (this.music === src) { this.music = null; this.page?.musicFinished(); } };
      }
      src.start();
    } catch (e) {
      // The game goes on silently; a track that cannot play counts as ended so the next is tried later.
      this.buffers.delete(path);
    }
  },
};

// ---- The game module and its saves in IndexedDB.
const Module = await createQuorvale({ qvAudio: audio });
const FS = Module.FS;
FS.mkdir(SAVE_DIR);
FS.mount(FS.filesystems.IDBFS, {}, SAVE_DIR);
await new Promise((resolve) => FS.syncfs(true, () => resolve()));

// Every write of the save ends in a rename (or a removal): each is followed by a sync, one at a time.
let syncAgain = false;
function persist() {
  if (state.syncing) { syncAgain = true; return; }
  state.syncing = 1;
  FS.syncfs(false, () => {
    state.syncing = 0;
    if (syncAgain) { syncAgain = false; persist(); }
  });
}
for (const name of ['rename', 'unlink']) {
  const original = FS[name];
  FS[name] = function (...args) {
    const result = original.apply(this, args);
    persist();
    return result;
  };
}

const seed = Number(params.get('seed') || 0);
const page = new Module.Page(seed, params.get('date') || '');
audio.page = page;
window.qvSaveText = () => page.saveText();

// ---- Drawing the scene.
const els = new Map();  // key -> { box, face, rec }
let scale = 1;

const rgba = (c) => `rgba(${c[0]},${c[1]},${c[2]},${(c[3] / 255).toFixed(3)})`;
const darker = (c, d) => `rgba(${Math.max(0, c[0] - d)},${Math.max(0, c[1] - d)},${Math.max(0, c[2] - d)},${(c[3] / 255).toFixed(3)})`;

function target(rec) { return rec.id || rec.tx; }

function after() {
  audio.unlock();
  draw();
}

const FIT_SHRINK = 1, FIT_CUT = 2;  // the model's Fit: Spill, Shrink, Cut

// The game sizes its type as the desktop's renderer does, by the height of a line of DejaVu Sans;
// CSS sizes the em, which is this much of a line. So a text takes the room it takes on the desktop.
const EM = 2048 / 2384;

// The phone's smallest type in canvas units: an em of 12 CSS pixels where the canvas is scaled
// down, and on a canvas of its own size; it raises only type under 14 units (an em of 12 px), and
// never beyond that, so type of its own size keeps the box it was made for.
const floorFont = () => Math.min(12 / scale, 12);

// A shrinking text steps down until it fits its box, to its smallest size (never under the
// phone's smallest type); past that it spills as it would anyway.
function shrink(face, rec) {
  const floor = Math.max(rec.mf * EM, floorFont());
  let size = Math.max(rec.fs * EM, floorFont());
  face.style.fontSize = `${size}px`;
  while (size > floor && (face.scrollWidth > face.clientWidth + 0.5 || face.scrollHeight > face.clientHeight + 0.5)) {
    size = Math.max(floor, size - 1);
    face.style.fontSize = `${size}px`;
  }
}

const SVG = 'http://www.w3.org/2000/svg';

// A chart as the desktop draws it: every series on one scale that holds zero, bars side by side in
// each column, lines over them, the marked columns shaded, short column names along the bottom.
function drawChart(svg, r) {
  const w = r.w, h = r.h, n = r.cols.length;
  svg.setAttribute('viewBox', `0 0 ${w} ${h}`);
  const parts = [`<rect x="0.5" y="0.5" width="${w - 1}" height="${h - 1}" rx="8" fill="${rgba(r.co)}" stroke="${darker(r.co, 28)}"/>`];
  if (n) {
    const pad = 8, namesH = r.fs + 4, top = pad, bottom = h - namesH - 2;
    let lo = 0, hi = 0, bars = 0;
    for (const s of r.se) {
      if (s.bars) bars += 1;
      for (const v of s.v) { lo = Math.min(lo, v); hi = Math.max(hi, v); }
    }
    if (hi <= lo) hi = lo + 1;
    const yOf = (v) => bottom - ((v - lo) / (hi - lo)) * (bottom - top);
    const colW = w / n;
    const band = (i, a) => { if (i >= 0 && i < n) parts.push(`<rect x="${colW * i + 1}" y="2" width="${colW - 2}" height="${h - 4}" rx="3" fill="rgba(52,104,196,${a})"/>`); };
    band(r.sel, 0.13);
    if (r.pt !== r.sel) band(r.pt, 0.08);
    parts.push(`<line x1="4" x2="${w - 4}" y1="${yOf(0)}" y2="${yOf(0)}" stroke="rgba(110,110,124,.8)"/>`);
    const inner = colW * 0.72, barW = bars ? inner / bars : 0;
    let bar = 0;
    for (const s of r.se) {
      if (!s.bars) continue;
      s.v.slice(0, n).forEach((v, i) => {
        const ya = yOf(Math.max(v, 0)), yb = yOf(Math.min(v, 0));
        if (yb - ya >= 0.5) parts.push(`<rect x="${colW * i + (colW - inner) / 2 + barW * bar}" y="${ya}" width="${Math.max(barW - 1, 0)}" height="${yb - ya}" fill="${rgba(s.co)}"/>`);
      });
      bar += 1;
    }
    for (const s of r.se) {
      if (s.bars) continue;
      const pts = s.v.slice(0, n).map((v, i) => `${colW * (i + 0.5)},${yOf(v)}`);
      parts.push(`<polyline points="${pts.join(' ')}" fill="none" stroke="${rgba(s.co)}" stroke-width="2"/>`);
      for (const p of pts) { const [x, y] = p.split(','); parts.push(`<circle cx="${x}" cy="${y}" r="3" fill="${rgba(s.co)}"/>`); }
    }
    const every = colW >= r.fs * 2.2 ? 1 : 2;
    const esc = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    for (let i = 0; i < n; i += every) {
      const ink = i === r.sel ? 'rgb(52,104,196)' : 'rgb(80,80,92)';
      parts.push(`<text x="${colW * (i + 0.5)}" y="${bottom + 2 + namesH / 2}" font-size="${Math.max(r.fs * EM, floorFont())}" text-anchor="middle" dominant-baseline="central" fill="${ink}">${esc(r.cols[i].slice(0, 3))}</text>`);
    }
  }
  svg.innerHTML = parts.join('');
}

function create(rec) {
  const box = document.createElement('div');
  box.className = 'w';
  let face = null;
  switch (rec.t) {
    case 'window':
      box.classList.add('win', rec.sc ? 'screen' : 'popup');
      break;
    case 'panel':
      box.classList.add('panel');
      break;
    case 'label':
      face = document.createElement('div');
      face.className = 'f text';
      break;
    case 'button':
      face = document.createElement('button');
      face.type = 'button';
      face.className = 'f';
      face.addEventListener('click', () => { if (page.press(target(els.get(rec.k).rec))) after(); });
      break;
    case 'slider':
      face = document.createElement('input');
      face.type = 'range';
      face.className = 'f';
      face.addEventListener('input', () => { page.slide(els.get(rec.k).rec.id, Number(face.value)); after(); });
      break;
    case 'field':
      face = document.createElement('input');
      face.type = 'text';
      face.className = 'f';
      face.autocomplete = 'off';
      face.enterKeyHint = 'done';
      face.addEventListener('input', () => { page.type(els.get(rec.k).rec.id, face.value); after(); });
      face.addEventListener('focus', () => { page.setFocus(els.get(rec.k).rec.id); after(); });
      break;
    case 'check': {
      face = document.createElement('label');
      face.className = 'f check text';
      const input = document.createElement('input');
      input.type = 'checkbox';
      const caption = document.createElement('span');
      face.append(input, caption);
      input.addEventListener('change', () => { page.toggle(els.get(rec.k).rec.id); after(); });
      break;
    }
    case 'image':
      face = document.createElement('img');
      face.className = 'f';
      face.alt = '';
      face.draggable = false;
      break;
    case 'chart':
      face = document.createElementNS(SVG, 'svg');
      face.classList.add('f', 'chart');
      face.addEventListener('click', (e) => {
        const r = els.get(rec.k).rec;
        const n = r.cols.length;
        const bounds = face.getBoundingClientRect();
        const col = n ? Math.floor(((e.clientX - bounds.left) / bounds.width) * n) : -1;
        if (page.point(r.id, col >= 0 && col < n ? col : -1)) after();
      });
      break;
    default:  // a kind this page does not know yet: a plain box in its place
      box.classList.add('unknown');
  }
  if (face) box.append(face);
  // A pop-up sits in a room of its own that clips it when it is larger than the room.
  let outer = box;
  if (rec.t === 'window' && !rec.sc) {
    outer = document.createElement('div');
    outer.className = 'room';
    outer.append(box);
  }
  const parent = rec.p ? els.get(rec.p)?.box : stage;
  (parent || stage).append(outer);
  const e = { box, face, outer, rec: {} };
  els.set(rec.k, e);
  return e;
}

function update(rec) {
  const e = els.get(rec.k) || create(rec);
  const old = e.rec;
  const { box, face } = e;
  box.dataset.id = rec.id;
  box.dataset.kind = rec.t;
  const s = box.style;
  // A clipped pop-up is placed in its room, the room on the canvas.
  const [cx, cy] = rec.cl ? [rec.cl[0], rec.cl[1]] : [0, 0];
  if (old.x !== rec.x || old.cl?.[0] !== rec.cl?.[0]) s.left = `${rec.x - cx}px`;
  if (old.y !== rec.y || old.cl?.[1] !== rec.cl?.[1]) s.top = `${rec.y - cy}px`;
  if (e.outer !== box && String(old.cl) !== String(rec.cl)) {
    const o = e.outer.style;
    e.outer.classList.toggle('clipped', !!rec.cl);
    [o.left, o.top, o.width, o.height] = rec.cl ? rec.cl.map((n) => `${n}px`) : ['', '', '', ''];
  }
  if (old.w !== rec.w) s.width = `${rec.w}px`;
  if (old.h !== rec.h) s.height = `${rec.h}px`;
  box.classList.toggle('hidden', !rec.v);
  if (rec.fs !== undefined) s.setProperty('--fs', `${rec.fs * EM}px`);
  switch (rec.t) {
    case 'window':
      box.classList.toggle('idle', !rec.in);
      box.classList.toggle('framed', !!rec.fr);
      s.background = rec.fr ? rgba(rec.co) : 'transparent';
      break;
    case 'panel':
      box.classList.toggle('framed', !!rec.fr);
      s.background = rec.fr ? rgba(rec.co) : 'transparent';
      s.borderColor = rec.fr ? darker(rec.co, 28) : 'transparent';
      break;
    case 'label':
      if (old.tx !== rec.tx) face.textContent = rec.tx;
      face.classList.toggle('bold', !!rec.b);
      face.classList.toggle('nowrap', !rec.wr);
      face.classList.toggle('centered', !!rec.c);
      face.classList.toggle('right', !!rec.ra);
      face.classList.toggle('cut', rec.fi === FIT_CUT);
      face.style.color = rgba(rec.co);
      face.title = rec.fi === FIT_CUT ? rec.tx : '';
      if (rec.fi === FIT_SHRINK && (old.tx !== rec.tx || old.w !== rec.w || old.fs !== rec.fs)) shrink(face, rec);
      break;
    case 'button': {
      face.disabled = !rec.e;
      face.classList.toggle('flat', !!rec.fl);
      face.classList.toggle('centered', !!rec.c);
      face.classList.toggle('icon', !!rec.im && !rec.tx);
      face.style.fontWeight = rec.b ? 'bold' : 'normal';
      face.classList.toggle('pressed', !!rec.pr);
      face.style.color = rec.e || rec.fl ? rgba(rec.co) : '';
      if (old.tx !== rec.tx || old.im !== rec.im) {
        face.replaceChildren();
        if (rec.im) {
          const img = document.createElement('img');
          img.src = rec.im;
          img.alt = '';
          img.draggable = false;
          face.append(img);
        }
        if (rec.tx) {
          const cap = document.createElement('span');
          cap.className = 'cap';
          cap.textContent = rec.tx;
          face.append(cap);
        }
        face.setAttribute('aria-label', rec.tx || rec.id);
      }
      break;
    }
    case 'slider':
      face.min = rec.mn;
      face.max = rec.mx;
      face.step = rec.st > 0 ? rec.st : 'any';
      if (Number(face.value) !== rec.va) face.value = rec.va;
      face.disabled = !rec.e;
      break;
    case 'field':
      if (face.value !== rec.tx) face.value = rec.tx;
      face.maxLength = rec.ml;
      face.disabled = !rec.e;
      face.style.color = rgba(rec.co);
      break;
    case 'check': {
      const [input, caption] = face.children;
      input.checked = !!rec.ch;
      input.disabled = !rec.e;
      if (old.tx !== rec.tx) caption.textContent = rec.tx;
      face.style.color = rgba(rec.co);
      break;
    }
    case 'image':
      if (old.im !== rec.im) face.src = rec.im;
      face.classList.toggle('keep', !!rec.ka);
      break;
    case 'chart':
      drawChart(face, rec);
      break;
    default:
      break;
  }
  // Touch areas follow where widgets are and whether they show, within their window: a new text
  // or a window that only moved (scrolled) keeps them.
  const moved = old.x !== rec.x || old.y !== rec.y || old.w !== rec.w || old.h !== rec.h;
  if (old.v !== rec.v || (moved && rec.t !== 'window')) hitsDirty = true;
  e.rec = rec;
}

// ---- Touch areas: a button or check box answers a finger over at least 44 CSS pixels each way,
// beyond its drawn face where that is smaller. Where two such areas would overlap, the line
// between them runs halfway between the two faces, so neither steals the other's taps; sliders,
// text fields and charts keep their own faces, and an area stops at their edge.
let hitsDirty = true;
const GROWS = new Set(['button', 'check']), KEEPS = new Set(['slider', 'field', 'chart']);

function placeHits() {
  hitsDirty = false;
  const least = 44 / scale;
  const windows = new Map();  // window key -> [{ e, fixed, x0, y0, x1, y1, h: [x0, y0, x1, y1] }]
  for (const e of els.values()) {
    const r = e.rec;
    if (!GROWS.has(r.t) && !KEEPS.has(r.t)) continue;
    let x = 0, y = 0, shown = true, p = r;
    while (p && p.t !== 'window') {
      shown = shown && !!p.v;
      x += p.x;
      y += p.y;
      p = els.get(p.p)?.rec;
    }
    if (!p || !shown || !p.v) continue;
    const fixed = KEEPS.has(r.t);
    const grow = (a, b) => { const d = fixed ? 0 : Math.max(0, least - (b - a)) / 2; return [a - d, b + d]; };
    const [hx0, hx1] = grow(x, x + r.w), [hy0, hy1] = grow(y, y + r.h);
    if (!windows.has(p.k)) windows.set(p.k, []);
    windows.get(p.k).push({ e, fixed, x0: x, y0: y, x1: x + r.w, y1: y + r.h, h: [hx0, hy0, hx1, hy1] });
  }
  for (const list of windows.values()) {
    for (let i = 0; i < list.length; i += 1) {
      for (let j = i + 1; j < list.length; j += 1) {
        const a = list[i], b = list[j];
        if (a.fixed && b.fixed) continue;
        if (a.h[0] >= b.h[2] || b.h[0] >= a.h[2] || a.h[1] >= b.h[3] || b.h[1] >= a.h[3]) continue;
        const gapX = Math.max(b.x0 - a.x1, a.x0 - b.x1), gapY = Math.max(b.y0 - a.y1, a.y0 - b.y1);
        if (gapX < 0 && gapY < 0) continue;  // faces that overlap are the layout's to mend
        const [lo, hi] = gapX >= gapY ? [0, 2] : [1, 3];
        const [first, second] = (gapX >= gapY ? a.x1 <= b.x0 : a.y1 <= b.y0) ? [a, b] : [b, a];
        const edge1 = lo ? first.y1 : first.x1, edge2 = lo ? second.y0 : second.x0;
        const mid = first.fixed ? edge1 : second.fixed ? edge2 : (edge1 + edge2) / 2;
        if (!first.fixed) first.h[hi] = Math.min(first.h[hi], mid);
        if (!second.fixed) second.h[lo] = Math.max(second.h[lo], mid);
      }
    }
    for (const { e, fixed, x0, y0, h } of list) {
      if (fixed) continue;
      const s = e.face.style;
      const v = [h[0] - x0, h[1] - y0, h[2] - h[0], h[3] - h[1]].map((n) => `${n.toFixed(2)}px`);
      if (s.getPropertyValue('--hx') !== v[0]) s.setProperty('--hx', v[0]);
      if (s.getPropertyValue('--hy') !== v[1]) s.setProperty('--hy', v[1]);
      if (s.getPropertyValue('--hw') !== v[2]) s.setProperty('--hw', v[2]);
      if (s.getPropertyValue('--hh') !== v[3]) s.setProperty('--hh', v[3]);
    }
  }
}

let focusKey = '';
const tipBox = document.createElement('div');
tipBox.className = 'tip hidden';
stage.append(tipBox);

// Below the widget, else above it; always inside the canvas.
function showTip(tip) {
  if (!tip) { tipBox.classList.add('hidden'); return; }
  if (tipBox.textContent !== tip.tx) tipBox.textContent = tip.tx;
  tipBox.classList.remove('hidden');
  const cw = stage.offsetWidth, ch = stage.offsetHeight;
  const bw = tipBox.offsetWidth, bh = tipBox.offsetHeight;
  const x = Math.min(Math.max(tip.x, 4), Math.max(4, cw - bw - 4));
  let y = tip.y + tip.h + 6;
  if (y + bh > ch - 4) y = Math.max(4, tip.y - bh - 6);
  tipBox.style.left = `${x}px`;
  tipBox.style.top = `${y}px`;
}

function draw() {
  const t0 = performance.now();
  const f = JSON.parse(page.frame());
  if (f.cv[0] !== canvasW || f.cv[1] !== canvasH) place(f.cv[0], f.cv[1]);
  for (const k of f.del) {
    const e = els.get(k);
    if (e) { e.outer.remove(); els.delete(k); }
  }
  for (const rec of f.set) update(rec);
  if (f.del.length) hitsDirty = true;
  f.order.forEach((k, i) => { const e = els.get(k); if (e) e.outer.style.zIndex = String(i); });
  if (focusKey !== f.focus) {
    els.get(focusKey)?.box.classList.remove('focused');
    focusKey = f.focus;
    els.get(focusKey)?.box.classList.add('focused');
  }
  if (hitsDirty) placeHits();
  showTip(f.tip);
  savebar.hidden = !page.onTitle();
  exportButton.disabled = !page.hasSave();
  const ms = performance.now() - t0;
  state.lastFrameMs = ms;
  state.worstFrameMs = Math.max(state.worstFrameMs, ms);
  state.frames += 1;
}

// The canvas on the viewport: after a resize, and when the interface scale changes it.
let canvasW = 0, canvasH = 0;
let laidW = 0, laidH = 0;
const typing = () => document.activeElement instanceof HTMLInputElement && document.activeElement.type === 'text';
function layout() {
  const vw = window.innerWidth, vh = window.innerHeight;
  // A viewport with no room (a page being hidden, say) keeps the canvas as it was; so does a
  // phone's keyboard coming up under the text field, which takes only height (the browser keeps
  // the field in view above it), until the field lets the keyboard go.
  if (vw < 1 || vh < 1 || (typing() && vw === laidW && vh < laidH)) return;
  [laidW, laidH] = [vw, vh];
  place(...JSON.parse(page.resize(vw, vh)));
  draw();
}

function place(cw, ch) {
  const vw = Math.max(1, window.innerWidth), vh = Math.max(1, window.innerHeight);
  [canvasW, canvasH] = [cw, ch];
  scale = Math.min(vw / cw, vh / ch);
  state.scale = scale;
  stage.style.width = `${cw}px`;
  stage.style.height = `${ch}px`;
  const ox = (vw - cw * scale) / 2, oy = (vh - ch * scale) / 2;
  stage.style.transform = `translate(${ox}px, ${oy}px) scale(${scale})`;
  // The smallest text, in canvas units, so it comes out right in CSS pixels.
  stage.style.setProperty('--minfont', `${12 / scale}px`);
  hitsDirty = true;
}

// A frame's script time (the ticks and the redraw), the last few hundred kept for the benchmark.
state.frameMs = [];
function recordFrame(ms) {
  state.frameMs.push(ms);
  if (state.frameMs.length > 600) state.frameMs.shift();
}

// ---- Time: the 60-tick update from animation frames; a hidden page stops the clock and coming
// back does not fast-forward the missed time.
let last = null, banked = 0;
function loop(now) {
  if (last !== null && !document.hidden) {
    banked += Math.min((now - last) / 1000, 1);
    let ticks = 0;
    while (banked >= TICK && ticks < MAX_CATCH_UP) { banked -= TICK; ticks += 1; }
    if (banked >= TICK) banked = 0;
    if (ticks) {
      const t0 = performance.now();
      const quit = page.tick(ticks);
      draw();
      recordFrame(performance.now() - t0);
      if (quit) { location.reload(); return; }
    }
  }
  last = now;
  requestAnimationFrame(loop);
}

// Phones end background pages without warning: a hidden page saves a running game, as a closed
// desktop window does.
function hide() {
  last = null;
  banked = 0;
  if (page.gameRunning()) page.saveOnHide();
}
document.addEventListener('visibilitychange', () => {
  if (document.hidden) hide(); else last = null;
});
window.addEventListener('pagehide', hide);

// ---- Saves to and from other machines.
importInput.addEventListener('change', async () => {
  const file = importInput.files[0];
  importInput.value = '';
  if (!file) return;
  const text = await file.slice(0, Module.Page.maxImportBytes()).text();
  page.importSave(text);
  after();
});
exportButton.addEventListener('click', () => {
  const text = page.saveText();
  if (!text) return;
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  a.download = 'data_quorvale.cfg';
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
});

// The desktop's keys, for a browser with a keyboard. While the page's own text input has the
// focus it types; only Enter, Esc and Tab reach the game then.
const KEYS = { ' ': 'space', Escape: 'escape', Enter: 'return', Tab: 'tab', ArrowLeft: 'left',
  ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', PageUp: 'pageup', PageDown: 'pagedown',
  f: 'f', n: 'n', c: 'c', F: 'f', N: 'n', C: 'c' };
window.addEventListener('keydown', (e) => {
  audio.unlock();
  const name = KEYS[e.key];
  if (!name || e.ctrlKey || e.metaKey || e.altKey) return;
  const typing = e.target instanceof HTMLInputElement && e.target.type === 'text';
  if (typing && !['return', 'escape', 'tab'].includes(name)) return;
  // A focused slider steps itself with the arrows (its input event slides the game's).
  if (e.target instanceof HTMLInputElement && e.target.type === 'range' && ['left', 'right', 'up', 'down'].includes(name)) return;
  e.preventDefault();
  if (page.key(name, e.shiftKey)) after();
}, { capture: true });
window.addEventListener('pointerdown', () => audio.unlock(), { capture: true });
// The mouse's place on the canvas, for hover looks and tips (a finger has no hover).
stage.addEventListener('pointermove', (e) => {
  if (e.pointerType !== 'mouse') return;
  const r = stage.getBoundingClientRect();
  page.pointerAt((e.clientX - r.left) / scale, (e.clientY - r.top) / scale);
});
stage.addEventListener('pointerleave', () => page.pointerGone());
// A pop-up larger than its room scrolls under a drag (finger or mouse) or the wheel. A drag
// beyond a few pixels is a scroll, not a tap: the button it started on is not pressed.
const DRAG_SLOP = 8;  // CSS pixels
let drag = null, swallowClick = false;
function scrollBy(dx, dy) {
  if (page.scroll(dx / scale, dy / scale)) after();
}
stage.addEventListener('pointerdown', (e) => {
  swallowClick = false;
  drag = null;
  if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
  if (e.target.closest('input[type=range], input[type=text]')) return;  // they drag themselves
  if (!e.target.closest('.room')) return;  // a pop-up, or the room around one that overflows it
  drag = { id: e.pointerId, x: e.clientX, y: e.clientY, moved: false };
});
window.addEventListener('pointermove', (e) => {
  if (!drag || e.pointerId !== drag.id) return;
  const dx = e.clientX - drag.x, dy = e.clientY - drag.y;
  if (!drag.moved && Math.hypot(dx, dy) < DRAG_SLOP) return;
  drag.moved = true;
  drag.x = e.clientX;
  drag.y = e.clientY;
  scrollBy(-dx, -dy);  // the window follows the finger
});
const dragEnds = (e) => {
  if (!drag || e.pointerId !== drag.id) return;
  swallowClick = drag.moved;
  drag = null;
};
window.addEventListener('pointerup', dragEnds);
window.addEventListener('pointercancel', dragEnds);
window.addEventListener('click', (e) => {
  if (!swallowClick) return;
  swallowClick = false;
  e.preventDefault();
  e.stopPropagation();
}, { capture: true });
stage.addEventListener('wheel', (e) => {
  if (e.ctrlKey) return;  // the browser's own zoom
  e.preventDefault();
  const unit = e.deltaMode === 1 ? 16 : e.deltaMode === 2 ? window.innerHeight : 1;  // lines, pages
  scrollBy(e.deltaX * unit, e.deltaY * unit);
}, { passive: false });
window.addEventListener('resize', layout);
stage.addEventListener('focusout', () => setTimeout(layout, 0));
document.addEventListener('dblclick', (e) => e.preventDefault(), { passive: false });

layout();
// The title's first paint: the frame after its elements were laid out.
requestAnimationFrame(() => { state.titlePaintMs = performance.now(); });
requestAnimationFrame(loop);
if ('serviceWorker' in navigator && params.get('sw') !== '0') {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
state.ready = true;
