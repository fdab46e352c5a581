// Prints what the page costs in headless Chromium: the bytes a first visit downloads; on a slow
// phone link (1.6 Mbit/s, 150 ms) the time to the first picture, the game's first frame and the
// title; with the CPU slowed four times, the longest frame after each tap from the title into a
// close-up; and the CPU the tab's renderer process uses over a title that has gone still. Times
// and taps need the test build (build-web/test), which answers the state query;
// node web/measure.mjs [build folder].
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { serve } from './serve.mjs';
import { sandboxArgs } from './chromium.mjs';

const root = resolve(process.argv[2] ?? 'build-web');
const seconds = Number(process.env.SECONDS_TO_MEASURE ?? 20);
const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString());
const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const TITLE = 2, INSTRUCTIONS = 3, HALL = 4;
const MARKER_BYTES = 64 * 1048576;
const STILL_AFTER_MS = 10000;  // from the ad's close to the idle window  // held by the page for a moment, to tell its renderer process
// Where the taps land, in design units, and what each leads to.
const AD_CLOSE = [760, 40], AD_CLOSABLE_MS = 2500;
const taps = [
  { name: 'Play, into the instructions', at: [244, 252], reached: (s) => s.frame === INSTRUCTIONS },
  { name: 'Next, into the hall', at: [664, 440], reached: (s) => s.frame === HALL },
  { name: 'the brass box, into a close-up', at: [686, 214], reached: (s) => s.TopCount === 2 },
];

const cpuTicks = (pid) => {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);  // utime + stime
};
// Chromium's helper processes of one kind, by their --type= flag.
const processesOf = (type) => readdirSync('/proc').filter((name) => /^\d+$/.test(name)).filter((pid) => {
  try { return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).includes(`--type=${type}`); } catch { return false; }
}).map(Number);
const print = (label, value) => console.log(`${label.padEnd(44)} ${value}`);

const stateOf = (page) => page.evaluate(() => {
  const text = Module._lv_state(Module.larkvaneLoop);
  const json = JSON.parse(Module.UTF8ToString(text));
  Module._free(text);
  return json;
});
const until = async (page, what, ok, stepMs = 100) => {
  for (let i = 0; i < 120000 / stepMs; ++i) {
    if (await page.evaluate(() => typeof Module !== 'undefined' && Module.larkvaneLoop !== undefined) && ok(await stateOf(page)))
      return performance.now();
    await page.waitForTimeout(stepMs);
  }
  throw new Error(`gave up waiting for ${what}`);
};
const tapAt = async (page, [x, y]) => {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + x * box.width / 800, box.y + y * box.height / 530);
};
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                serviceWorkers: 'block' };

const server = await serve(root, 0);
const base = `http://127.0.0.1:${server.address().port}`;
// Launched as a server so its process, and through it the tab's processes, can be found.
const chromiumServer = await chromium.launchServer({ executablePath: '/usr/bin/chromium', args: sandboxArgs });
const browser = await chromium.connect(chromiumServer.wsEndpoint());
try {
  // A first visit on a slow link: what arrives, and when the page shows what.
  {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW_LINK);
    let transferred = 0;
    cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
    const start = performance.now();
    await page.goto(`${base}/test/`, { waitUntil: 'commit' });
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameMs !== undefined, null, { timeout: 120000, polling: 100 });
    const beforeFirstFrame = transferred;
    const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
    const firstFrame = await page.evaluate(() => Module.firstFrameMs);
    const title = await until(page, 'the title', (s) => s.frame === TITLE, 250) - start;
    print('transferred on a first visit', `${(transferred / 1048576).toFixed(2)} MB (compressed as served), ` +
          `${(beforeFirstFrame / 1048576).toFixed(2)} MB of it before the first frame`);
    print('slow link: first picture', `${(paint / 1000).toFixed(2)} s`);
    print('slow link: game\'s first frame (splash)', `${(firstFrame / 1000).toFixed(2)} s`);
    print('slow link: title', `${(title / 1000).toFixed(2)} s after load (${((title - firstFrame) / 1000).toFixed(2)} s after the first frame)`);
    await context.close();
  }

  // A mid-range phone: the CPU slowed four times, the longest frame in the 1.5 s after each tap.
  {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`${base}/test/`);
    await until(page, 'the title', (s) => s.frame === TITLE);
    print('local link: game\'s first frame (splash)', `${(await page.evaluate(() => Module.firstFrameMs) / 1000).toFixed(2)} s`);
    await page.waitForTimeout(AD_CLOSABLE_MS);
    await tapAt(page, AD_CLOSE);
    await page.waitForTimeout(500);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.evaluate(() => {
      window.frameTimes = [];
      const tick = (t) => { window.frameTimes.push(t); requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    for (const tap of taps) {
      const from = await page.evaluate(() => performance.now());
      await tapAt(page, tap.at);
      await until(page, tap.name, tap.reached, 50);
      await page.waitForTimeout(1500);
      const longest = await page.evaluate((t0) => {
        const times = window.frameTimes.filter((t) => t >= t0);
        return times.slice(1).reduce((most, t, i) => Math.max(most, t - times[i]), 0);
      }, from);
      print(`CPU 4x: longest frame after ${tap.name}`, `${longest.toFixed(0)} ms`);
    }
    await context.close();
  }

  // A still title: past the splash and its ad, nothing moves, nothing plays.
  {
    // No offline copy being made meanwhile: only the game's own cost counts.
    const page = await browser.newPage({ viewport: { width: 1000, height: 600 }, serviceWorkers: 'block' });
    await page.goto(`${base}/test/`);
    await until(page, 'the title', (s) => s.frame === TITLE);
    await page.waitForTimeout(AD_CLOSABLE_MS);
    await page.mouse.click(...await (async () => {
      const box = await page.locator('#canvas').boundingBox();
      return [box.x + AD_CLOSE[0] * box.width / 800, box.y + AD_CLOSE[1] * box.height / 530];
    })());
    // From well after the load: what the browser tidies once after it (its script engine's
    // collections of the start's garbage) is not what a still title costs.
    await page.waitForTimeout(STILL_AFTER_MS);
    const browserPid = chromiumServer.process().pid;
    const ofThisBrowser = (pid) => {
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      let parent = Number(/PPid:\s+(\d+)/.exec(status)[1]);
      for (let hops = 0; hops < 4 && parent > 1; ++hops) {
        if (parent === browserPid) return true;
        parent = Number(/PPid:\s+(\d+)/.exec(readFileSync(`/proc/${parent}/status`, 'utf8'))[1]);
      }
      return false;
    };
    // The tab's idle cost is one figure: the CPU time of the page's own renderer process (which
    // runs its document, its scripts, the game and its picture worker) over the window, as a share
    // of one core. That process is found as the renderer whose memory grows by what the page is
    // made to hold for a moment; the browser's other renderers serve no part of the page.
    const residentKb = (pid) => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
    const renderers = processesOf('renderer').filter(ofThisBrowser);
    const resident = new Map(renderers.map((pid) => [pid, residentKb(pid)]));
    await page.evaluate((bytes) => { window.measureMarker = new Uint8Array(bytes).fill(1); }, MARKER_BYTES);
    const grown = renderers.filter((pid) => residentKb(pid) - resident.get(pid) > MARKER_BYTES / 1024 / 2);
    await page.evaluate(() => { delete window.measureMarker; });
    if (grown.length !== 1) throw new Error(`cannot tell the page's renderer among ${renderers.length} processes`);
    const [tab] = grown;
    const before = cpuTicks(tab);
    await new Promise((done) => setTimeout(done, seconds * 1000));
    const share = (cpuTicks(tab) - before) / ticks / seconds * 100;
    const audio = await page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    print('idle CPU of the tab, still title', `${share.toFixed(2)} % of one core (its renderer process, over ${seconds} s)`);
    print('audio output on the still title', audio);
  }
} finally {
  await browser.close();
  await chromiumServer.close();
  server.close();
}
