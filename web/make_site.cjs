// Makes the deployable site of the browser build: only what is served (the game's page as
// index.html, its .js, .wasm and .data, the icons, the web app manifest and the service
// worker that keeps the game for offline play), each file also precompressed as .gz and .br
// (but the PNGs) for servers that send a file's compressed form when the browser asks for it.
//   node web/make_site.cjs BUILD_FOLDER ICONS_FOLDER SITE_FOLDER
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const kWeb = __dirname;
// The build's files and their names in the site.
const kGameFiles = [['inkwall.html', 'index.html'], ['inkwall.js'], ['inkwall.wasm'], ['inkwall.data']];
const kIconSizes = [192, 512];
const kWorker = 'sw.js';
const kPrecompressed = ['.gz', '.br'];

// The files a browser keeps for offline play: every served file but the worker itself.
function keptFiles(site) {
  return fs.readdirSync(site)
    .filter((name) => name !== kWorker && !kPrecompressed.includes(path.extname(name)))
    .sort();
}

// The worker, named for this build by a digest of every file it keeps: a new build is a new
// worker, which the browser installs on the next visit.
function writeWorker(site) {
  const files = keptFiles(site);
  const digest = crypto.createHash('sha256');
  for (const name of files) digest.update(name).update('\0').update(fs.readFileSync(path.join(site, name)));
  const build = digest.digest('hex').slice(0, 16);
  const worker = fs.readFileSync(path.join(kWeb, 'service_worker.js'), 'utf8')
    .replace('@BUILD@', build)
    .replace('@FILES@', JSON.stringify(files));
  fs.writeFileSync(path.join(site, kWorker), worker);
  return build;
}

// .gz and .br beside each served file, at each one's highest compression; not for a file
// that is compressed already (the PNG icons), which neither makes smaller.
function precompress(site) {
  for (const name of fs.readdirSync(site)) {
    if (kPrecompressed.includes(path.extname(name))) continue;
    const file = path.join(site, name);
    const data = fs.readFileSync(file);
    const forms = {
      '.gz': zlib.gzipSync(data, { level: 9 }),
      '.br': zlib.brotliCompressSync(data, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
      }),
    };
    if (forms['.gz'].length >= data.length) continue;
    for (const [suffix, packed] of Object.entries(forms)) fs.writeFileSync(file + suffix, packed);
  }
}

function makeSite(build, icons, site) {
  fs.rmSync(site, { recursive: true, force: true });
  fs.mkdirSync(site, { recursive: true });
  for (const [from, to = from] of kGameFiles) fs.copyFileSync(path.join(build, from), path.join(site, to));
  fs.copyFileSync(path.join(icons, 'icon.svg'), path.join(site, 'icon.svg'));
  for (const size of kIconSizes) fs.copyFileSync(path.join(icons, `icon-${size}.png`), path.join(site, `icon-${size}.png`));
  fs.copyFileSync(path.join(kWeb, 'manifest.webmanifest'), path.join(site, 'manifest.webmanifest'));
  writeWorker(site);
  precompress(site);
}

module.exports = { makeSite, writeWorker, precompress };

if (require.main === module) {
  const [build, icons, site] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node web/make_site.cjs BUILD_FOLDER ICONS_FOLDER SITE_FOLDER');
    process.exit(2);
  }
  makeSite(build, icons, site);
}
