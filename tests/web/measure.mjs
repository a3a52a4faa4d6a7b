// The browser build's figures, in Debian's headless Chromium on this machine:
//   - start-up: from the start of the page load to the first drawn frame of the menu, a fresh
//     profile, the files served from localhost (the median of five loads);
//   - download: index.html, hexclash.js, hexclash.wasm and hexclash.data, gzip-compressed;
//   - frames: the median and 95th percentile time between animation frames on the largest level
//     mid-battle (the autoplayer against the bot, measured from 60 s into the level for 10 s).
// Usage: node measure.mjs [BUILD_DIR] [--level NAME] [--screenshot FILE.png]
// The screenshot is the level at the moment its frames begin to be measured.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";
import { launchBrowser, openPage, serve, waitFor } from "./page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const positional = args.filter((arg, i) => !arg.startsWith("--") && !(i > 0 && args[i - 1].startsWith("--")));
const buildDirectory = path.resolve(positional[0] ?? path.join(here, "..", "..", "build-web"));
const level = option("--level", "Level_12");
const screenshot = option("--screenshot", null);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

let total = 0;
for (const file of ["index.html", "hexclash.js", "hexclash.wasm", "hexclash.data"]) {
  const bytes = fs.readFileSync(path.join(buildDirectory, file));
  const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
  total += gzipped;
  console.log(`download: ${file} ${(bytes.length / 1024).toFixed(0)} KiB, ${(gzipped / 1024).toFixed(0)} KiB gzip`);
}
console.log(`download: ${(total / 1024 / 1024).toFixed(2)} MiB gzip in all`);

const server = await serve(buildDirectory);
const browser = await launchBrowser();
try {
  const startups = [];
  for (let run = 0; run < 5; ++run) {
    const context = await browser.createBrowserContext();
    const { page, log } = await openPage(context);
    await page.goto(`${server.url}index.html`);
    const line = await waitFor(log, "First frame of MainMenu drawn", 30, "the menu");
    startups.push(Number(/drawn (\d+) ms/.exec(line)[1]));
    await context.close();
  }
  console.log(`start-up to the first drawn menu frame: median ${median(startups)} ms (${startups.join(", ")} ms)`);

  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html?scene=${level}&player=auto`);
  await waitFor(log, `First frame of ${level} drawn`, 30, level);
  await new Promise((resolve) => setTimeout(resolve, 60000));
  if (screenshot) await page.screenshot({ path: screenshot });
  const intervals = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const frame = (now) => {
      times.push(now);
      if (now - times[0] < 10000) requestAnimationFrame(frame);
      else resolve(times.slice(1).map((t, i) => t - times[i]));
    };
    requestAnimationFrame(frame);
  }));
  console.log(`frames on ${level} mid-battle: median ${median(intervals).toFixed(2)} ms, ` +
              `95th percentile ${percentile(intervals, 0.95).toFixed(2)} ms, ` +
              `${(1000 / median(intervals)).toFixed(1)} fps over ${intervals.length} frames`);
  if (log.errors.length) console.log(`console errors: ${log.errors.join(" | ")}`);
} finally {
  await browser.close();
  server.close();
}
