// A small static server for the built page: node web/serve.mjs [folder] [port].
// Listens on 127.0.0.1 only; port 0 picks a free one. Prints "serving http://127.0.0.1:PORT/".
// A file's .br or .gz twin beside it is sent instead when the browser accepts that encoding.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] ?? 'build-web');
const port = Number(process.argv[3] ?? 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon', '.svg': 'image/svg+xml',
};
// Best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];
// The service worker and the page that names the build are asked again every time, so a new build
// is seen at the next start; the rest is checked against the server before use.
const cacheOf = (path) => (path.endsWith('/sw.js') ? 'no-store' : 'no-cache');

// The request's path inside `folder`, or null when it cannot be one (a bad escape, or a way out).
export function fileOf(folder, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  const file = join(folder, normalize(path.endsWith('/') ? path + 'index.html' : path));
  return file === folder || file.startsWith(folder + sep) ? file : null;
}

// The encodings the request accepts, by name.
const accepted = (header) => new Set(String(header ?? '').split(',').map((part) => part.split(';')[0].trim()));

async function readBest(file, accepts) {
  for (const [name, suffix] of encodings) {
    if (!accepts.has(name)) continue;
    try {
      return { body: await readFile(file + suffix), encoding: name };
    } catch { /* no such twin: try the next */ }
  }
  return { body: await readFile(file), encoding: null };
}

export function serve(folder, listenPort) {
  const base = resolve(folder);
  const server = createServer(async (request, response) => {
    const file = fileOf(base, request.url);
    if (file === null) { response.writeHead(400).end('bad request'); return; }
    try {
      const { body, encoding } = await readBest(file, accepted(request.headers['accept-encoding']));
      const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                        'Cache-Control': cacheOf(file), Vary: 'Accept-Encoding' };
      if (encoding) headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end('not found');
    }
  });
  return new Promise((done) => server.listen(listenPort, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(root, port);
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
