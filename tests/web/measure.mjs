// The browser build's figures, in Debian's headless Chromium on this machine:
//   - start-up: from the start of the page load to the first drawn frame of the menu, a fresh
//     profile, the files served from localhost (the median of five loads);
//   - download: every byte a fresh profile receives from scripts/serve-web until the menu is drawn
//     (compressed as served: the page, the script, the program, the assets, the manifest and
//     icons), and the first drawn menu frame over a 1.6 Mbit/s link with 150 ms latency;
//   - frames: the median and 95th percentile time between animation frames on the largest level
//     mid-battle (the autoplayer against the bot, measured from 60 s into the level for 10 s), and
//     the frames drawn per second on average, which a few long frames pull down;
//   - where a frame goes, over the same 10 s: the game's own frame in the page (events, the
//     World's step, building the draw list and handing it to WebGL, timed around each animation
//     frame of the main loop), and the CPU time per frame of the page's process and of the GPU
//     process, which is where SwiftShader fills the pixels (read from /proc, so Linux only).
// Usage: node measure.mjs [BUILD_DIR] [--level NAME] [--scale N] [--screenshot FILE.png]
// --scale sets the phone's device pixels per CSS pixel (3 by default), to see what pixels cost.
// The screenshot is the level at the moment its frames begin to be measured.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { PHONE, launchBrowser, openPage, serve, waitFor } from "./page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const positional = args.filter((arg, i) => !arg.startsWith("--") && !(i > 0 && args[i - 1].startsWith("--")));
const buildDirectory = path.resolve(positional[0] ?? path.join(here, "..", "..", "build-web"));
const level = option("--level", "Level_12");
const screenshot = option("--screenshot", null);
const phone = { ...PHONE, deviceScaleFactor: Number(option("--scale", PHONE.deviceScaleFactor)) };

const CLOCK_TICKS_PER_SECOND = 100;

// The CPU seconds used so far by each of the browser's processes, by role ("gpu-process",
// "renderer", ..., "browser" for the first one), summed over processes of the same role.
function processSeconds(browserPid) {
  const children = new Map();
  for (const entry of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(entry), seconds: (Number(fields[11]) + Number(fields[12])) / CLOCK_TICKS_PER_SECOND });
    } catch { /* the process ended meanwhile */ }
  }
  const seconds = {};
  const visit = (pid, own) => {
    let role = "browser";
    if (pid !== browserPid) {
      const args = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").split(/[\0 ]/);  // a renamed process has one line
      role = (args.find((arg) => arg.startsWith("--type=")) ?? "--type=other").slice(7);
    }
    seconds[role] = (seconds[role] ?? 0) + own;
    for (const child of children.get(pid) ?? []) {
      try { visit(child.pid, child.seconds); } catch { /* the process ended meanwhile */ }
    }
  };
  const self = fs.readFileSync(`/proc/${browserPid}/stat`, "utf8");
  const fields = self.slice(self.lastIndexOf(")") + 2).split(" ");
  visit(browserPid, (Number(fields[11]) + Number(fields[12])) / CLOCK_TICKS_PER_SECOND);
  return seconds;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

const server = await serve(buildDirectory);
const browser = await launchBrowser();
try {
  const startups = [];
  for (let run = 0; run < 5; ++run) {
    const context = await browser.createBrowserContext();
    const { page, log } = await openPage(context, phone);
    await page.goto(`${server.url}index.html`);
    const line = await waitFor(log, "First frame of MainMenu drawn", 30, "the menu");
    startups.push(Number(/drawn (\d+) ms/.exec(line)[1]));
    await context.close();
  }
  console.log(`start-up to the first drawn menu frame: median ${median(startups)} ms (${startups.join(", ")} ms)`);

  for (const throttled of [false, true]) {
    const context = await browser.createBrowserContext();
    const { page, log } = await openPage(context, phone);
    const network = await page.createCDPSession();
    await network.send("Network.enable");
    if (throttled) {
      await network.send("Network.emulateNetworkConditions",
                         { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    }
    const received = new Map();
    network.on("Network.loadingFinished", (event) => received.set(event.requestId, event.encodedDataLength));
    const began = Date.now();
    await page.goto(`${server.url}index.html`);
    await waitFor(log, "First frame of MainMenu drawn", 120, "the menu");
    const seconds = (Date.now() - began) / 1000;
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const bytes = [...received.values()].reduce((sum, n) => sum + n, 0);
    if (throttled) console.log(`first drawn menu frame over 1.6 Mbit/s with 150 ms latency: ${seconds.toFixed(1)} s`);
    else console.log(`download as served: ${(bytes / 1048576).toFixed(2)} MiB in ${received.size} responses`);
    await context.close();
  }

  const { page, log } = await openPage(browser, phone);
  await page.goto(`${server.url}index.html?scene=${level}&player=auto`);
  await waitFor(log, `First frame of ${level} drawn`, 30, level);
  await new Promise((resolve) => setTimeout(resolve, 60000));
  if (screenshot) await page.screenshot({ path: screenshot });
  const before = processSeconds(browser.process().pid);
  const { intervals, gameFrames } = await page.evaluate(() => new Promise((resolve) => {
    const times = [], gameFrames = [];
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => { gameFrames.push(performance.now() - began); };
    const frame = (now) => {
      times.push(now);
      if (now - times[0] < 10000) requestAnimationFrame(frame);
      else resolve({ intervals: times.slice(1).map((t, i) => t - times[i]), gameFrames });
    };
    requestAnimationFrame(frame);
  }));
  const after = processSeconds(browser.process().pid);
  console.log(`frames on ${level} mid-battle: median ${median(intervals).toFixed(2)} ms, ` +
              `95th percentile ${percentile(intervals, 0.95).toFixed(2)} ms, ` +
              `${(1000 / median(intervals)).toFixed(1)} fps at the median, ` +
              `${(intervals.length * 1000 / intervals.reduce((sum, t) => sum + t, 0)).toFixed(1)} fps on average ` +
              `over ${intervals.length} frames`);
  console.log(`the game's own frame (step, draw list, WebGL calls): median ${median(gameFrames).toFixed(2)} ms, ` +
              `95th percentile ${percentile(gameFrames, 0.95).toFixed(2)} ms`);
  const perFrame = (role) => (((after[role] ?? 0) - (before[role] ?? 0)) * 1000 / intervals.length).toFixed(1);
  console.log(`CPU per frame: page ${perFrame("renderer")} ms, GPU process ${perFrame("gpu-process")} ms, ` +
              `browser ${perFrame("browser")} ms`);
  if (log.errors.length) console.log(`console errors: ${log.errors.join(" | ")}`);
} finally {
  await browser.close();
  server.close();
}
