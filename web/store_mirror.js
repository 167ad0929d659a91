// The store's copy in the page's local storage, written at once with each of its writes. A
// copy to IndexedDB takes a moment, and a tab closed within it would lose the last win;
// local storage is written before the write returns and kept by the browser however the tab
// ends. On the next start the copy that is newer stands: the mirror's is written over the
// file read from IndexedDB when it was taken later. Only the store is mirrored (it is small
// and holds the player's progress); the event log waits for IndexedDB.
(function () {
  var file = '/data/store.sqlite';
  var journal = file + '-journal';
  var key = 'inkwall-mirror:' + file;
  var warned = false;

  function exists(path) {
    try {
      return FS.stat(path);
    } catch (e) {
      return null;
    }
  }

  function encode(bytes) {
    var text = '';
    for (var at = 0; at < bytes.length; at += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    return btoa(text);
  }

  function decode(text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Mirrors the store unless a write is under way (a journal beside it): the mirror is
  // always a whole commit, with no journal to go with it. Two writes may fall in one
  // millisecond, so the store is mirrored each time, whatever its modification time.
  function keep() {
    var stat = exists(file);
    if (!stat || exists(journal)) return;
    try {
      localStorage.setItem(key, JSON.stringify({modified: stat.mtime.getTime(), data: encode(FS.readFile(file))}));
    } catch (e) {
      if (!warned) console.error('inkwall: cannot mirror the store in the page\'s local storage: ' + e);
      warned = true;
    }
  }

  // Once the folder is read: puts the mirror in place of an older (or missing) store.
  function restore() {
    var text = null;
    try {
      text = localStorage.getItem(key);
    } catch (e) {
      return;
    }
    if (!text) return;
    var mirror;
    try {
      mirror = JSON.parse(text);
    } catch (e) {
      console.error('inkwall: the store\'s mirror in local storage is not readable, and is left unused');
      return;
    }
    var stat = exists(file);
    if (stat && stat.mtime.getTime() >= mirror.modified) return;
    // A journal read with the older store belongs to it, not to the mirror's commit.
    if (exists(journal)) FS.unlink(journal);
    FS.writeFile(file, decode(mirror.data));
    FS.utime(file, mirror.modified, mirror.modified);
    console.log('inkwall: the store was taken from its mirror in local storage, newer than the saved copy');
  }

  Module['inkwallStoreMirror'] = {keep: keep, restore: restore};
})();
