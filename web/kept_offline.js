// Keeps the game for offline play through the site's service worker (sw.js), once the game
// has started. A new build found on a later visit installs beside the running one; if the
// player has not touched the page yet, the new build takes over and the page loads again
// into it, else it stands from the next visit on.
(function () {
  if (!('serviceWorker' in navigator)) return;
  var begun = false;
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (name) {
    document.addEventListener(name, function () { begun = true; }, true);
  });
  // A page that a worker already answered runs a kept build: a worker taking over then is
  // a new build.
  var kept = !!navigator.serviceWorker.controller;

  // A new build's worker, once it has every file, is asked to take over.
  var offered = [];
  function offer(worker) {
    if (!worker || offered.indexOf(worker) >= 0) return;
    offered.push(worker);
    var ask = function () {
      if (!kept) return;
      if (worker.state === 'installed') {
        console.info('inkwall: a new build of the game is kept; ' + (begun ? 'it opens on the next visit' : 'opening it'));
        if (!begun) worker.postMessage('take over');
      } else if (worker.state === 'activated' && !begun) {
        // Once it has taken over, with the old build's files let go.
        window.location.reload();
      }
    };
    worker.addEventListener('statechange', ask);
    ask();
  }

  // After the start: the game's own files load first, and all from the same build. A page
  // of a kept build looks for a new one at once, whatever the browser's own schedule.
  Module['postRun'] = Module['postRun'] || [];
  Module['postRun'].push(function () {
    // A kept build is registered already; offline, a look for a new one would wait for the
    // network.
    var registering = kept ? navigator.serviceWorker.getRegistration() : navigator.serviceWorker.register('sw.js');
    registering.then(function (registration) {
      if (!registration) return;
      registration.addEventListener('updatefound', function () { offer(registration.installing); });
      offer(registration.waiting);
      offer(registration.installing);
      if (kept && navigator.onLine) registration.update().catch(function () {});
    }, function (error) {
      console.warn('inkwall: the game cannot be kept for offline play: ' + error);
    });
  });
})();
