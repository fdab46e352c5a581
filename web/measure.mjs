// Prints what the page costs in headless Chromium: page load to the first frame, and the CPU the
// tab's renderer process (and the GPU process, which presents) uses over a still title screen.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { serve } from './serve.mjs';

const root = resolve(process.argv[2] ?? 'build-web');
const seconds = Number(process.env.SECONDS_TO_MEASURE ?? 20);
const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString());

const cpuTicks = (pid) => {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);  // utime + stime
};
// Chromium's helper processes of one kind, by their --type= flag.
const processesOf = (type) => readdirSync('/proc').filter((name) => /^\d+$/.test(name)).filter((pid) => {
  try { return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).includes(`--type=${type}`); } catch { return false; }
}).map(Number);

const server = await serve(root, 0);
// Launched as a server so its process, and through it the tab's processes, can be found.
const chromiumServer = await chromium.launchServer({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const browser = await chromium.connect(chromiumServer.wsEndpoint());
try {
  const page = await browser.newPage({ viewport: { width: 1000, height: 600 } });
  const loads = [];
  for (let i = 0; i < 3; ++i) {
    await page.goto(`http://127.0.0.1:${server.address().port}/?run=${i}`);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameMs !== undefined, null, { timeout: 30000 });
    loads.push(await page.evaluate(() => Module.firstFrameMs));
  }
  loads.sort((a, b) => a - b);
  console.log(`page load to first frame       ${loads[1].toFixed(0)} ms (median of 3 loads; ${loads.map((l) => l.toFixed(0)).join(', ')})`);

  await page.waitForTimeout(6000);  // past the splash, onto the still title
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
  const renderers = processesOf('renderer').filter(ofThisBrowser);
  const gpu = processesOf('gpu-process').filter(ofThisBrowser);
  const before = new Map([...renderers, ...gpu].map((pid) => [pid, cpuTicks(pid)]));
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const share = (pids) => pids.reduce((sum, pid) => sum + cpuTicks(pid) - before.get(pid), 0) / ticks / seconds * 100;
  for (const pid of renderers) console.log(`  renderer ${pid}: ${share([pid]).toFixed(2)} %`);
  console.log(`renderer CPU, still title      ${share(renderers).toFixed(2)} % of one core over ${seconds} s (all ${renderers.length} renderer processes of the browser)`);
  console.log(`GPU process CPU, same time     ${share(gpu).toFixed(2)} % of one core`);
} finally {
  await browser.close();
  await chromiumServer.close();
  server.close();
}
