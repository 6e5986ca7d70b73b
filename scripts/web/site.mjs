// Lays out the browser build's folder of static files: the page (web/), the compiled game, and
// the assets, with packs.json naming the files each scene needs so the page fetches a scene's
// files only when the scene is asked for. A scene's files are found by following its scene file:
// every string in it that names a file of the assets folder (directly, or as a prefab or a scene
// base) is taken, and the JSON files among them are followed in turn.
//
//   node scripts/web/site.mjs --assets DIR --code DIR --page DIR --out DIR [--sources DIR] [--start SCENE]
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []),
);
for (const need of ["assets", "code", "page", "out"])
  if (!args[need]) throw new Error(`site.mjs: --${need} is missing`);
const assets = path.resolve(args.assets);
const out = path.resolve(args.out);
// The scene the game opens on when the address names none (the first of the scene table).
const start = args.start || "1.MainScene";

// Scene files may carry // and /* */ comments; strings are copied as they are.
function withoutComments(text) {
  let out = "";
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (c === '"') {
      let j = i + 1;
      while (j < text.length && text[j] !== '"') j += text[j] === "\\" ? 2 : 1;
      out += text.slice(i, j + 1);
      i = j;
    } else if (c === "/" && text[i + 1] === "/") {
      while (i < text.length && text[i] !== "\n") ++i;
      out += "\n";
    } else if (c === "/" && text[i + 1] === "*") {
      const end = text.indexOf("*/", i + 2);
      i = end < 0 ? text.length : end + 1;
    } else {
      out += c;
    }
  }
  return out;
}

function readJson(rel) {
  const file = path.join(assets, rel);
  try {
    return JSON.parse(withoutComments(fs.readFileSync(file, "utf8")));
  } catch (e) {
    throw new Error(`site.mjs: ${rel} does not read as JSON: ${e.message}`);
  }
}

const isFile = (rel) => {
  try {
    return fs.statSync(path.join(assets, rel)).isFile();
  } catch {
    return false;
  }
};

function strings(value, found) {
  if (typeof value === "string") found.push(value);
  else if (Array.isArray(value)) value.forEach((v) => strings(v, found));
  else if (value && typeof value === "object") Object.values(value).forEach((v) => strings(v, found));
  return found;
}

// Every file a JSON file leads to, itself included.
function reach(rel, into) {
  if (into.has(rel)) return into;
  into.add(rel);
  if (!rel.endsWith(".json")) return into;
  for (const s of strings(readJson(rel), [])) {
    if (!s || s.length > 300 || s.includes("..")) continue;
    for (const candidate of [s, `prefabs/${s}.json`, `bases/${s}.json`])
      if (isFile(candidate)) reach(candidate, into);
  }
  return into;
}

// Files the game's code names itself (a prefab it makes, a default picture): every string in
// the sources that names a file as the scene files do. They are wanted in any scene.
function namedInSources(dir, into) {
  if (!dir) return into;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) namedInSources(full, into);
    else if (/\.(cpp|h)$/.test(e.name))
      for (const [, s] of fs.readFileSync(full, "utf8").matchAll(/"([A-Za-z0-9_./ -]{3,200})"/g))
        for (const candidate of [s, `prefabs/${s}.json`, `bases/${s}.json`]) if (!s.includes("..") && isFile(candidate)) into.push(candidate);
  }
  return into;
}

const index = readJson("scenes/index.json");
const fonts = fs.readdirSync(path.join(assets, "fonts")).filter((f) => f.endsWith(".ttf")).map((f) => `fonts/${f}`);
// Wanted before any scene: the index and the list of voiced clips the game reads at start, and
// the fonts any label may use.
const shared = ["scenes/index.json", ...["audio/kinds.tsv"].filter(isFile), ...fonts];
for (const f of new Set(namedInSources(args.sources, [])))
  for (const g of reach(f, new Set())) if (!shared.includes(g)) shared.push(g);
const scenes = {};
for (const [name, file] of Object.entries(index.scenes)) {
  const files = reach(`scenes/${file}`, new Set());
  scenes[name] = [...files].filter((f) => !shared.includes(f)).sort();
}
if (!scenes[start]) throw new Error(`site.mjs: the start scene "${start}" is not in the scene index`);

// --- the folder ---------------------------------------------------------------------------------
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const copy = (from, to) => {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(fs.realpathSync(from), to);
};
const wanted = new Set([...shared, ...Object.values(scenes).flat()]);
for (const rel of wanted) copy(path.join(assets, rel), path.join(out, "assets", rel));
copy(path.join(assets, "fonts", "OFL.txt"), path.join(out, "assets", "fonts", "OFL.txt"));
for (const f of ["tinyday.js", "tinyday.wasm"]) copy(path.join(args.code, f), path.join(out, f));
const page = path.resolve(args.page);
const pageFiles = [];
(function walk(dir) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) walk(full);
    else pageFiles.push(path.relative(page, full));
  }
})(page);
for (const rel of pageFiles) copy(path.join(page, rel), path.join(out, rel));

// One version for everything in the folder: a new build gets new caches in the service worker.
const hash = createHash("sha256");
for (const rel of [...wanted].sort()) hash.update(rel).update(fs.readFileSync(path.join(out, "assets", rel)));
for (const rel of ["tinyday.js", "tinyday.wasm", ...pageFiles.sort()]) hash.update(rel).update(fs.readFileSync(path.join(out, rel)));
const version = hash.digest("hex").slice(0, 16);

fs.writeFileSync(path.join(out, "packs.json"), JSON.stringify({ version, start, shared, scenes }, null, 1) + "\n");
// The service worker caches the page itself on install, then every asset in the background.
const shell = ["./", "tinyday.js", "tinyday.wasm", "packs.json", ...pageFiles.filter((f) => f !== "sw.js")];
const sw = path.join(out, "sw.js");
fs.writeFileSync(
  sw,
  fs.readFileSync(sw, "utf8").replace('"@VERSION@"', JSON.stringify(version)).replace('["@SHELL@"]', JSON.stringify(shell)),
);

const unused = [];
(function walk(rel) {
  for (const e of fs.readdirSync(path.join(assets, rel), { withFileTypes: true })) {
    const r = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory() || (e.isSymbolicLink() && fs.statSync(path.join(assets, r)).isDirectory())) {
      if (r !== "audio-src") walk(r);
    } else if (!wanted.has(r) && !/\.(md|txt)$/.test(r)) unused.push(r);
  }
})("");
const bytes = [...wanted].reduce((n, rel) => n + fs.statSync(path.join(out, "assets", rel)).size, 0);
console.log(
  `web: ${out}: ${Object.keys(scenes).length} scenes, ${wanted.size} asset files (${(bytes / 1e6).toFixed(1)} MB), ` +
    `${unused.length} files no scene names left out, version ${version}`,
);
