// The page's static server on a folder of its own: node --test web/serve.test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { serve } from './serve.mjs';

const folder = mkdtempSync(join(tmpdir(), 'serve-'));
writeFileSync(join(folder, 'index.html'), 'page');
writeFileSync(join(folder, 'index.js'), 'plain');
writeFileSync(join(folder, 'index.js.br'), brotliCompressSync('plain'));
writeFileSync(join(folder, 'index.js.gz'), gzipSync('plain'));
writeFileSync(join(folder, 'sw.js'), 'worker');
let server;
before(async () => { server = await serve(folder, 0); });
after(() => server.close());

// Sends a raw path (no client-side escaping) and answers status, headers and body.
const get = (path, headers = {}) => new Promise((done, fail) => {
  const req = request({ host: '127.0.0.1', port: server.address().port, path, headers }, (res) => {
    const parts = [];
    res.on('data', (p) => parts.push(p));
    res.on('end', () => done({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
  });
  req.on('error', fail);
  req.end();
});

test('a bad request is answered 400 and the server stays up', async () => {
  for (const path of ['/%E0%A4%A', '/%', '/a%00b'])
    assert.equal((await get(path)).status, 400, path);
  // The URL's own dots never lead out of the folder either.
  for (const path of ['/../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd', '/..%2f..%2fetc%2fpasswd'])
    assert.equal((await get(path)).status, 404, path);
  assert.equal((await get('/')).body.toString(), 'page');
  assert.equal((await get('/missing.js')).status, 404);
});

test('the best encoding the browser accepts is sent, and the plain file otherwise', async () => {
  const cases = [
    ['gzip, deflate, br', 'br'],
    ['gzip', 'gzip'],
    ['br;q=1.0', 'br'],
    ['identity', undefined],
    [undefined, undefined],
  ];
  for (const [accepts, encoding] of cases) {
    const res = await get('/index.js', accepts ? { 'Accept-Encoding': accepts } : {});
    assert.equal(res.headers['content-encoding'], encoding, String(accepts));
    assert.equal(res.headers.vary, 'Accept-Encoding');
    assert.equal(res.headers['content-type'], 'text/javascript');
    if (!encoding) assert.equal(res.body.toString(), 'plain');
  }
  // A file without a twin is sent as it is, whatever is accepted.
  assert.equal((await get('/index.html', { 'Accept-Encoding': 'br' })).headers['content-encoding'], undefined);
});

test('the service worker is never cached; the rest is checked before use', async () => {
  assert.equal((await get('/sw.js')).headers['cache-control'], 'no-store');
  assert.equal((await get('/index.js')).headers['cache-control'], 'no-cache');
});
