// The browser build's size and start-up: the code bundle compressed, and the first menu frame on
// a first visit and on reloads served by the service worker, in headless Chromium on this machine.
//   node bench/web_bench.mjs     (after scripts/web.sh, and tests/web/run.sh once for its packages)
// Goals: the bundle at most 3 MB compressed, the first frame of a cached reload within 2 s.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const site = path.resolve(repo, process.env.TD_WEB_DIR || "build-web");
const { chromium } = await import(path.join(repo, "tests/web/node_modules/playwright-core/index.mjs"));
const { startServer } = await import(path.join(repo, "tests/web/serve.mjs"));

const line = (name, value, note) => console.log(`${name.padEnd(34)} ${String(value).padStart(10)}   ${note}`);

const code = ["tinyday.wasm", "tinyday.js"].map((f) => fs.readFileSync(path.join(site, f)));
const gzip = code.reduce((n, b) => n + zlib.gzipSync(b, { level: 9 }).length, 0);
const brotli = code.reduce((n, b) => n + zlib.brotliCompressSync(b).length, 0);
line("web.bundle_bytes", code.reduce((n, b) => n + b.length, 0), "wasm + JavaScript as built");
line("web.bundle_gzip_bytes", gzip, `gzip -9 (goal: at most ${3 * 1024 * 1024})`);
line("web.bundle_brotli_bytes", brotli, "brotli");

const packs = JSON.parse(fs.readFileSync(path.join(site, "packs.json"), "utf8"));
const all = new Set([...packs.shared, ...Object.values(packs.scenes).flat()]);

const browserPath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const server = await startServer({ root: site });
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: browserPath,
  args: ["--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-sync", "--disable-quic"],
});
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
  const page = await context.newPage();
  await page.goto(url);
  const first = await page.evaluate(() => window.tinyday.started);
  const fetched = await page.evaluate(
    (t) => performance.getEntriesByType("resource").filter((e) => e.name.includes("/assets/") && e.startTime < t).length,
    first,
  );
  line("web.first_visit_first_frame_ms", Math.round(first), "from the page's start, nothing cached");
  line("web.first_visit_asset_files", fetched, `of ${all.size}: the menu's and the shared ones`);
  await page.evaluate(() => window.tinyday.offlineReady);

  const times = [];
  for (let i = 0; i < 7; ++i) {
    await page.reload();
    times.push(await page.evaluate(() => window.tinyday.started));
  }
  times.sort((a, b) => a - b);
  line("web.cached_reload_first_frame_ms", Math.round(times[3]), `median of 7 (${Math.round(times[0])}..${Math.round(times[6])}; goal: at most 2000)`);
} finally {
  await browser.close();
  server.close();
}
