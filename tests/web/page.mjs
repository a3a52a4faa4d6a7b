// What the browser test and the measurements share: the page's own server (scripts/serve-web) for
// build-web/dist/ on this machine only, Debian's Chromium started headless through puppeteer-core (which never downloads
// a browser of its own), a phone-sized touch page whose console is collected, the game's trace
// read from the console's JSON lines, and a PNG reader for screenshots.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";

// Serves the build's distribution folder (`buildDirectory`/dist) with scripts/serve-web, as a
// player's browser gets it, on 127.0.0.1 at a free port; resolves to { url, close }.
export function serve(buildDirectory) {
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "..", "scripts", "serve-web");
  const server = spawn("python3", [script], { env: { ...process.env, PORT: "0", HEXCLASH_WEB_BUILD: path.resolve(buildDirectory) },
                                             stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    let said = "";
    server.on("exit", (code) => reject(new Error(`serve-web exited with ${code}: ${said}`)));
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const found = said.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolve({ url: `http://127.0.0.1:${found[1]}/`, close: () => server.kill() });
    });
  });
}

export async function launchBrowser() {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  return puppeteer.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true, args });
}

// A phone in portrait: 390 x 844 CSS pixels at 3 device pixels each, touch only.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A page whose console is kept: `errors` (console errors and uncaught exceptions), `lines` (all
// texts) and `trace` (the game's JSON lines, parsed).
export async function openPage(browser, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const log = { errors: [], lines: [], trace: [] };
  page.on("console", (message) => {
    const text = message.text();
    log.lines.push(text);
    if (message.type() === "error") log.errors.push(text);
    if (text.startsWith("{")) {
      try { log.trace.push(JSON.parse(text)); } catch { /* not a trace line */ }
    }
  });
  page.on("pageerror", (error) => log.errors.push(String(error)));
  return { page, log };
}

// Resolves to the first trace line (or log text, for a string test) that `test` accepts,
// waiting up to `seconds`.
export async function waitFor(log, test, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const found = typeof test === "string" ? log.lines.find((line) => line.includes(test)) : log.trace.find(test);
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A point of the game's logical 1080 x 1920 canvas in the page's CSS pixels: the canvas fills the
// window and the game letterboxes its portrait layout inside it.
export function toPage(point, viewport = PHONE) {
  const scale = Math.min(viewport.width / 1080, viewport.height / 1920);
  return { x: (viewport.width - 1080 * scale) / 2 + point.x * scale,
           y: (viewport.height - 1920 * scale) / 2 + point.y * scale };
}

// Decodes an 8-bit RGB or RGBA PNG (what Chromium's screenshots are) to { width, height, rgba }.
export function readPng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("ascii", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || ![2, 6].includes(body[9]) || body[12] !== 0) throw new Error("unsupported PNG");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") data.push(body);
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0; i < width * height; ++i) pixels.copy(rgba, i * 4, i * channels, i * channels + Math.min(channels, 4));
  return { width, height, rgba };
}
