// Serves the browser build's site (build-web/site/) on 127.0.0.1 as a static server should:
// the types the page needs (WebAssembly is compiled while it downloads only when it comes as
// application/wasm), a file's precompressed .br or .gz form when the browser accepts it, and
// caching by validation: the files keep their names from one build to the next, so a
// browser keeps them and asks whether they changed (ETag), which costs a 304 and no download.
// The folder's root is its index.html. Nothing outside the folder is served.
//   node web/serve.cjs FOLDER [PORT]   serve until stopped (PORT 0: any free one)
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};
// The compressed forms a site may hold beside a file, the preferred first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The precompressed form of `file` that the request accepts, if the site has one.
function compressedForm(request, file) {
  const accepted = String(request.headers['accept-encoding'] || '')
    .split(',')
    .map((part) => part.trim().split(';'))
    .filter(([, quality]) => !quality || !/^q=0(\.0*)?$/.test(quality.trim()))
    .map(([name]) => name.trim());
  for (const [encoding, suffix] of encodings) {
    if (accepted.includes(encoding) && fs.existsSync(file + suffix)) return { encoding, file: file + suffix };
  }
  return null;
}

// Resolves with the listening server; its port is server.address().port. `routes` maps
// a path to a handler(request, response) that answers it instead of a file (a test's stand-in
// for the game's services). `server.folder` may be changed while it runs (a test's new build).
function serve(folder, port, routes = {}) {
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, 'http://127.0.0.1');
    if (Object.hasOwn(routes, address.pathname)) {
      routes[address.pathname](request, response);
      return;
    }
    const root = path.resolve(server.folder);
    let file = path.join(root, decodeURIComponent(address.pathname));
    if (address.pathname.endsWith('/')) file = path.join(file, 'index.html');
    const reading = request.method === 'GET' || request.method === 'HEAD';
    if (!reading || !file.startsWith(root + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const tag = `"${stat.size.toString(16)}-${stat.mtimeMs.toString(16)}"`;
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: tag,
        Vary: 'Accept-Encoding',
      };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      const compressed = compressedForm(request, file);
      const sent = compressed ? compressed.file : file;
      if (compressed) headers['Content-Encoding'] = compressed.encoding;
      headers['Content-Length'] = fs.statSync(sent).size;
      response.writeHead(200, headers);
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(sent).pipe(response);
    });
  });
  server.folder = folder;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.cjs FOLDER [PORT]');
    process.exit(2);
  }
  serve(folder, Number(port || 8080)).then(
    (server) => console.log(`web: the game is on http://127.0.0.1:${server.address().port}/`),
    (error) => {
      console.error(`web: cannot serve ${folder}: ${error.message}`);
      process.exit(1);
    });
}
