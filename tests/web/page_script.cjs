// Runs one of the page's scripts (web/*.js) as the page would, in a context of its own with
// stand-ins for what it reaches of the page: its address, a canvas, the console, local
// storage and the page's file system. Returns the context, whose Module the script filled.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const kWeb = path.join(__dirname, '..', '..', 'web');

// { address, webgl, storage (a Map), files (a MemoryFileSystem) } -> the context, with the
// console's lines in `printed` as [level, text].
function runPageScript(name, { address = 'http://127.0.0.1:8080/', webgl = true, storage, files } = {}) {
  const url = new URL(address);
  const printed = [];
  const consoleLine = (level) => (...parts) => printed.push([level, parts.join(' ')]);
  const context = {
    Module: {},
    URLSearchParams,
    window: { location: { search: url.search, origin: url.origin } },
    document: { createElement: () => ({ getContext: (kind) => (kind === 'webgl' && webgl ? {} : null) }) },
    console: { log: consoleLine('log'), info: consoleLine('info'), warn: consoleLine('warn'), error: consoleLine('error') },
    localStorage: storage && {
      getItem: (key) => (storage.has(key) ? storage.get(key) : null),
      setItem: (key, value) => {
        if (storage.full) throw new Error('QuotaExceededError');
        storage.set(key, String(value));
      },
    },
    FS: files,
    btoa: (text) => Buffer.from(text, 'binary').toString('base64'),
    atob: (text) => Buffer.from(text, 'base64').toString('binary'),
    printed,
  };
  vm.runInNewContext(fs.readFileSync(path.join(kWeb, name), 'utf8'), context, { filename: name });
  return context;
}

// The part of emscripten's FS the page's scripts use, on files in memory.
class MemoryFileSystem {
  constructor() {
    this.files = new Map();  // path -> { data: Uint8Array, mtime: ms }
  }
  stat(file) {
    const entry = this.files.get(file);
    if (!entry) throw new Error(`ENOENT: ${file}`);
    return { mtime: new Date(entry.mtime), size: entry.data.length };
  }
  readFile(file) {
    return this.files.get(file).data.slice();
  }
  writeFile(file, data, mtime = Date.now()) {
    const bytes = typeof data === 'string' ? new TextEncoder().encode(data) : Uint8Array.from(data);
    this.files.set(file, { data: bytes, mtime });
  }
  unlink(file) {
    this.files.delete(file);
  }
  utime(file, atime, mtime) {
    this.files.get(file).mtime = mtime;
  }
  mkdir() {}
}

module.exports = { runPageScript, MemoryFileSystem };
