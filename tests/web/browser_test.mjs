// The browser build played in Debian's headless Chromium at a phone's size, by touch:
//   1. the menu draws (a screenshot of the page shows a picture, not a blank canvas);
//   2. a tap on Play opens the tutorial;
//   3. a touch drag from the player's node to a neighbour sends units (the trace's launches);
//   4. the progress survives a reload and a closed tab: the reloaded page's autoplayer wins the
//      tutorial, and in a new tab the bank still holds the reward and Play goes on to the first
//      level instead of the tutorial;
//   5. the page's sound waits for the player: its AudioContext is suspended, nothing mixed, until
//      the first touch (the tap on Play), then it runs with the game's sound in it, through an
//      AudioWorklet, held while the tab is hidden;
//   6. one tab plays: a second tab of the game says it is already open in another tab and its win
//      saves nothing; a win saved while another page writes the entry keeps that page's writes;
//   7. the page installs and plays offline: its manifest and service worker are found, and with the
//      server stopped a reload still draws the menu;
//   8. a phone turned sideways mid-level shows "turn your phone" and the level pauses; turned
//      upright again the board is back, under the pause menu;
//  8b. Back goes back a screen: in a level it opens the pause menu (the page stays), again it
//      resumes, and from the main menu it leaves the game;
//  8c. a replay given in the address (?replay=data:…) plays to its end; one of another version,
//      a damaged one and a file the server lacks are refused on the splash with the reason;
//  8d. the menus by keys: an arrow key rings a button, Enter presses it;
//   9. each way the start can fail ends on the splash with its message and a Retry button: no
//      WebAssembly, no tail calls or exceptions, no WebGL, a failed download, a program that does
//      not compile;
//  10. the widest board one pinch in gives every node a 44 px target, and a touch 20 px off a
//      node selects it;
//  11. nothing reached the console as an error.
// Usage: node browser_test.mjs [BUILD_DIR]   (default: build-web/ of this checkout)
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { PHONE, launchBrowser, openPage, readPng, serve, toPage, waitFor } from "./page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDirectory = path.resolve(process.argv[2] ?? path.join(here, "..", "..", "build-web"));
let passed = 0, failed = 0;

function check(condition, what, detail = "") {
  if (condition) ++passed;
  else ++failed;
  console.log(`${condition ? "ok" : "FAILED"}: ${what}${detail ? ` (${detail})` : ""}`);
}

// The touchPoints line of `scene`, written when it was first drawn.
const touchPointsOf = (log, scene) =>
  waitFor(log, (l) => l.ev === "touchPoints" && l.scene === scene, 30, `${scene} to be drawn`);

// Taps the button until another scene opens, as a person would while the loading screen is still
// fading out over it; resolves to the scene opened, or null.
async function pressButton(page, log, scene, name) {
  const points = await touchPointsOf(log, scene);
  if (!points.buttons[name]) throw new Error(`${scene} has no ${name} button`);
  const at = toPage(points.buttons[name]);
  for (let attempt = 0; attempt < 10; ++attempt) {
    await page.touchscreen.tap(at.x, at.y);
    const opened = await waitFor(log, (l) => l.ev === "scene" && !["Boot", scene].includes(l.name), 1, "a scene")
      .catch(() => null);
    if (opened) return opened;
  }
  return null;
}

// Distinct colours and the share of the most common one over the page's picture.
function pictureStats(png) {
  const counts = new Map();
  for (let i = 0; i < png.rgba.length; i += 4) {
    const key = (png.rgba[i] << 16) | (png.rgba[i + 1] << 8) | png.rgba[i + 2];
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  return { colours: counts.size, commonest: Math.max(...counts.values()) / (png.width * png.height) };
}

// Drags from the player's node to a neighbour until units leave it, as a person would again
// while the loading screen is still fading out over the map (a touch there is the screen's).
async function dragFromPlayersNode(page, log) {
  const points = await touchPointsOf(log, "Tutorial");
  const init = await waitFor(log, (l) => l.ev === "init", 10, "the tutorial's map");
  const from = init.nodes.findIndex((node) => node.owner === points.player);
  const to = init.nodes[from].neighbours[0];
  const start = toPage(points.nodes[from]), end = toPage(points.nodes[to]);
  let launch = null;
  for (let attempt = 0; attempt < 5 && !launch; ++attempt) {
    await page.touchscreen.touchStart(start.x, start.y);
    for (let step = 1; step <= 8; ++step) {
      await new Promise((resolve) => setTimeout(resolve, 30));
      await page.touchscreen.touchMove(start.x + ((end.x - start.x) * step) / 8, start.y + ((end.y - start.y) * step) / 8);
    }
    await page.touchscreen.touchEnd();
    launch = await waitFor(log, (l) => l.ev === "launch" && l.node === from, 3, `units launched from node ${from}`)
      .catch(() => null);
  }
  check(launch && launch.to === to && launch.race === points.player,
        "a touch drag from the player's node sends units to the neighbour", `node ${from} to node ${to}`);
}

// Records, in the page, how many blocks of sound the game has handed to the browser's audio and
// the loudest sample among them; resolves to how they are played ("worklet" where the browser has
// an AudioWorklet), or null without sound.
function listenToTheMix(page) {
  return page.evaluate(() => {
    const audio = Module.hexclashAudio;
    if (!audio) return null;
    window.heard = { blocks: 0, loudest: 0 };
    const listen = () => {
      const deliver = audio.deliver;
      audio.deliver = (block) => {
        ++window.heard.blocks;
        for (const sample of block) window.heard.loudest = Math.max(window.heard.loudest, Math.abs(sample));
        deliver(block);
      };
    };
    if (audio.deliver) listen();
    else { const wait = setInterval(() => { if (audio.deliver) { clearInterval(wait); listen(); } }, 10); }
    return new Promise((resolve) => {
      const settled = setInterval(() => { if (audio.deliver) { clearInterval(settled); resolve(audio.kind); } }, 10);
    });
  });
}

// What the game handed over `milliseconds`, from a moment after the call (the tab's change settles).
async function heardFor(page, milliseconds) {
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.evaluate(() => { window.heard = { blocks: 0, loudest: 0 }; });
  await new Promise((resolve) => setTimeout(resolve, milliseconds));
  return page.evaluate(() => window.heard);
}

// A plain page, as a player opens it (a traced page records its sounds instead of playing them);
// `play` is where the menu's Play button is. The browser keeps its own autoplay rule (no flag
// lifts it), so the context may start only on a gesture.
async function soundStartsOnTheFirstTouch(browser, play) {
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html`);
  await waitFor(log, "First frame of MainMenu drawn", 30, "the menu");
  const listening = await listenToTheMix(page);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const audio = () => page.evaluate(() => ({ state: Module.hexclashAudio?.context.state ?? "none", ...window.heard }));
  const before = await audio();
  const at = toPage(play);
  await page.touchscreen.tap(at.x, at.y);
  const sounding = (heard) => heard.state === "running" && heard.loudest > 0.001;
  let after = await audio();
  for (let wait = 0; wait < 100 && !sounding(after); ++wait) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    after = await audio();
  }
  check(listening === "worklet" && before.state === "suspended" && before.blocks === 0 && sounding(after),
        "sound starts on the first touch, not before, through an AudioWorklet",
        `${listening}; before: ${before.state}, ${before.blocks} blocks; after the tap: ${after.state}, ` +
          `${after.blocks} blocks, loudest ${after.loudest?.toFixed(3)}`);
  const other = await browser.newPage();
  await other.bringToFront();
  const hidden = await heardFor(page, 600);
  await page.bringToFront();
  const shown = await heardFor(page, 600);
  check(hidden.loudest === 0 && shown.loudest > 0.001,
        "a hidden tab holds the sound and the music, shown again it plays on",
        `hidden: ${hidden.blocks} blocks, loudest ${hidden.loudest}; shown: loudest ${shown.loudest?.toFixed(3)}`);
  await other.close();
  await page.close();
  return log.errors;
}

const ENTRY = "hexclash.prefs";
const storedIn = async (page) => JSON.parse(await page.evaluate((entry) => localStorage.getItem(entry), ENTRY) ?? "{}");

// Two tabs of the game at once. The first holds the game; the second is told so, and its
// autoplayer's win of Level_01 saves nothing. Then, while the autoplayer wins Level_01 in a tab
// that holds the game, a page of the same site that is not the game (its font licence, standing
// for an older tab of the game) writes coins and a key of its own into the entry: the win's reward
// is added to those coins, and the other page's key is kept.
const won = (log, what) =>
  waitFor(log, (l) => l.ev === "bus" && l.type === "GameCompletedEvent", 120, what).catch(() => null);

async function oneTabPlays(browser) {
  const other = await openPage(browser);
  await other.page.goto(`${server.url}FONT-LICENSE.txt`);
  const first = await openPage(browser);
  await first.page.goto(`${server.url}index.html?trace`);
  await touchPointsOf(first.log, "MainMenu");
  // The first tab saves what it held back once it knows it holds the game (the tab closed just
  // before may take a moment to let go).
  await first.page.waitForFunction(() => Module.hexclashTabLocks?.hexclash === 1, { timeout: 10000 });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const before = await storedIn(other.page);
  const second = await openPage(browser);
  await second.page.goto(`${server.url}index.html?trace&player=auto&scene=Level_01`);
  const told = await waitFor(second.log, (l) => l.ev === "notice", 30, "the second tab's notice").catch(() => null);
  check(told?.message === "Progress is not being saved: the game is already open in another tab",
        "a second tab says the game is already open in another tab", told?.message ?? "no notice");
  const secondWon = await won(second.log, "the second tab's win");
  const afterSecond = await storedIn(other.page);
  check(secondWon && JSON.stringify(afterSecond) === JSON.stringify(before), "the second tab's win saves nothing",
        `stored ${JSON.stringify(afterSecond)}`);
  const errors = [...first.log.errors, ...second.log.errors];
  await second.page.close();
  await first.page.close();

  const playing = await openPage(browser);
  await playing.page.goto(`${server.url}index.html?trace&player=auto&scene=Level_01`);
  await waitFor(playing.log, (l) => l.ev === "init", 30, "Level_01 to start");
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const coins = await other.page.evaluate((entry) => {
    const document = JSON.parse(localStorage.getItem(entry) ?? "{}");
    document.PlayerBank = (document.PlayerBank ?? 0) + 1000;
    document.OtherPagesMark = 7;
    localStorage.setItem(entry, JSON.stringify(document));
    return document.PlayerBank;
  }, ENTRY);
  const playingWon = await won(playing.log, "the playing tab's win");
  await new Promise((resolve) => setTimeout(resolve, 300));
  const merged = await storedIn(other.page);
  const record = JSON.parse(merged["LevelRecord.Level_01"] ?? "{}");
  check(playingWon && merged.PlayerBank === coins + 50 && merged.OtherPagesMark === 7 && record.won === true,
        "a win saved while another page writes adds its reward to that page's coins and keeps its key",
        `stored ${JSON.stringify(merged)}`);
  errors.push(...playing.log.errors);
  await playing.page.close();
  await other.page.close();
  return errors;
}

// The widest campaign board at a phone's size, by touch (added by the thumb engineer): one pinch
// spreads it twice as wide about the player's node, which stays under the fingers, and a touch
// 20 px off that node's centre then selects it: a drag on to a neighbour sends units. Every
// neighbour then stands at least 44 px apart.
const WIDEST_BOARD = "Level_13";

async function pinch(page, centre, from, to, steps = 10) {
  const cdp = await page.target().createCDPSession();
  const fingers = (spread) => [{ x: centre.x - spread / 2, y: centre.y, id: 1 }, { x: centre.x + spread / 2, y: centre.y, id: 2 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(from) });
  for (let step = 1; step <= steps; ++step) {
    await new Promise((resolve) => setTimeout(resolve, 30));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(from + ((to - from) * step) / steps) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function thumbReachesEveryNode(browser) {
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html?trace&scene=${WIDEST_BOARD}`);
  const points = await touchPointsOf(log, WIDEST_BOARD);
  const init = await waitFor(log, (l) => l.ev === "init", 10, "the board's map");
  const at = points.nodes.map((point) => toPage(point));
  let spacing = Infinity;
  init.nodes.forEach((node, i) => node.neighbours.forEach((j) => {
    spacing = Math.min(spacing, Math.hypot(at[i].x - at[j].x, at[i].y - at[j].y));
  }));
  const from = init.nodes.findIndex((node) => node.owner === points.player);
  const to = init.nodes[from].neighbours[0];
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the loading screen gone
  await pinch(page, at[from], 60, 120);
  await new Promise((resolve) => setTimeout(resolve, 300));
  // Zoomed twice about the player's node: the neighbour is twice as far from it as it was.
  const neighbour = { x: at[from].x + 2 * (at[to].x - at[from].x), y: at[from].y + 2 * (at[to].y - at[from].y) };
  await page.touchscreen.touchStart(at[from].x + 20, at[from].y);
  for (let step = 1; step <= 8; ++step) {
    await new Promise((resolve) => setTimeout(resolve, 30));
    await page.touchscreen.touchMove(at[from].x + 20 + ((neighbour.x - at[from].x - 20) * step) / 8,
                                     at[from].y + ((neighbour.y - at[from].y) * step) / 8);
  }
  await page.touchscreen.touchEnd();
  const launch = await waitFor(log, (l) => l.ev === "launch" && l.node === from, 3, "units launched").catch(() => null);
  check(launch && 2 * spacing >= 44,
        "one pinch in, every neighbour of the widest board stands 44 px apart and a touch 20 px off a node selects it",
        `${spacing.toFixed(1)} px apart at zoom 1, ${(2 * spacing).toFixed(1)} px one pinch in; ${launch ? "sent" : "nothing sent"}`);
  const errors = [...log.errors];
  await page.close();
  return errors;
}

async function sidewaysPauses(browser) {
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html?trace&scene=Level_01`);
  await waitFor(log, "First frame of Level_01 drawn", 30, "the level");
  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
  const paused = await waitFor(log, (l) => l.ev === "bus" && l.type === "ChangeGamePauseEvent" && l.IsPaused, 5, "a pause")
    .catch(() => null);
  const asked = await page.waitForSelector("#turn:not([hidden])", { timeout: 5000 }).then(() => true, () => false);
  await page.setViewport(PHONE);
  const back = await page.waitForSelector("#turn[hidden]", { timeout: 5000 }).then(() => true, () => false);
  check(paused && asked && back, "a phone turned sideways asks to be turned back and pauses the level",
        `asked: ${asked}, paused: ${!!paused}, upright again: ${back}`);
  await page.close();
  return log.errors;
}

// Back is the game's: in a level it opens the pause menu and the page stays, from the pause menu
// it resumes, and from the main menu the page goes back to where the player came from. The
// page's history entry is made at the player's first touch, as a browser wants.
async function backGoesBackAScreen(browser) {
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}FONT-LICENSE.txt`);
  await page.goto(`${server.url}index.html?trace&scene=Level_01`);
  await touchPointsOf(log, "Level_01");
  await page.touchscreen.tap(5, PHONE.height - 5);
  const pauseChange = (paused) => (l) => l.ev === "bus" && l.type === "ChangeGamePauseEvent" && l.IsPaused === paused;
  await page.evaluate(() => history.back());
  const paused = await waitFor(log, pauseChange(true), 5, "a pause").catch(() => null);
  const stayed = page.url().includes("index.html");
  await page.evaluate(() => history.back());
  const resumed = await waitFor(log, pauseChange(false), 5, "the level going on").catch(() => null);
  check(paused && stayed && resumed && page.url().includes("index.html"),
        "Back in a level opens the pause menu and the page stays; Back again resumes",
        `paused: ${!!paused}, resumed: ${!!resumed}, at ${page.url()}`);

  const errors = [...log.errors];
  await page.close();

  const menu = await openPage(browser);
  await menu.page.goto(`${server.url}FONT-LICENSE.txt`);
  await menu.page.goto(`${server.url}index.html?trace`);
  await touchPointsOf(menu.log, "MainMenu");
  await menu.page.touchscreen.tap(5, PHONE.height - 5);
  await menu.page.evaluate(() => history.back());
  let left = false;
  for (let wait = 0; wait < 100 && !left; ++wait) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    left = menu.page.url().endsWith("FONT-LICENSE.txt");
  }
  check(left, "Back from the main menu leaves the game", menu.page.url());
  errors.push(...menu.log.errors);
  await menu.page.close();
  return errors;
}

// The menus by keys: an arrow key rings a button in the focus colour, Enter presses it (the trace
// shows what it did: a scene opens or a panel's event is raised).
const FOCUS_RING = [255, 219, 76];
async function menuKeysWork(browser) {
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html?trace`);
  await touchPointsOf(log, "MainMenu");
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the loading screen fades out
  const ringPixels = async () => {
    const png = readPng(Buffer.from(await page.screenshot({ type: "png" })));
    let count = 0;
    for (let i = 0; i < png.rgba.length; i += 4)
      if (FOCUS_RING.every((value, c) => Math.abs(png.rgba[i + c] - value) <= 3)) ++count;
    return count;
  };
  const before = await ringPixels();
  await page.keyboard.press("ArrowDown");
  await new Promise((resolve) => setTimeout(resolve, 300));
  const after = await ringPixels();
  const seen = log.trace.length;
  await page.keyboard.press("Enter");
  const pressed = await waitFor(log, (l) => log.trace.indexOf(l) >= seen && (l.ev === "scene" || l.ev === "bus"), 5,
                                "what Enter pressed").catch(() => null);
  check(before < 50 && after > 500 && pressed, "an arrow key rings a menu button and Enter presses it",
        `ring pixels ${before} then ${after}; Enter: ${pressed ? JSON.stringify(pressed) : "nothing"}`);
  const errors = [...log.errors];
  await page.close();
  return errors;
}

// A replay file's bytes: the header given, no touches (the player's race stands still).
function replayFile(header) {
  const json = Buffer.from(JSON.stringify(header));
  const size = Buffer.alloc(4);
  size.writeUInt32LE(json.length);
  return Buffer.concat([Buffer.from("HXREPLAY"), size, json, Buffer.from([0, 0])]);
}
const GAME_VERSION = fs.readFileSync(path.join(here, "..", "..", "CMakeLists.txt"), "utf8")
  .match(/project\(hexclash VERSION ([0-9.]+)/)[1];
const asDataUrl = (bytes) => encodeURIComponent(`data:application/octet-stream;base64,${bytes.toString("base64")}`);

// A replay in the address plays to its end as `play --replay` does; one of another version, a
// damaged one and a file the server does not have are refused on the splash with the reason.
async function replaysPlay(browser) {
  const header = { format: 1, game: GAME_VERSION, scene: "Level_01", seed: 7, dt: 1 / 60, frames: 240, bot: true,
                   settings: { SoundEffectsOn: 1 } };
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html?replay=${asDataUrl(replayFile(header))}`);
  const over = await waitFor(log, "replay over: 240 frames played", 60, "the replay's end").catch(() => null);
  const drawn = log.lines.some((line) => line.includes("First frame of Level_01 drawn"));
  check(over && drawn, "a replay in the address plays its 240 frames of Level_01", over ?? "not over");
  const errors = [...log.errors];
  await page.close();

  const refusals = [
    { what: "another version", query: asDataUrl(replayFile({ ...header, game: "0.0.1" })), words: "the version that recorded it" },
    { what: "a damaged file", query: asDataUrl(replayFile(header).subarray(0, 30)), words: "cannot be played" },
    { what: "a file the server does not have", query: "no-such.replay", words: "404" },
  ];
  for (const refusal of refusals) {
    const refused = await openPage(browser);
    await refused.page.goto(`${server.url}index.html?replay=${refusal.query}`);
    const said = await failureShown(refused.page, 60);
    check(said?.includes(refusal.words), `a replay of ${refusal.what} is refused on the splash`, said ?? "no message");
    await refused.page.close();
  }
  return errors;
}

// The splash's message once it shows a Retry button, or null after `seconds`.
async function failureShown(page, seconds) {
  const shown = await page.waitForSelector("#retry:not([hidden])", { timeout: seconds * 1000 }).catch(() => null);
  return shown ? page.$eval("#message", (element) => element.textContent) : null;
}

// Each start failure, made in a fresh profile of its own: what the page is given before its
// scripts run, or how the server's answer is changed, and words its message must hold.
const START_FAILURES = [
  { what: "no WebAssembly", words: "needs WebAssembly",
    before: () => { delete window.WebAssembly; } },
  { what: "no tail calls or exceptions", words: "tail calls and exceptions",
    before: () => { WebAssembly.validate = () => false; } },
  { what: "no WebGL", words: "WebGL",
    before: () => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind.startsWith("webgl") ? null : original.call(this, kind, ...rest);
      };
    } },
  { what: "a failed download", words: "could not be downloaded",
    answer: (request) => (request.url().includes(".data") ? request.abort("failed") : request.continue()) },
  { what: "a program that does not compile", words: "could not start its program",
    answer: (request) => (request.url().endsWith(".wasm")
      ? request.respond({ status: 200, contentType: "application/wasm", body: Buffer.from("not a program") })
      : request.continue()) },
];

async function startFailuresAreExplained(browser) {
  for (const failure of START_FAILURES) {
    const context = await browser.createBrowserContext();
    const { page } = await openPage(context);
    if (failure.before) await page.evaluateOnNewDocument(failure.before);
    if (failure.answer) {
      await page.setRequestInterception(true);
      page.on("request", failure.answer);
    }
    await page.goto(`${server.url}index.html`);
    const said = await failureShown(page, 20);
    check(said?.includes(failure.words), `${failure.what}: the splash says so and offers Retry`, said ?? "no message");
    await context.close();
  }
}

// Installs the page in a fresh profile, then stops the server and loads it again. Resolves to the
// console errors of the online load (offline, the browser itself logs the failed requests).
async function playsOffline(browser) {
  const context = await browser.createBrowserContext();
  const { page, log } = await openPage(context);
  await page.goto(`${server.url}index.html`);
  await waitFor(log, "First frame of MainMenu drawn", 30, "the menu");
  const installed = await page.evaluate(async () => {
    const registration = await Promise.race([navigator.serviceWorker.ready,
                                             new Promise((resolve) => setTimeout(() => resolve(null), 20000))]);
    const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
    return { worker: !!registration?.active, name: manifest.name, icons: manifest.icons.length, display: manifest.display };
  });
  check(installed.worker && installed.name === "Hexclash" && installed.icons >= 2,
        "the manifest and the service worker are found", JSON.stringify(installed));
  const errors = [...log.errors];
  server.close();
  log.lines.length = 0;
  await page.reload();
  const drawn = await waitFor(log, "First frame of MainMenu drawn", 30, "the menu offline").catch(() => null);
  check(drawn, "with the server stopped, a reload still plays");
  await context.close();
  return errors;
}

const server = await serve(buildDirectory);
const browser = await launchBrowser();
const errors = [];
try {
  // A fresh profile: no progress stored yet.
  const { page, log } = await openPage(browser);
  await page.goto(`${server.url}index.html?trace`);
  const menu = await touchPointsOf(log, "MainMenu");
  const picture = pictureStats(readPng(Buffer.from(await page.screenshot({ type: "png" }))));
  check(picture.colours >= 50 && picture.commonest < 0.9, "the menu draws",
        `${picture.colours} colours, the commonest covers ${(picture.commonest * 100).toFixed(0)} %`);

  const opened = await pressButton(page, log, "MainMenu", "play");
  check(opened?.name === "Tutorial", "a tap on Play opens the tutorial", opened?.name ?? "no scene");
  if (opened?.name === "Tutorial") await dragFromPlayersNode(page, log);
  errors.push(...log.errors);

  // The page is loaded again, and the autoplayer wins the tutorial.
  log.trace.length = 0;
  await page.goto(`${server.url}index.html?trace&player=auto&scene=Tutorial`);
  const won = await waitFor(log, (l) => l.ev === "bus" && l.type === "GameCompletedEvent", 90, "the tutorial won")
    .catch(() => null);
  const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("hexclash.prefs")) ?? "{}");
  check(won && stored.ShowGameTutorial === 1 && stored.PlayerBank > 0, "winning the tutorial is stored at once",
        JSON.stringify(stored));
  errors.push(...log.errors);

  // The tab is closed and the game opened in a new one.
  await page.close();
  const again = await openPage(browser);
  await again.page.goto(`${server.url}index.html?trace`);
  const next = await pressButton(again.page, again.log, "MainMenu", "play");
  const kept = JSON.parse(await again.page.evaluate(() => localStorage.getItem("hexclash.prefs")) ?? "{}");
  check(next && next.name !== "Tutorial" && kept.PlayerBank === stored.PlayerBank,
        "in a new tab the progress is kept: Play goes past the tutorial and the bank is the same",
        `${next?.name ?? "no scene"}, bank ${kept.PlayerBank}`);
  errors.push(...again.log.errors);
  await again.page.close();

  errors.push(...(await oneTabPlays(browser)));
  errors.push(...(await soundStartsOnTheFirstTouch(browser, menu.buttons.play)));
  errors.push(...(await sidewaysPauses(browser)));
  errors.push(...(await thumbReachesEveryNode(browser)));
  errors.push(...(await backGoesBackAScreen(browser)));
  errors.push(...(await replaysPlay(browser)));
  errors.push(...(await menuKeysWork(browser)));
  await startFailuresAreExplained(browser);
  errors.push(...(await playsOffline(browser)));
} finally {
  await browser.close();
  server.close();
}
check(errors.length === 0, "no error on the console", errors.join(" | "));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
