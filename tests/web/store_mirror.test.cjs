// The store's mirror in local storage (web/store_mirror.js): each write of the store is
// mirrored whole, and at the next start the newer of the mirror and the copy read from
// IndexedDB stands.
const test = require('node:test');
const assert = require('node:assert');
const { runPageScript, MemoryFileSystem } = require('./page_script.cjs');

const kStore = '/data/store.sqlite';
const kJournal = `${kStore}-journal`;

function page(storage = new Map(), files = new MemoryFileSystem()) {
  const context = runPageScript('store_mirror.js', { storage, files });
  return { mirror: context.Module.inkwallStoreMirror, storage, files, printed: context.printed };
}

// Bytes of every value, and more than one chunk of the mirror's encoding.
function storeBytes(length, salt) {
  return Uint8Array.from({ length }, (_, i) => (i * 7 + salt) % 256);
}

test('the newer of the mirror and the saved copy stands at the next start', () => {
  const mirrored = storeBytes(70000, 1), saved = storeBytes(4096, 2);
  // [what is saved in IndexedDB at the start, want the mirror's bytes to stand]
  const cases = [
    ['no saved store (a tab closed before its first copy)', null, true],
    ['a saved store older than the mirror', 1000, true],
    ['a saved store as new as the mirror', 2000, false],
    ['a saved store newer than the mirror', 3000, false],
  ];
  for (const [what, savedAt, mirrorStands] of cases) {
    const before = page();
    before.files.writeFile(kStore, mirrored, 2000);
    before.mirror.keep();
    const after = page(before.storage);
    if (savedAt !== null) after.files.writeFile(kStore, saved, savedAt);
    after.mirror.restore();
    const now = after.files.readFile(kStore);
    assert.deepStrictEqual(Buffer.from(now), Buffer.from(mirrorStands ? mirrored : saved), what);
    assert.strictEqual(after.files.stat(kStore).mtime.getTime(), mirrorStands ? 2000 : savedAt, what);
  }
});

test('a journal read with an older store goes with it when the mirror stands', () => {
  const before = page();
  before.files.writeFile(kStore, storeBytes(100, 3), 2000);
  before.mirror.keep();
  const after = page(before.storage);
  after.files.writeFile(kStore, storeBytes(100, 4), 1000);
  after.files.writeFile(kJournal, storeBytes(10, 5), 1000);
  after.mirror.restore();
  assert.throws(() => after.files.stat(kJournal));
  assert.deepStrictEqual(Buffer.from(after.files.readFile(kStore)), Buffer.from(storeBytes(100, 3)));
});

test('only a whole commit is mirrored: nothing while a journal says a write is under way', () => {
  const writing = page();
  writing.files.writeFile(kStore, storeBytes(100, 6), 1000);
  writing.files.writeFile(kJournal, storeBytes(10, 7), 1000);
  writing.mirror.keep();
  assert.strictEqual(writing.storage.size, 0);
  writing.files.unlink(kJournal);
  writing.mirror.keep();
  assert.strictEqual(writing.storage.size, 1);
  // Nothing to mirror before the store exists.
  const fresh = page();
  fresh.mirror.keep();
  assert.strictEqual(fresh.storage.size, 0);
});

test('a mirror that cannot be read or written leaves the saved store as it is, with one line saying so', () => {
  const unreadable = page(new Map([[`inkwall-mirror:${kStore}`, '{not json']]));
  unreadable.files.writeFile(kStore, storeBytes(10, 8), 1000);
  unreadable.mirror.restore();
  assert.deepStrictEqual(Buffer.from(unreadable.files.readFile(kStore)), Buffer.from(storeBytes(10, 8)));
  assert.ok(unreadable.printed.some(([level, text]) => level === 'error' && text.includes('not readable')));

  const storage = new Map();
  storage.full = true;
  const full = page(storage);
  full.files.writeFile(kStore, storeBytes(10, 9), 1000);
  full.mirror.keep();
  full.mirror.keep();
  assert.strictEqual(full.printed.filter(([level]) => level === 'error').length, 1);
});
