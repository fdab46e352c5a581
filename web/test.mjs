// The browser test: plays the test build (build-web/test) in Debian's headless Chromium as a phone
// with real touch events: the card an upright phone shows, a close-up in the hall saved to
// IndexedDB, a second tab that must not write over the first's later save, an offline reload whose
// Continue brings the close-up back, and the card Quit game ends on; then it plays the walkthrough
// script from a fresh start to its end on the test's own clock. Reads the game through the test
// build's state query.
// node web/test.mjs [build folder] [walkthrough script]
import { chromium } from 'playwright-core';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';
import { parse, play } from './walkthrough.mjs';
import { sandboxArgs } from './chromium.mjs';

const root = resolve(process.argv[2] ?? 'build-web');
const repo = fileURLToPath(new URL('..', import.meta.url));
const scriptFile = process.argv[3] ? resolve(process.argv[3]) : resolve(repo, 'tests/scripts/walkthrough.script');
if (!existsSync(scriptFile)) {
  console.error(`FAILED: there is no walkthrough script at ${scriptFile}`);
  process.exit(1);
}
let walkthrough;
try {
  walkthrough = parse(readFileSync(scriptFile, 'utf8'), scriptFile);
} catch (e) {
  console.error(`FAILED: ${e.message}`);
  process.exit(1);
}
const TITLE = 2, INSTRUCTIONS = 3, HALL = 4;
const PLAY = [244, 252], NEXT = [664, 440], CONTINUE = [244, 336];
const HALL_CLOSEUP = 2, MV2 = [686, 214];  // the brass box on the pipe: hotspot mv2
const MV2_CLOSE = [402, 448.5];  // the close-up's down arrow
const MENU = [766, 32.5], MENU_OPENS_MS = 1000, QUIT = [402, 366.5];  // the title's menu and its Quit game
const AD_CLOSE = [760, 40], AD_CLOSABLE_MS = 2500;  // the interstitial the splash ends on: its close shows at 2 s, it closes itself at 5 s

// The game's state dump, after the touches that already arrived.
const stateOf = (page) => page.evaluate(() => {
  const text = Module._lv_state(Module.larkvaneLoop);
  const json = JSON.parse(Module.UTF8ToString(text));
  Module._free(text);
  return json;
});
const booted = (page) =>
  page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameMs !== undefined, null, { timeout: 30000 });
// The art the first screens do not show arrives after the first frame.
const allArt = (page) => page.waitForFunction(() => Module.artComplete === true, null, { timeout: 30000 });
// Design units to page pixels through the canvas as the page stretched it.
const pixelsOf = async (page) => {
  const box = await page.locator('#canvas').boundingBox();
  return ([x, y]) => [box.x + x * box.width / 800, box.y + y * box.height / 530];
};

// Ten page pixels to a design unit, so the tenths the scripts use reach the game as they are.
const FINE = 10;
// Where a finger must touch for the game to see a design point, along one axis. The page hands the
// canvas whole pixels from its edge and SDL passes their share of its size on as a float, a hair
// off the point. Of the pixels next to it, the one the game will read closest to the point wins,
// but never one across a whole unit: the art's pixels lie on whole units, and so do most edges of
// the areas that take touches, so the finger lands where the runner's does.
const fingerAxis = (value, start, size, units) => {
  const seen = (k) => Math.fround(k / size) * units;
  const near = Math.floor(value * size / units);
  const candidates = [near - 1, near, near + 1].filter((k) => Math.floor(seen(k)) === Math.floor(value));
  const best = candidates.sort((a, b) => Math.abs(seen(a) - value) - Math.abs(seen(b) - value))[0] ?? near;
  return start + best + 0.5;
};

// The walkthrough on a fresh page whose game runs on the test's time alone: each wait, and each
// slice of a drag, moves the game's clock by exactly its time, while the finger arrives as real
// touch events through the browser and SDL. Between two touches no game time passes, as in the
// headless runner, so the page plays the very game the runner plays.
async function playWalkthrough(browser, url, failures) {
  const context = await browser.newContext({ viewport: { width: 800 * FINE, height: 530 * FINE }, hasTouch: true });
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => failures.push(`page error in the walkthrough: ${e.message}`));
    await page.goto(`${url}?clock=held`);
    await booted(page);
    await allArt(page);
    // Nobody looks at the page meanwhile, and the picture stretched ten times over would cost the
    // browser a third of a second a touch: the canvas goes on drawing and taking touches unseen.
    await page.addStyleTag({ content: '#canvas { opacity: 0; }' });
    const cdp = await context.newCDPSession(page);
    const box = await page.locator('#canvas').boundingBox();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y]) => ({
        x: fingerAxis(x, box.x, box.width, 800), y: fingerAxis(y, box.y, box.height, 530), id: 0,
      })),
    });
    await play(walkthrough, {
      down: (p) => touch('touchStart', [p]),
      move: (p) => touch('touchMove', [p]),
      up: () => touch('touchEnd', []),
      advance: async (ms, where) => {
        if (!await page.evaluate((t) => Module._lv_advance(Module.larkvaneLoop, t), ms)) throw new Error(`${where}: the game ended`);
      },
      state: () => stateOf(page),
    }, scriptFile);
  } finally {
    // The canvas itself, at the game's own size.
    const picture = await context.pages()[0]?.evaluate(() => document.getElementById('canvas').toDataURL('image/png')).catch(() => null);
    if (picture) writeFileSync(resolve(root, 'test', 'walkthrough.png'), Buffer.from(picture.split(',')[1], 'base64'));
    await context.close();
  }
}

const server = await serve(root, 0);
const url = `http://127.0.0.1:${server.address().port}/test/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: sandboxArgs });
const failures = [];
const PHONE = { width: 844, height: 390 }, UPRIGHT = { width: 390, height: 844 };
try {
  // A phone on its side, three pixels to a CSS pixel, by touch.
  const context = await browser.newContext({ viewport: UPRIGHT, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const tabs = { first: await context.newPage() };
  let page = tabs.first;
  context.on('page', (p) => p.on('pageerror', (e) => failures.push(`page error: ${e.message}`)));
  page.on('pageerror', (e) => failures.push(`page error: ${e.message}`));

  const state = () => stateOf(page);
  // Polls the game until `ok` holds; the deadline is generous, only there so a hang fails.
  const until = async (what, ok) => {
    for (let i = 0; i < 600; ++i) {
      const s = await state();
      if (ok(s)) return s;
      await page.waitForTimeout(50);
    }
    throw new Error(`gave up waiting for ${what}; state: ${JSON.stringify(await state()).slice(0, 300)}`);
  };
  const boot = () => booted(page);
  const at = async (point) => (await pixelsOf(page))(point);
  const touch = async (point) => page.touchscreen.tap(...await at(point));
    // The page follows a turn of the phone within a moment.
  const expectCard = async (id, shown, when) => {
    await page.waitForFunction(([card, on]) => document.getElementById(card).classList.contains('shown') === on,
      [id, shown], { timeout: 2000 }).catch(() => failures.push(`the ${id} card ${shown ? 'is not' : 'is'} shown ${when}`));
  };
  const shoot = (name) => page.screenshot({ path: resolve(root, 'test', name) });
  // The splash ends on the title under an interstitial, which may be closed after a few seconds.
  const pastTheSplash = async (what) => {
    await until(what, (s) => s.frame === TITLE);
    await page.waitForTimeout(AD_CLOSABLE_MS);
    await touch(AD_CLOSE);
  };
  const click = async (point) => page.mouse.click(...await at(point));
  const savedInBrowser = () => page.evaluate(() => new Promise((done) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => done(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(null); return; }
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/saves/Larkvane.json');
      get.onsuccess = () => {
        db.close();
        done(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)).keys : null);
      };
      get.onerror = () => { db.close(); done(null); };
    };
  }));
  const untilSaved = async (what, ok) => {
    for (let i = 0; i < 100; ++i) {
      const saved = await savedInBrowser();
      if (saved && ok(saved)) return;
      await page.waitForTimeout(50);
    }
    throw new Error(`${what} never reached IndexedDB: ${JSON.stringify(await savedInBrowser())?.slice(0, 200)}`);
  };

  // Held upright, the page asks to be turned and holds the game; on its side the game goes on.
  await page.goto(url);
  await boot();
  await expectCard('turn', true, 'on a phone held upright');
  await shoot('upright.png');
  await page.setViewportSize(PHONE);
  await expectCard('turn', false, 'on a phone on its side');
  await pastTheSplash('the title after the splash');
  await touch(PLAY);
  await until('the instructions', (s) => s.frame === INSTRUCTIONS);
  await touch(NEXT);
  await until('the hall', (s) => s.frame === HALL);
  await touch(MV2);
  await until(`close-up ${HALL_CLOSEUP}`, (s) => s.TopCount === HALL_CLOSEUP);
  // The game saves half a second after the close-up opens, then copies the save to IndexedDB.
  await untilSaved('the close-up', (saved) => saved.TopCount === HALL_CLOSEUP && saved.lastFrame === HALL);

  // The countdown to the next ad break (timeCnt, in seconds) holds while the phone is upright, as
  // in the background; the play clock (timerunss) runs on there as it does in the background.
  await page.setViewportSize(UPRIGHT);
  await expectCard('turn', true, 'when the phone is turned upright');
  const upright = await state();
  const heldAt = upright.timeCnt;
  await page.waitForTimeout(2500);
  const later = await state();
  if (later.timeCnt !== heldAt) failures.push('the countdown ran on while the phone was upright');
  if (later.timerunss <= upright.timerunss) failures.push('the play clock stood still while the phone was upright');
  await page.setViewportSize(PHONE);
  await expectCard('turn', false, 'when the phone is turned back');
  await until('the countdown after turning the phone back', (s) => s.timeCnt < heldAt);

  // A second tab asks before it plays, and writes nothing meanwhile; the first plays on and saves.
  tabs.second = await context.newPage();
  page = tabs.second;
  await page.setViewportSize(PHONE);
  await page.goto(url);
  await page.waitForSelector('#elsewhere.shown');
  await shoot('elsewhere.png');
  if (await page.evaluate(() => Module.larkvaneLoop !== undefined)) failures.push('the second tab started a game while the first played');
  page = tabs.first;
  await touch(MV2_CLOSE);
  await until('the hall again', (s) => s.TopCount === 0);
  await untilSaved('the hall after the close-up', (saved) => saved.TopCount === 0);
  // Playing here: the second tab takes over, the first stops and says so.
  page = tabs.second;
  await page.click('#elsewhere button');
  await boot();
  await tabs.first.waitForSelector('#left.shown');
  await pastTheSplash('the title in the second tab');
  await touch(CONTINUE);
  const taken = await until('the hall after Continue in the second tab', (s) => s.frame === HALL);
  if (taken.TopCount !== 0) failures.push(`the second tab continued in close-up ${taken.TopCount}, not the first tab's later hall`);
  await touch(MV2);
  await until(`close-up ${HALL_CLOSEUP} in the second tab`, (s) => s.TopCount === HALL_CLOSEUP);
  await untilSaved('the second tab\'s close-up', (saved) => saved.TopCount === HALL_CLOSEUP);
  // The stopped tab going to the background (it saves then) must not write over the newer game.
  await tabs.first.evaluate(() => Module._lv_page_hidden(Module.larkvaneLoop));
  await page.waitForTimeout(500);
  if ((await savedInBrowser()).TopCount !== HALL_CLOSEUP) failures.push('the stopped first tab wrote over the second tab\'s newer save');
  await tabs.first.close();

  // With the network gone, the offline copy starts the game, and Continue brings the close-up back.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await boot();
  await allArt(page).catch(() => failures.push('the rest of the art did not arrive offline'));
  await pastTheSplash('the title offline');
  await click(CONTINUE);  // the mouse, this time: both are the one pointer
  const back = await until('the hall after Continue', (s) => s.frame === HALL);
  if (back.TopCount !== HALL_CLOSEUP || !back.downPressed)
    failures.push(`Continue opened close-up ${back.TopCount} (down arrow ${back.downPressed}), not ${HALL_CLOSEUP}`);
  await shoot('continued.png');

  // Quit game ends on a card, and a tap on it starts the game again.
  await page.reload();
  await boot();
  await pastTheSplash('the title before quitting');
  await touch(MENU);
  await page.waitForTimeout(MENU_OPENS_MS);
  await touch(QUIT);
  await page.waitForSelector('#ended.shown');
  await shoot('ended.png');
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
  await page.waitForURL(url, { waitUntil: 'load' });
  await boot();
  await expectCard('ended', false, 'after a tap on it');
  await context.close();
} catch (e) {
  failures.push(e.message);
}
try {
  await playWalkthrough(browser, url, failures);
} catch (e) {
  failures.push(e.message);
} finally {
  await browser.close();
  server.close();
}
for (const f of failures) console.error(`FAILED: ${f}`);
console.log(failures.length === 0
  ? 'played in Chromium as a phone: the turn card upright, the countdown held (the play clock running on) and going on when turned; splash, ' +
    'title, Play, instructions, Next, hall, close-up 2 (touch), saved to IndexedDB; a second tab waits, takes over, ' +
    'continues the first tab\'s later save, which the stopped tab never overwrites; offline reload, Continue (mouse): ' +
    `close-up 2 is back; Quit game ends on its card; ${scriptFile} to its end (touch)`
  : `the browser test failed (${failures.length})`);
process.exit(failures.length === 0 ? 0 : 1);
