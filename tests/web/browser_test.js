'use strict';
// The page in a real browser: Debian's Chromium, headless, driven by playwright-core, in a
// phone-shaped landscape viewport with touch. Taps through consent and the menus where the
// buttons are drawn (found with the automation command `rect`), plays a desert level to its
// end with the built-in pilot's touch controls (after a pause while the page was hidden),
// returns to the menu, reloads the page and
// checks that cash, progress and consent were kept; a game controller reported by the page's
// Gamepad API then walks the menu. The menu and mission screenshots are checked for their
// structure (not black, the buttons and controls drawn where they are).
//
//   node tests/web/browser_test.js PAGE_FOLDER [SCREENSHOT_FOLDER]
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { decodePng } = require('./png');

const pageFolder = path.resolve(process.argv[2] || 'build-web/page');
const shots = process.argv[3] || fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-shots-'));
const kViewport = { width: 800, height: 360 };  // a 20:9 phone held sideways
const kPixelRatio = 2;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png' };

// A file server on the loopback address for the page folder.
function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Debian's Chromium from PATH; playwright-core never downloads a browser of its own.
function findOnPath(name) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(folder, name);
    if (folder && fs.existsSync(file)) return file;
  }
  throw new Error(name + ' is not on PATH: run scripts/install-deps.sh');
}

const results = { passed: 0, failed: 0 };
async function check(name, body) {
  try {
    await body();
    results.passed += 1;
    console.log('ok: ' + name);
  } catch (error) {
    results.failed += 1;
    console.log('FAILED: ' + name + '\n  ' + String(error && error.stack || error).split('\n').slice(0, 6).join('\n  '));
    throw error;
  }
}

async function command(page, line) {
  return page.evaluate((l) => window.korvane.command(l), line);
}

async function state(page) {
  return JSON.parse(await command(page, 'dump --compact'));
}

// Waits until `test(state)` holds, stepping nothing itself: the page plays in real time.
async function waitFor(page, what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let last, told = Date.now();
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    if (Date.now() - told > 10000) {
      told = Date.now();
      console.log('  waiting for ' + what + ': ' + last.scene + ' at ' + last.time.toFixed(1) + ' s of game time');
    }
    await page.waitForTimeout(100);
  }
  throw new Error('waited ' + seconds + ' s for ' + what + '; scene ' + (last && last.scene));
}

function shown(s, objectPath) {
  const o = s.objects[objectPath];
  return Boolean(o && o.activeInHierarchy);
}

// The middle of the rectangle an element is drawn in, in CSS pixels of the page.
async function centreOf(page, target) {
  const reply = await command(page, 'rect ' + target);
  const m = /^rect \S+ (-?\d+) (-?\d+) (\d+) (\d+)/.exec(reply);
  assert.ok(m, 'rect ' + target + ' said: ' + reply);
  const [x, y, w, h] = m.slice(1).map(Number);
  return { x: (x + w / 2) / kPixelRatio, y: (y + h / 2) / kPixelRatio, box: { x, y, w, h } };
}

async function tap(page, target) {
  const at = await centreOf(page, target);
  assert.ok(at.x > 0 && at.y > 0 && at.x < kViewport.width && at.y < kViewport.height,
    target + ' is drawn off the screen at ' + JSON.stringify(at));
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

async function tapAndWait(page, target, what, test) {
  await tap(page, target);
  return waitFor(page, what, test, 20);
}

// A screenshot's pixels, and their statistics inside a box of screen pixels.
async function screenshot(page, name) {
  const file = path.join(shots, name + '.png');
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

function statistics(picture, box = { x: 0, y: 0, w: picture.width, h: picture.height }) {
  let sum = 0, sumSquares = 0, n = 0;
  const colours = new Set();
  for (let y = Math.max(0, box.y); y < Math.min(picture.height, box.y + box.h); y += 2)
    for (let x = Math.max(0, box.x); x < Math.min(picture.width, box.x + box.w); x += 2) {
      const i = (y * picture.width + x) * 4;
      const r = picture.rgba[i], g = picture.rgba[i + 1], b = picture.rgba[i + 2];
      const light = 0.2126 * r + 0.7152 * g + 0.0722 * b;
      sum += light; sumSquares += light * light; n += 1;
      colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    }
  const mean = sum / n;
  return { mean, spread: Math.sqrt(Math.max(0, sumSquares / n - mean * mean)), colours: colours.size };
}

// A game controller in the standard layout that the page's Gamepad API reports, held by
// the test through window.korvaneTestPad (buttons by their standard numbers, four axes).
function installTestPad() {
  window.korvaneTestPad = { axes: [0, 0, 0, 0], held: new Set() };
  const pad = () => {
    const held = window.korvaneTestPad.held;
    const buttons = [];
    for (let i = 0; i < 17; i += 1)
      buttons.push({ pressed: held.has(i), touched: held.has(i), value: held.has(i) ? 1 : 0 });
    return { id: 'test pad', index: 0, connected: true, mapping: 'standard',
      timestamp: performance.now(), axes: window.korvaneTestPad.axes.slice(), buttons };
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads',
    { configurable: true, value: () => [pad(), null, null, null] });
}

// A pad button held for a few frames, then let go for a few.
async function padPress(page, button) {
  await page.evaluate((b) => window.korvaneTestPad.held.add(b), button);
  await page.waitForTimeout(250);
  await page.evaluate((b) => window.korvaneTestPad.held.delete(b), button);
  await page.waitForTimeout(250);
}
const kPadA = 0, kPadUp = 12, kPadDown = 13;

async function openPage(context, url, init) {
  const page = await context.newPage();
  if (init) await page.addInitScript(init);
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.korvane && (window.korvane.ready || window.korvane.ended),
    null, { timeout: 120000 });
  const ended = await page.evaluate(() => window.korvane.ended);
  assert.strictEqual(ended, '', 'the game stopped: ' + ended);
  return { page, readyMs: Date.now() - started };
}

async function main() {
  assert.ok(fs.existsSync(path.join(pageFolder, 'korvane.wasm')), 'no page in ' + pageFolder + ': run make web');
  const server = await serve(pageFolder);
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.KORVANE_CHROMIUM || findOnPath('chromium'), args, headless: true,
    viewport: kViewport, deviceScaleFactor: kPixelRatio, isMobile: true, hasTouch: true,
  });
  try {
    let { page, readyMs } = await openPage(context, url);
    console.log('first menu frame after ' + readyMs + ' ms');

    await check('consent is asked on a fresh browser and a tap agrees', async () => {
      const s = await state(page);
      assert.strictEqual(s.scene, 'KorvaneConsent');
      await tapAndWait(page, '/Canvas/TermsPanel/YesButton', 'the main menu', (t) => t.scene === 'KorvaneMainMenu');
    });

    await check('the menu is drawn: not black, the play button where rect says', async () => {
      await page.waitForTimeout(500);
      const picture = await screenshot(page, 'menu');
      assert.strictEqual(picture.width, kViewport.width * kPixelRatio);
      const whole = statistics(picture);
      assert.ok(whole.mean > 12 && whole.colours > 20, 'menu screenshot ' + JSON.stringify(whole));
      const play = (await centreOf(page, '/Canvas/MainPanel/PlayButton')).box;
      const button = statistics(picture, play);
      assert.ok(button.spread > 8, 'nothing drawn where the play button is: ' + JSON.stringify(button));
    });

    let levelStart = 0;
    await check('taps choose the desert chapter and its first level', async () => {
      await tapAndWait(page, '/Canvas/MainPanel/PlayButton', 'the chapters', (t) => shown(t, '/Canvas/ChapterPanel'));
      await tap(page, '/Canvas/ChapterPanel/Chapter1');
      await page.waitForTimeout(400);
      await tap(page, '/Canvas/ChapterPanel/LevelPage1/Level01');
      await page.waitForTimeout(400);
      levelStart = (await tapAndWait(page, '/Canvas/ChapterPanel/PlayLevelButton', 'the desert level',
        (t) => t.scene === 'desertGame Scene')).time;
    });

    await check('a hidden page pauses the game, and a tap on resume goes on', async () => {
      // The level's opening (the objective and the camera's flight, about 13 s) cannot be paused.
      await waitFor(page, 'the end of the opening', (t) => shown(t, '/Canvas/HUD/PauseButton') && t.time > levelStart + 14, 60);
      // What the page does when the browser hides it (another tab, the phone locked).
      await page.evaluate(() => window.Module._korvane_page_hidden());
      await waitFor(page, 'the pause panel', (t) => shown(t, '/Canvas/PausePanel'), 10);
      await page.waitForTimeout(300);
      await tapAndWait(page, '/Canvas/PausePanel/ResumeButton', 'the game again',
        (t) => !shown(t, '/Canvas/PausePanel'));
    });

    await check('the pilot plays the level to its end through the touch controls', async () => {
      assert.strictEqual(await command(page, 'pilot on'), '');
      await page.waitForTimeout(1500);
      const picture = await screenshot(page, 'mission');
      const whole = statistics(picture);
      assert.ok(whole.mean > 12 && whole.spread > 10 && whole.colours > 40, 'mission screenshot ' + JSON.stringify(whole));
      // The 3D view fills the screen: its middle band is not one flat colour.
      const middle = statistics(picture, { x: picture.width / 4, y: picture.height / 4, w: picture.width / 2, h: picture.height / 2 });
      assert.ok(middle.spread > 5, 'the middle of the mission is flat: ' + JSON.stringify(middle));
      await waitFor(page, 'the level complete panel', (t) => shown(t, '/Canvas/LevelCompletePanel'), 240);
      // The player's fingers take over again.
      assert.strictEqual(await command(page, 'pilot off'), '');
    });

    let cash, progress;
    await check('a tap returns to the menu with the reward paid and the level counted', async () => {
      await page.waitForTimeout(500);
      const s = await tapAndWait(page, '/Canvas/LevelCompletePanel/MenuButton', 'the main menu',
        (t) => t.scene === 'KorvaneMainMenu');
      cash = s.prefs.int.Cash;
      progress = s.prefs.int.DesertLevel;
      assert.ok(cash > 300, 'cash ' + cash);
      assert.strictEqual(progress, 1);
    });

    await check('a reload keeps cash, progress and consent', async () => {
      const written = await page.evaluate(() => window.korvane.savesWritten);
      assert.ok(written > 0, 'the saves were never written to IndexedDB');
      await page.waitForTimeout(1000);
      await page.close();
      // The reloaded page has a game controller plugged in (next check).
      ({ page } = await openPage(context, url, installTestPad));
      const s = await waitFor(page, 'the main menu', (t) => t.scene === 'KorvaneMainMenu', 20);
      assert.strictEqual(s.prefs.int.Cash, cash);
      assert.strictEqual(s.prefs.int.DesertLevel, progress);
      assert.strictEqual(s.prefs.int.userConsent, 1);
    });

    await check('a game controller walks the menu with the d-pad and A presses PLAY', async () => {
      // The first press takes the button nearest the middle (SHOP), up goes to PLAY.
      await padPress(page, kPadDown);
      await padPress(page, kPadUp);
      assert.ok(!shown(await state(page), '/Canvas/ChapterPanel'), 'the chapters opened before A');
      await padPress(page, kPadA);
      await waitFor(page, 'the chapters', (t) => shown(t, '/Canvas/ChapterPanel'), 10);
    });

    await check('a second tab of the same browser says the game is open elsewhere', async () => {
      const second = await context.newPage();
      await second.goto(url);
      await second.waitForFunction(() => /another tab/.test(document.getElementById('status').textContent),
        null, { timeout: 10000 });
      assert.strictEqual(await second.evaluate(() => window.korvane.ready), false);
      await second.close();
    });
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    console.log('screenshots in ' + shots);
    console.log(results.passed + ' passed, ' + results.failed + ' failed');
  }
}

main().catch(() => { process.exitCode = 1; });
