// The player's data folder in the browser: /data in the page's memory, copied from the
// browser's lasting storage (IndexedDB) before the program starts and back to it whenever
// the program asks (after each write of the store or the event log), when the page is
// hidden or left. One copy runs at a time; asks that come meanwhile are served by one more
// copy after it. Nothing is copied back before the folder has been read: an empty folder
// would be copied over the saved one. The store is also mirrored at once (store_mirror.js).
(function () {
  var folder = '/data';
  var copying = false;
  var again = false;
  var copies = 0;
  var read = false;

  function copyToStorage() {
    if (!read) return;
    Module['inkwallStoreMirror'].keep();
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('inkwall: cannot keep the data folder in the browser\'s storage: ' + error);
      else copies++;
      if (again) copyToStorage();
    });
  }

  Module['inkwallFlushData'] = copyToStorage;
  // Whether everything written so far is in the browser's storage: no copy runs or waits.
  Module['inkwallDataKept'] = function () { return !copying && !again; };
  Module['inkwallDataCopies'] = function () { return copies; };

  function refuse(why) {
    console.error('inkwall: ' + why);
    if (Module['setStatus']) Module['setStatus'](why.charAt(0).toUpperCase() + why.slice(1) + '.');
  }

  // The folder is read once, before the program starts. A folder that cannot be read keeps
  // the program from starting: a fresh store copied back over it would lose it.
  function readFromStorage() {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function (error) {
      if (error) {
        refuse('cannot read the saved game from the browser\'s storage (' + error + '): the game does not ' +
               'start, so that nothing of it is overwritten');
        return;
      }
      Module['inkwallStoreMirror'].restore();
      read = true;
      removeRunDependency('inkwall-data');
    });
  }

  // One page of this site at a time has the folder, as one copy of the game on a desktop:
  // each copies its own memory of the folder back, so two pages would undo each other's
  // wins. A second page is refused instead, before it reads anything. The lock is held for
  // as long as the page lives; browsers without Web Locks skip it.
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    addRunDependency('inkwall-data');
    if (!navigator.locks) {
      readFromStorage();
      return;
    }
    navigator.locks.request('inkwall-data-folder', {ifAvailable: true}, function (lock) {
      if (!lock) {
        refuse('the game is already open in another tab or window of this browser: play there, or close it ' +
               'and load this page again');
        return;
      }
      readFromStorage();
      return new Promise(function () {});
    });
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copyToStorage();
  });
  window.addEventListener('pagehide', copyToStorage);
})();
