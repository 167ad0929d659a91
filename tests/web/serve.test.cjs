// The site's server (web/serve.cjs): a file's precompressed form when the browser accepts
// it, a 304 for a file the browser has, the folder's index.html at its root, and nothing
// from outside the folder.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../../web/serve.cjs');

function get(port, pathname, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: pathname, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the site is served compressed when asked, validated by its tag, and only from its folder', async () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'inkwall-serve-test-'));
  const wasm = Buffer.alloc(5000, 'inkwall');
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html>');
  fs.writeFileSync(path.join(site, 'inkwall.wasm'), wasm);
  fs.writeFileSync(path.join(site, 'inkwall.wasm.gz'), zlib.gzipSync(wasm));
  fs.writeFileSync(path.join(site, 'inkwall.wasm.br'), zlib.brotliCompressSync(wasm));
  fs.writeFileSync(path.join(site, 'icon.png'), 'png');
  fs.writeFileSync(path.join(os.tmpdir(), 'outside.txt'), 'not served');
  const server = await serve(site, 0);
  const { port } = server.address();
  try {
    // [Accept-Encoding, the encoding sent]
    for (const [accepted, sent] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip', 'gzip'],
      ['', undefined], ['identity', undefined]]) {
      const response = await get(port, '/inkwall.wasm', { 'Accept-Encoding': accepted });
      assert.strictEqual(response.status, 200, accepted);
      assert.strictEqual(response.headers['content-encoding'], sent, accepted);
      assert.strictEqual(response.headers['content-type'], 'application/wasm', accepted);
      assert.strictEqual(response.headers.vary, 'Accept-Encoding', accepted);
      const body = sent === 'br' ? zlib.brotliDecompressSync(response.body)
        : sent === 'gzip' ? zlib.gunzipSync(response.body) : response.body;
      assert.deepStrictEqual(body, wasm, accepted);
    }
    // A file with no compressed form beside it comes as it is.
    assert.strictEqual((await get(port, '/icon.png', { 'Accept-Encoding': 'br' })).headers['content-encoding'], undefined);

    const first = await get(port, '/inkwall.wasm');
    assert.match(first.headers['cache-control'], /no-cache/);
    const again = await get(port, '/inkwall.wasm', { 'If-None-Match': first.headers.etag });
    assert.strictEqual(again.status, 304);
    assert.strictEqual(again.body.length, 0);

    const root = await get(port, '/?fbclid=x');
    assert.strictEqual(root.status, 200);
    assert.strictEqual(root.body.toString(), '<!doctype html>');
    for (const outside of ['/../outside.txt', '/%2e%2e/outside.txt', '/missing.js'])
      assert.strictEqual((await get(port, outside)).status, 404, outside);
  } finally {
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});
