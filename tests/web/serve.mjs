// A small static file server for the browser build: the right types for wasm and the manifest,
// no caching by the browser (the service worker does the caching), and nothing outside its
// folders. The browser test starts one; `scripts/web.sh --serve` too.
//   node tests/web/serve.mjs FOLDER [PORT] [/PREFIX/=FOLDER ...]
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ogg": "audio/ogg",
  ".ttf": "font/ttf",
  ".txt": "text/plain; charset=utf-8",
  ".tds": "text/plain; charset=utf-8",
};

// Serves `root` at "/" and each mount's folder under its prefix. Resolves to the listening server.
export function startServer({ root, port = 0, mounts = {} }) {
  const folders = [...Object.entries(mounts), ["/", root]].map(([prefix, dir]) => [prefix, path.resolve(dir)]);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    let pathname;
    try {
      pathname = decodeURIComponent(url.pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const [prefix, dir] = folders.find(([p]) => pathname.startsWith(p));
    let file = path.join(dir, pathname.slice(prefix.length));
    if (file !== dir && !file.startsWith(dir + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (pathname.endsWith("/")) file = path.join(file, "index.html");
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      res.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Content-Length": st.size,
        "Cache-Control": "no-cache",
      });
      if (req.method === "HEAD") res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, port = "8080", ...rest] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node tests/web/serve.mjs FOLDER [PORT] [/PREFIX/=FOLDER ...]");
    process.exit(2);
  }
  const mounts = Object.fromEntries(rest.map((m) => m.split("=")));
  const server = await startServer({ root, port: Number(port), mounts });
  console.log(`serving ${root} on http://localhost:${server.address().port}/`);
}
