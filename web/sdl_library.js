// The runtime functions that SDL's own JavaScript calls by name (its sound resumes its
// audio context on the player's first tap or key, and calls back into the program), which
// the linker would otherwise leave out since no C++ names them.
mergeInto(LibraryManager.library, {
  inkwall_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  inkwall_sdl_runtime: function () {},
});
