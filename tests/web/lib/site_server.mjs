// A static server for the built site on a loopback port of its own, as any plain web host
// serves it; told to, it serves it badly (a file missing, a wrong type), as a careless host
// would, so the page's own answer to that can be seen.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.gif': 'image/gif',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// root: the site's folder. faults: { missing: [path, ...], types: { '.wasm': 'text/plain' } },
// paths as the browser asks for them ('/zorgaly.wasm'). The root and the faults may be changed
// while it runs (server.root = ...), as a host that publishes a new version does.
export async function serveSite(root, faults = {}) {
  const server = {
    root,
    faults,
    requests: [],
    port: 0,
    origin: '',
    async close() {
      if (!http.listening) return;
      http.closeAllConnections?.();
      await new Promise((done) => http.close(done));
    },
  };
  const http = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    server.requests.push(path);
    const base = resolve(server.root);
    const file = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
    const missing = (server.faults.missing ?? []).includes(path);
    if (missing || !file.startsWith(base + sep) || !(await isFile(file))) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found');
      return;
    }
    const ext = extname(file).toLowerCase();
    const type = server.faults.types?.[ext] ?? TYPES[ext] ?? 'application/octet-stream';
    // no-cache: every load asks again, so a new version is seen at once, as the service
    // worker's own update check does.
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' });
    response.end(request.method === 'HEAD' ? undefined : await readFile(file));
  });
  await new Promise((listening) => http.listen(0, '127.0.0.1', listening));
  server.port = http.address().port;
  server.origin = `http://127.0.0.1:${server.port}`;
  return server;
}

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}
