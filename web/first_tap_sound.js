// Browsers start a page's sound only after the player has touched the page: the audio
// context the game opened waits until the first tap, click or key, and is resumed then.
(function () {
  var gestures = ['pointerdown', 'touchend', 'mousedown', 'keydown'];
  function stopListening() {
    gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
  }
  function resume() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    if (context.state === 'running') stopListening();
    else context.resume().then(stopListening, function () {});
  }
  gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
})();
