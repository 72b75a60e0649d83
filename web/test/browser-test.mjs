// The browser build end to end, in Debian's chromium driven over the DevTools protocol: opens
// the page from a fresh profile, waits for the menu, compares it with the native headless
// frame, plays into the first puzzle and solves it with pointer drags, reloads the page and
// finds the level kept; picks a photo through the grown-ups' "Add photos", drops another on
// the page and finds both in "My photos" after a reload. Prints the measured load time and frame times (figures, not checks:
// speed belongs to benchmarks) and checks the page's compressed size.
// Usage: node browser-test.mjs SITE_FOLDER NATIVE_MENU_PNG OUT_FOLDER
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [site, nativeMenuPng, outFolder] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// The page's files as a web server would send them compressed: the first load (the files
// beside index.html) and the packs fetched on demand (one language's spoken clips per visit).
function pageSize() {
  const measure = (folder) => readdirSync(folder, { withFileTypes: true }).filter((e) => e.isFile())
    .map((e) => {
      const data = readFileSync(join(folder, e.name));
      return { name: e.name, plain: data.length, gzipped: gzipSync(data, { level: 9 }).length };
    });
  const firstLoad = measure(site);
  const packs = measure(join(site, 'packs'));
  const sum = (files, key) => files.reduce((total, f) => total + f[key], 0);
  return { plain: sum(firstLoad, 'plain'), gzipped: sum(firstLoad, 'gzipped'), packs,
    largestPack: Math.max(0, ...packs.map((p) => p.gzipped)) };
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [new URL('../serve.py', import.meta.url).pathname, site, '0']);
    server.stdout.once('data', (line) => resolve({ server, url: line.toString().trim() }));
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, probe, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

const ask = (page, fn, ...args) =>
  page.evaluate((f, a) => (window.Module && Module.calledRun ? Module.ccall(f, 'string', a.map(() => 'string'), a) : ''), fn, args);

async function centre(page, path) {
  const text = await until(path, () => ask(page, 'animal_swap_centre', path));
  const [x, y] = text.split(' ').map(Number);
  return { x, y };
}

// Design pixels to page pixels: the canvas keeps 480 x 800 and the page scales it.
async function toPage(page, point) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (point.x * box.width) / 480, y: box.top + (point.y * box.height) / 800 };
}

async function tap(page, path) {
  const p = await toPage(page, await centre(page, path));
  await page.mouse.click(p.x, p.y);
  await sleep(300);
}

async function drag(page, from, to, steps = 12) {
  const a = await toPage(page, from);
  const b = await toPage(page, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep(16);
  }
  await page.mouse.up();
  await sleep(120);
}

// Main-thread time of each frame the page runs, measured around the game's loop.
async function watchFrames(page) {
  await page.evaluate(() => {
    window.frameTimes = [];
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => { window.frameTimes.push(performance.now() - began); };
  });
}
const takeFrames = (page) => page.evaluate(() => window.frameTimes.splice(0));

const dump = (page) => ask(page, 'animal_swap_dump');

// The path of the object whose child text reads `label` (a map place by its name plate).
async function pathOfLabel(page, label) {
  const line = (await dump(page)).split('\n').find((l) => l.endsWith(`text "${label}"`));
  if (!line) throw new Error(`nothing reads "${label}"`);
  const path = line.slice(0, line.indexOf(' active'));
  return path.slice(0, path.lastIndexOf('/'));
}

// The rectangles ("x y w h") of the objects at `path`, in the dump's order.
async function rects(page, path) {
  return (await dump(page)).split('\n').filter((l) => l.startsWith(`${path} active`))
    .map((l) => l.slice(l.indexOf(' rect ') + 6));
}

async function canvasPixels(page, file) {
  const dataUrl = await page.$eval('#canvas', (c) => c.toDataURL('image/png'));
  writeFileSync(file, Buffer.from(dataUrl.split(',')[1], 'base64'));
}

// From the menu through the grown-ups' gate, which opens to a press held for two seconds.
async function openCorner(page) {
  await until('the menu', async () => (await dump(page)).includes('/Canvas/ButtonPlay active'));
  const gate = await toPage(page, await centre(page, '/Canvas/ButtonGrownUps'));
  await page.mouse.move(gate.x, gate.y);
  await page.mouse.down();
  await sleep(2400);
  await page.mouse.up();
  await until('the grown-ups\' corner', async () => (await dump(page)).includes('/Canvas/ButtonAddPhotos active'));
}

// Two small photos (PNG, drawn by PIL) and a text file: one photo to pick, and the other with
// the text file to drop, each as { name, data } in base64.
function makePhotos(folder) {
  const draw = (name, colour) => {
    const file = join(folder, name);
    execFileSync('/usr/bin/python3', ['-c', 'import sys; from PIL import Image; ' +
      'Image.linear_gradient("L").resize((300, 400)).convert("RGB").point(lambda v: v).save(sys.argv[1]); ' +
      'im = Image.open(sys.argv[1]); im.paste(sys.argv[2], (20, 20, 140, 160)); im.save(sys.argv[1])',
    file, colour]);
    return file;
  };
  const picked = draw('our-cat.png', '#c04040');
  const dropped = draw('our-dog.png', '#4060c0');
  return { picked, dropped: [
    { name: 'our-dog.png', data: readFileSync(dropped).toString('base64') },
    { name: 'notes.txt', data: Buffer.from('not a picture\n').toString('base64') }] };
}

async function main() {
  const size = pageSize();
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`page size: first load ${mb(size.plain)} MB, ${mb(size.gzipped)} MB gzipped; packs ` +
    size.packs.map((p) => `${p.name} ${mb(p.gzipped)} MB`).join(', '));
  check(size.packs.length === 4, 'a pack of spoken clips for each of the four languages');
  check(size.gzipped + size.largestPack <= 12e6,
    'the first load and one language\'s clips are at most 12 MB compressed');

  const { server, url } = await serve();
  const profile = mkdtempSync(join(tmpdir(), 'animal-swap-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
    userDataDir: profile });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.setViewport({ width: 480, height: 800 });

    const started = Date.now();
    await page.goto(`${url}?seed=7`);
    await until('the menu', async () => (await dump(page)).includes('/Canvas/ButtonPlay active'));
    const firstFrameMs = Date.now() - started;
    // speed is measured, not judged here (bench/ and docs/web.md hold the targets)
    console.log(`measured: the menu's first frame ${firstFrameMs} ms after the page was asked for`);

    await sleep(1500);  // the same game time as the native frame: its entrance has settled
    await canvasPixels(page, join(outFolder, 'menu-browser.png'));
    const diff = execFileSync('/usr/bin/python3', [new URL('compare-png.py', import.meta.url).pathname,
      join(outFolder, 'menu-browser.png'), nativeMenuPng]).toString().trim();
    console.log(`menu against the native frame: ${diff}`);
    check(Number(diff.split(' ')[0]) < 2.0, 'the menu matches the native headless frame closely');

    await tap(page, '/Canvas/ButtonPlay');
    await until('the world map', async () => (await dump(page)).includes('SceneMapScript'));
    await page.screenshot({ path: join(outFolder, 'map-browser.png') });
    await tap(page, await pathOfLabel(page, 'Cute'));
    await until('the set of puzzles', async () => (await dump(page)).includes('SceneMapDetailScript'));
    await tap(page, '/Canvas/GroupImageThumb/ViewThumb');
    await until('the puzzle', () => ask(page, 'animal_swap_next_swap'));
    await sleep(500);

    await watchFrames(page);
    let swaps = 0;
    for (let move; (move = await ask(page, 'animal_swap_next_swap')) && swaps < 40; ++swaps) {
      const [x1, y1, x2, y2] = move.split(' ').map(Number);
      await drag(page, { x: x1, y: y1 }, { x: x2, y: y2 });
      if (swaps === 0) await page.screenshot({ path: join(outFolder, 'puzzle-browser.png') });
    }
    // the celebration says the animal's name, from the English pack fetched after the first frame
    check(await page.evaluate(() => Module.animalSwapAssetsFetched('sound/voice/en')),
      'the English spoken clips arrived');
    const said = await until('the voice', () => ask(page, 'animal_swap_voice_clip'), 5000)
      .catch(() => '');
    check(said.startsWith('sound/voice/en/'), `the celebration speaks (${said})`);
    const times = (await takeFrames(page)).sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)] ?? 0;
    const p95 = times[Math.floor(times.length * 0.95)] ?? 0;
    console.log(`measured: ${times.length} frames while dragging, median ${median.toFixed(2)} ms, ` +
      `95th percentile ${p95.toFixed(2)} ms of main-thread time`);
    check(swaps > 0 && !(await ask(page, 'animal_swap_next_swap')), `the puzzle is solved by ${swaps} drags`);
    await sleep(3500);  // the celebration, then the level is saved and written through
    await page.screenshot({ path: join(outFolder, 'solved-browser.png') });
    await page.evaluate(() => Module.animalSwapPersisted());

    await page.reload();
    await until('the menu after the reload', async () => (await dump(page)).includes('/Canvas/ButtonPlay active'));
    await tap(page, '/Canvas/ButtonPlay');
    await until('the world map', async () => (await dump(page)).includes('SceneMapScript'));
    await tap(page, await pathOfLabel(page, 'Cute'));
    await until('the set of puzzles', async () => (await dump(page)).includes('SceneMapDetailScript'));
    await sleep(500);
    writeFileSync(join(outFolder, 'detail-after-reload.txt'), await dump(page));
    await page.screenshot({ path: join(outFolder, 'detail-after-reload.png') });
    // the star frame marks the next level to play: the second one, once the first is cleared
    const thumbs = await rects(page, '/Canvas/GroupImageThumb/ViewThumb');
    const newest = await rects(page, '/Canvas/ViewNewest');
    check(thumbs.length > 1 && newest[0] === thumbs[1],
      `after a reload the next level to play is the second (star frame at ${newest[0]})`);

    // own photos: one picked with the page's file input, which the grown-ups' "Add photos"
    // opens, then one dropped on the page together with a file that is no picture; both become
    // levels of "My photos" and stay after a reload
    const photos = makePhotos(outFolder);
    await page.goto(`${url}?seed=7`);
    await openCorner(page);
    // a language chosen there brings its own spoken clips
    await tap(page, '/Canvas/ButtonLanguage (ja)');
    check(await page.evaluate(() => Module.animalSwapAssetsFetched('sound/voice/ja')),
      'the Japanese clips arrive once Japanese is chosen');
    await tap(page, '/Canvas/ButtonLanguage (en)');
    const [picker] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
      tap(page, '/Canvas/ButtonAddPhotos')]);
    await picker.accept([photos.picked]);
    await until('the toast of the picked photo', async () => (await dump(page)).includes('Added to My photos: 1'));
    await page.evaluate((files) => {
      const transfer = new DataTransfer();
      for (const f of files)
        transfer.items.add(new File([Uint8Array.from(atob(f.data), (c) => c.charCodeAt(0))], f.name));
      document.getElementById('canvas').dispatchEvent(
        new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, photos.dropped);
    const toast = await until('the toast of the drop', async () =>
      (await dump(page)).split('\n').find((l) => l.includes('could not be made into puzzles: notes.txt')), 10000)
      .catch(() => '');
    check(toast.includes('Added to My photos: 1'), `a drop of a photo and a text file adds one (${toast.trim()})`);
    await page.evaluate(() => Module.animalSwapPersisted());
    const ownLevels = async () => {
      await page.goto(`${url}?seed=7`);
      await until('the menu', async () => (await dump(page)).includes('/Canvas/ButtonPlay active'));
      await tap(page, '/Canvas/ButtonPlay');
      await until('the world map', async () => (await dump(page)).includes('SceneMapScript'));
      await tap(page, await pathOfLabel(page, 'My photos'));
      await until('My photos', async () => (await dump(page)).includes('SceneMapDetailScript'));
      await sleep(500);
      return (await rects(page, '/Canvas/GroupImageThumb/ViewThumb')).length;
    };
    const levels = await ownLevels();
    await page.screenshot({ path: join(outFolder, 'my-photos-browser.png') });
    check(levels === 2, `"My photos" holds the picked and the dropped photo after a reload (${levels})`);

    // taking a photo out in the corner's list is written through at once, and stays out
    await page.goto(`${url}?seed=7`);
    await openCorner(page);
    await tap(page, '/Canvas/ButtonMyPhotos');
    await until('the list of My photos', async () => (await dump(page)).includes('/Canvas/GroupPhotos/Photo (1) active'));
    await page.evaluate(() => {
      window.writesThrough = 0;
      const persist = Module.animalSwapPersist;
      Module.animalSwapPersist = () => { ++window.writesThrough; persist(); };
    });
    await tap(page, '/Canvas/GroupPhotos/Photo (1)');
    await tap(page, '/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes');
    check(await page.evaluate(() => window.writesThrough) > 0, 'the removal is written through');
    await page.evaluate(() => Module.animalSwapPersisted());
    const left = await ownLevels();
    check(left === 1, `after taking one out and a reload "My photos" holds one photo (${left})`);
    check(errors.length === 0, `no errors in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  () => {
    if (failures.length) {
      console.log(`browser test: ${failures.length} failed`);
      process.exit(1);
    }
    console.log('browser test: all passed');
  },
  (e) => {
    console.error(`browser test: ${e.stack || e}`);
    process.exit(1);
  });
