// Starts the game on the page: fetches the files of the first scene into the game's file system
// while the code downloads, then runs it; later scenes' files are fetched when the game asks for
// them (Module.tinyday.sceneReady). The address may carry what the desktop command line takes:
//   ?scene=NAME  ?script=URL (an automation script, run after the first frame)  ?seed=N
//   ?packs=all (every scene's files before the start, for scripts that cross scenes)
//   ?sw=off (no service worker: a test that must see the server's files)
// window.tinyday is the page's face to the game: state() (the JSON state dump), run(lines)
// (automation commands, "" or the error), where(path) (an object's place on the page),
// readFile(path), and the timing of the first frame.
"use strict";
(() => {
  const query = new URLSearchParams(location.search);
  // SDL sizes the canvas by the device's pixel ratio; past 2 a phone's screen is sharp enough and
  // every frame and every rasterised picture would cost more than twice as much.
  const pixelRatio = Math.min(2, window.devicePixelRatio || 1);
  Object.defineProperty(window, "devicePixelRatio", { get: () => pixelRatio, configurable: true });
  const canvas = document.getElementById("canvas");
  const progress = document.getElementById("progress");
  const loading = document.getElementById("loading");

  // --- files ----------------------------------------------------------------------------------
  let packs = null;
  const settled = new Set(); // files written into the game's file system, or given up on
  const inflight = new Map();
  const early = []; // fetched before the file system exists
  let fsReady = false;

  function write(file, bytes) {
    Module.FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
    Module.FS.writeFile(file, bytes);
  }

  function fetchFile(rel) {
    if (settled.has(rel)) return Promise.resolve();
    if (inflight.has(rel)) return inflight.get(rel);
    const done = fetch("assets/" + rel.split("/").map(encodeURIComponent).join("/"))
      .then((r) => {
        if (!r.ok) throw new Error(`${r.status} ${r.statusText}`);
        return r.arrayBuffer();
      })
      .then((buffer) => {
        const bytes = new Uint8Array(buffer);
        if (fsReady) write("/assets/" + rel, bytes);
        else early.push(["/assets/" + rel, bytes]);
      })
      .catch((e) => console.error(`tinyday: cannot fetch ${rel}: ${e.message}`))
      .finally(() => {
        settled.add(rel);
        inflight.delete(rel);
      });
    inflight.set(rel, done);
    return done;
  }

  function filesOf(scene) {
    return packs ? [...packs.shared, ...(packs.scenes[scene] || [])] : [];
  }

  // Asked by the game before each scene load: true once the scene's files are all in.
  function sceneReady(scene) {
    if (!packs || !packs.scenes[scene]) return true; // unknown here: the game reports it
    const missing = filesOf(scene).filter((f) => !settled.has(f));
    missing.forEach(fetchFile);
    return missing.length === 0;
  }

  async function fetchStart() {
    packs = await (await fetch("packs.json")).json();
    // A scene the index does not know sends the game to its first scene instead.
    const named = query.get("scene");
    const scene = named && packs.scenes[named] ? named : packs.start;
    const files = query.get("packs") === "all" ? [...packs.shared, ...Object.values(packs.scenes).flat()] : filesOf(scene);
    const wanted = [...new Set(files)];
    let done = 0;
    await Promise.all(
      wanted.map((f) =>
        fetchFile(f).then(() => {
          progress.value = ++done / wanted.length;
        }),
      ),
    );
    const script = query.get("script");
    if (script) {
      const text = await (await fetch(script)).text();
      early.push(["/page/script.tds", new TextEncoder().encode(text)]);
    }
  }

  // --- the game's module ------------------------------------------------------------------------
  const args = ["--assets", "/assets"];
  if (query.get("scene")) args.push("--scene", query.get("scene"));
  if (query.get("script")) args.push("--script", "/page/script.tds");
  if (query.get("seed")) args.push("--seed", query.get("seed"));

  let firstFrame;
  const tinyday = {
    sceneReady,
    state: () => JSON.parse(Module.UTF8ToString(Module._td_state())),
    run: (lines) => Module.ccall("td_run", "string", ["string"], [lines]),
    readFile: (path) => Module.FS.readFile(path),
    // Where an object shows on the page, in CSS pixels ({x, y}), or null when there is none.
    where: (path) => {
      const at = Module.ccall("td_where", "string", ["string"], [path]);
      if (!at) return null;
      const [x, y] = JSON.parse(at);
      const box = canvas.getBoundingClientRect();
      return { x: box.left + (x * box.width) / canvas.width, y: box.top + (y * box.height) / canvas.height };
    },
    // Milliseconds from the start of the page's load to the first frame the game drew.
    firstFrameMs: null,
    started: new Promise((resolve) => (firstFrame = resolve)),
    // Resolves once the service worker holds every file of the game (offline play).
    offlineReady: null,
  };
  window.tinyday = tinyday;

  const startFiles = fetchStart();
  window.Module = {
    canvas,
    arguments: args,
    tinyday,
    print: (line) => console.log(line),
    printErr: (line) => (/^tinyday error:/.test(line) ? console.error(line) : console.warn(line)),
    preRun: [
      () => {
        performance.mark("tinyday:code-in");
        fsReady = true;
        Module.addRunDependency("tinyday-start-files");
        startFiles
          .catch((e) => console.error(`tinyday: cannot start: ${e.message}`))
          .then(() => {
            for (const [file, bytes] of early.splice(0)) write(file, bytes);
            performance.mark("tinyday:files-in");
            Module.removeRunDependency("tinyday-start-files");
          });
      },
    ],
    postRun: [
      () => {
        performance.mark("tinyday:started");
        // The game's loop drew its first frame in this animation frame's callbacks, before ours.
        requestAnimationFrame(() => {
          tinyday.firstFrameMs = performance.now();
          loading.hidden = true;
          if (!tinyday.state().scene) {
            loading.hidden = false;
            loading.classList.add("failed");
          }
          firstFrame(tinyday.firstFrameMs);
        });
      },
    ],
    onGameEnd: () => {
      audio()?.suspend();
      document.getElementById("ended").hidden = false;
    },
  };
  document.getElementById("again").addEventListener("click", () => location.reload());

  // --- touch first ----------------------------------------------------------------------------
  // No scrolling, zooming, pull-to-refresh or long-press menu: every touch belongs to the game.
  const stop = (e) => e.preventDefault();
  document.addEventListener("touchmove", stop, { passive: false });
  document.addEventListener("gesturestart", stop);
  document.addEventListener("contextmenu", stop);
  document.addEventListener("dblclick", stop);
  // Browsers let sound start only from a gesture, and touchstart does not count as one.
  const audio = () => window.Module && Module.SDL2 && Module.SDL2.audioContext;
  const wake = () => {
    if (audio() && audio().state === "suspended" && !document.hidden) audio().resume();
  };
  for (const type of ["touchend", "pointerup", "click", "keydown"]) document.addEventListener(type, wake, true);
  // The game stops drawing when the page is hidden; its sound stops with it.
  document.addEventListener("visibilitychange", () => (document.hidden ? audio()?.suspend() : wake()));
  // On a phone, the first touch also goes full screen and turns the game to landscape where the
  // browser allows it (an installed app is landscape by its manifest).
  const coarse = matchMedia("(pointer: coarse)").matches;
  const standalone = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
  if (coarse && !standalone && document.documentElement.requestFullscreen) {
    document.addEventListener(
      "touchend",
      () => {
        document.documentElement
          .requestFullscreen({ navigationUI: "hide" })
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
          .catch(() => {});
      },
      { once: true },
    );
  }

  // --- offline --------------------------------------------------------------------------------
  tinyday.offlineReady = new Promise((resolve) => {
    if (!("serviceWorker" in navigator) || query.get("sw") === "off") return;
    navigator.serviceWorker.addEventListener("message", (e) => {
      if (e.data === "tinyday-cached") resolve();
    });
    // Waiting on ready, not on register(): a second visit is served by the worker it already has
    // while register() checks for a newer one.
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn(`tinyday: no offline play: ${e.message}`));
    navigator.serviceWorker.ready.then((reg) => reg.active.postMessage("tinyday-cache"));
  });

  const code = document.createElement("script");
  code.src = "tinyday.js";
  code.async = true;
  document.body.appendChild(code);
})();
