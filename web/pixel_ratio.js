// The pixel ratio SDL sizes the canvas's backing store by: the device's, lowered where the
// page is so large that its backing store would pass kMaxPixels. A 1920 x 1080 page at a
// pixel ratio of 2 would be 3840 x 2160 pixels, more than a frame can fill in 1/60 s on
// many machines, for no detail the game's portrait screen shows.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var kMaxPixels = 1920 * 1080;
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    var cssPixels = window.innerWidth * window.innerHeight;
    if (!(cssPixels > 0) || cssPixels * device * device <= kMaxPixels) return device;
    return Math.sqrt(kMaxPixels / cssPixels);
  },
});
