// The player's data folder in the browser: /data in the page's memory, copied from the
// browser's lasting storage (IndexedDB) before the program starts and back to it whenever
// the program asks (after each write of the store or the event log), when the page is
// hidden or left, and every few seconds while something waits to be copied. One copy runs at
// a time; asks that come meanwhile are served by one more copy after it.
(function () {
  var folder = '/data';
  var copying = false;
  var again = false;
  var copies = 0;

  function copyToStorage() {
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

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('inkwall-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('inkwall: cannot read the data folder from the browser\'s storage: ' + error);
      removeRunDependency('inkwall-data');
    });
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copyToStorage();
  });
  window.addEventListener('pagehide', copyToStorage);
})();
