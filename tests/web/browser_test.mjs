// The browser build in a real browser: Debian's Chromium driven by playwright-core, on a local
// server this test starts. A child's first minutes are played with touch events only; what the
// game did is read through the page's automation face (window.tinyday), the same state dump the
// headless build writes. Pictures of the menu and the wake-up are compared with the desktop
// build's in its window (under Xvfb), and the game must start again after a reload with the
// network off.
//   node --test tests/web/          (after scripts/web.sh and the desktop build in build/)
// TD_WEB_DIR names the browser folder (build-web), TD_NATIVE the desktop binary (build/tinyday),
// CHROMIUM the browser (the chromium on PATH).
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { startServer } from "./serve.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.resolve(repo, process.env.TD_WEB_DIR || "build-web");
const native = path.resolve(repo, process.env.TD_NATIVE || "build/tinyday");
const size = { width: 1280, height: 720 };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH: install Debian's chromium or set CHROMIUM");
}

let server, base, browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `${site} has no page: run scripts/web.sh first`);
  server = await startServer({ root: site, mounts: { "/test-scripts/": path.join(repo, "tests/web/scripts") } });
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: findChromium(),
    // This machine's network is closed: no background calls home, no QUIC.
    args: ["--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-sync", "--disable-quic"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A browser context as a child's tablet, on this machine only: whatever the game asks of other
// sites (the list of our other apps) gets an empty answer, as if there were nothing to show.
async function tablet(options = {}) {
  const context = await browser.newContext({ viewport: size, hasTouch: true, ...options });
  await context.route(
    (url) => url.hostname !== "127.0.0.1",
    (route) => route.fulfill({ status: 200, contentType: "application/json", headers: { "Access-Control-Allow-Origin": "*" }, body: "[]" }),
  );
  return context;
}

// A page that records what it logs; `problems` are console errors and uncaught exceptions.
async function open(context, query = "") {
  const page = await context.newPage();
  const log = { problems: [], lines: [] };
  page.on("console", (m) => {
    log.lines.push(`${m.type()}: ${m.text()}`);
    if (m.type() === "error") log.problems.push(m.text());
  });
  page.on("pageerror", (e) => log.problems.push(`uncaught: ${e.message}`));
  await page.goto(base + query);
  await page.evaluate(() => window.tinyday.started);
  return { page, log };
}

const state = (page) => page.evaluate(() => window.tinyday.state());
const object = (st, p) => st.objects.find((o) => o.path === p);
const clicks = (st) => st.played.filter((p) => p.clip === "buttonClick").length;

// Polls the state dump until `check` holds, in real time (the game runs at its own pace here).
async function until(page, what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let st;
  while (Date.now() < end) {
    st = await state(page);
    if (check(st)) return st;
    await page.waitForTimeout(100);
  }
  assert.fail(`gave up waiting for ${what}; the scene is ${st && st.scene}`);
}

// One finger taps where the object shows: touchstart and touchend, no mouse.
async function tap(page, objectPath) {
  const at = await page.evaluate((p) => window.tinyday.where(p), objectPath);
  assert.ok(at, `no "${objectPath}" on the screen`);
  await page.touchscreen.tap(at.x, at.y);
}

// Taps a button once it shows and takes touches. A tap the game took twice (as a finger and
// again as the browser's mouse copy) would play its sounds twice.
async function tapButton(page, objectPath) {
  const before = await until(page, `${objectPath} to take touches`, (st) => {
    const o = object(st, objectPath);
    return o && o.activeInHierarchy && o.button && o.button.interactable;
  });
  await tap(page, objectPath);
  await page.waitForTimeout(400);
  const st = await state(page);
  const heard = st.played.slice(before.played.length).filter((p) => !p.loop).map((p) => p.clip);
  assert.equal(new Set(heard).size, heard.length, `one tap on ${objectPath} was taken twice: ${heard}`);
  return st;
}

describe("the browser build", () => {
  let context;
  before(async () => {
    context = await tablet();
  });
  after(() => context.close());

  test("loads the menu without console errors", async () => {
    const { page, log } = await open(context);
    const st = await state(page);
    assert.equal(st.scene, "1.MainScene");
    assert.ok(object(st, "Canvas/PlayButton"), "the menu's Play button is there");
    assert.deepEqual(log.problems, []);
    await page.close();
  });

  test("plays by touch from the menu through the choice of a child into the wake-up and stops the alarm", async () => {
    const { page, log } = await open(context);
    const heard = await tapButton(page, "Canvas/PlayButton");
    assert.equal(heard.played.filter((p) => p.clip === "LetsPlay").length, 1, "Play says its line once");
    // No child is stored yet: Play goes straight to the choice.
    await until(page, "the choice of a child", (st) => st.scene === "2.SelectionScene", 30);
    // The children answer once their introduction is over.
    await page.waitForTimeout(1500);
    await tapButton(page, "Canvas/ChooseButton2");
    let st = await until(page, "the child to be chosen", (s) => s.statics["CharacterSelectionScene.selectedCharacterNumber"] === 2);
    assert.equal(st.settings.selectedCharacterNumber, 2);
    await until(page, "the wake-up", (s) => s.scene === "3.1.BedRoomSleepingScene", 30);
    st = await until(page, "the chosen child in the bed", (s) => object(s, "Character2_Asleep")?.activeInHierarchy, 3);
    assert.equal(object(st, "Character0_Asleep").activeInHierarchy, false);
    const wakeUp = (s) => s.scripts.find((x) => x.class === "BedRoomSleepingScene").fields;
    await until(page, "the alarm to ring", (s) => wakeUp(s).isAlarmRinging, 15);
    await tap(page, "AlarmClock");
    st = await until(page, "the alarm to stop", (s) => wakeUp(s).isAlarmDone, 3);
    assert.equal(wakeUp(st).isAlarmRinging, false);
    assert.deepEqual(log.problems, []);
    await page.close();
  });

  test("keeps the chosen child across a reload", async () => {
    const { page, log } = await open(context);
    const kept = await page.evaluate(() => localStorage.getItem("tinyday.selectedCharacterNumber"));
    assert.equal(kept, "2", "the settings store keeps its key in the browser's storage");
    assert.equal((await state(page)).settings.selectedCharacterNumber, 2);
    await tapButton(page, "Canvas/PlayButton");
    await until(page, "the resume card", (st) => st.scene === "1.1.SavedGameScene");
    await tapButton(page, "Canvas/mainPopUp/ResumeButton");
    await until(page, "the child to come back", (st) => st.statics["CharacterSelectionScene.selectedCharacterNumber"] === 2);
    assert.deepEqual(log.problems, []);
    await page.close();
  });

  test("starts again after a reload with the network off", async () => {
    const { page } = await open(context);
    await page.evaluate(() => window.tinyday.offlineReady);
    await context.setOffline(true);
    try {
      const problems = [];
      page.on("console", (m) => m.type() === "error" && problems.push(m.text()));
      await page.reload();
      await page.evaluate(() => window.tinyday.started);
      const st = await state(page);
      assert.equal(st.scene, "1.MainScene");
      assert.deepEqual(problems, []);
    } finally {
      await context.setOffline(false);
      await page.close();
    }
  });
});

describe("on a phone", () => {
  test("held upright it asks to be turned; on its side the game fills the screen", async () => {
    const context = await tablet({ viewport: { width: 390, height: 844 }, isMobile: true, deviceScaleFactor: 3 });
    try {
      const { page, log } = await open(context, "?sw=off");
      const look = () =>
        page.evaluate(() => {
          const c = document.getElementById("canvas");
          return { turn: getComputedStyle(document.getElementById("turn")).display, css: [c.clientWidth, c.clientHeight], pixels: [c.width, c.height] };
        });
      assert.equal((await look()).turn, "flex", "the turn-your-device picture shows");
      await page.setViewportSize({ width: 844, height: 390 });
      await page.waitForTimeout(300);
      const side = await look();
      assert.equal(side.turn, "none");
      assert.deepEqual(side.css, [844, 390], "the game fills the screen");
      // Sharp, but never drawing more than two pixels to a point: big phone screens stay quick.
      assert.deepEqual(side.pixels, [1688, 780]);
      assert.deepEqual(log.problems, []);
    } finally {
      await context.close();
    }
  });
});

// --- pictures against the desktop build's ----------------------------------------------------------

// How far two PNGs of the same size differ: the mean difference of a channel (0..255) and the
// share of pixels with a channel off by more than 64. Decoded by the browser itself.
async function difference(page, a, b) {
  return page.evaluate(
    async ([a, b]) => {
      const pixels = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const canvas = new OffscreenCanvas(image.width, image.height);
        const g = canvas.getContext("2d");
        g.drawImage(image, 0, 0);
        return g.getImageData(0, 0, image.width, image.height);
      };
      const [p, q] = [await pixels(a), await pixels(b)];
      if (p.width !== q.width || p.height !== q.height) return { size: [p.width, p.height, q.width, q.height] };
      let sum = 0;
      let far = 0;
      for (let i = 0; i < p.data.length; i += 4) {
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
          const d = Math.abs(p.data[i + c] - q.data[i + c]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > 64) ++far;
      }
      const n = p.width * p.height;
      return { mean: sum / (3 * n), far: far / n };
    },
    [a.toString("base64"), b.toString("base64")],
  );
}

// The desktop game in its window (under Xvfb, drawn by Mesa) pictures the script's moment. The
// window stays open after a script, so the script's last line, a dump, says the picture is done.
async function windowPicture(scene, script, dir) {
  for (const f of ["picture.png", "done.json"]) fs.rmSync(path.join(dir, f), { force: true });
  const game = spawn(
    "xvfb-run",
    ["-a", "-s", `-screen 0 ${size.width}x${size.height}x24 -nolisten tcp`, native, "--size", `${size.width}x${size.height}`,
      "--seed", "1", "--scene", scene, "--data-dir", path.join(dir, "data"), "--script", script],
    { cwd: dir, detached: true, stdio: ["ignore", "ignore", "pipe"] },
  );
  let errors = "";
  game.stderr.on("data", (d) => (errors += d));
  try {
    const end = Date.now() + 60000;
    while (!fs.existsSync(path.join(dir, "done.json"))) {
      if (game.exitCode !== null) assert.fail(`the window build ended early: ${errors}`);
      assert.ok(Date.now() < end, `the window build drew no picture in time: ${errors}`);
      await new Promise((r) => setTimeout(r, 100));
    }
    return fs.readFileSync(path.join(dir, "picture.png"));
  } finally {
    process.kill(-game.pid, "SIGTERM");
  }
}

describe("pictures match the desktop build's", () => {
  let context, scratch;
  before(async () => {
    assert.ok(fs.existsSync(native), `no desktop build at ${native}: run scripts/test.sh first`);
    context = await tablet();
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tinyday-web-"));
  });
  after(async () => {
    await context.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  });

  // The same script pictures the same moment in both builds: the scene, the seed and the ticks
  // before the picture are the same.
  for (const [scene, script] of [
    ["1.MainScene", "menu_picture.tds"],
    ["3.1.BedRoomSleepingScene", "wakeup_picture.tds"],
  ]) {
    test(scene, async () => {
      const desktop = await windowPicture(scene, path.join(repo, "tests/web/scripts", script), scratch);

      const query = `?scene=${encodeURIComponent(scene)}&seed=1&sw=off&script=test-scripts/${script}`;
      const { page, log } = await open(context, query);
      const browserPicture = Buffer.from(await page.evaluate(() => Array.from(window.tinyday.readFile("/picture.png"))));
      fs.writeFileSync(path.join(scratch, `browser-${script}.png`), browserPicture);
      const d = await difference(page, desktop, browserPicture);
      assert.deepEqual(log.problems, []);
      assert.ok(!d.size, `the pictures differ in size: ${d.size}`);
      // WebGL in Chromium and Mesa's OpenGL do not round edges and gradients alike (seen here: a
      // mean of 0.2 and almost no pixel far off); a misplaced or missing part differs a lot.
      assert.ok(d.mean < 2 && d.far < 0.005, `the browser's picture is too far from the desktop's: ${JSON.stringify(d)}`);
      await page.close();
    });
  }
});
