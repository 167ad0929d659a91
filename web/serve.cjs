// Serves the browser build's folder on 127.0.0.1, each file as it is on disk, with the
// types the page needs (WebAssembly is compiled while it downloads only when it comes as
// application/wasm). Nothing outside the folder is served.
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
};

// Resolves with the listening server; its port is server.address().port. `routes` maps
// a path to a handler(request, response) that answers it instead of a file (a test's stand-in
// for the game's services).
function serve(folder, port, routes = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, 'http://127.0.0.1');
    if (Object.hasOwn(routes, address.pathname)) {
      routes[address.pathname](request, response);
      return;
    }
    const file = path.join(root, decodeURIComponent(address.pathname));
    const reading = request.method === 'GET' || request.method === 'HEAD';
    if (!reading || (file !== root && !file.startsWith(root + path.sep))) {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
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
    (server) => console.log(`web: the game is on http://127.0.0.1:${server.address().port}/inkwall.html`),
    (error) => {
      console.error(`web: cannot serve ${folder}: ${error.message}`);
      process.exit(1);
    });
}
