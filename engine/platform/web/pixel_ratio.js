// The device pixel ratio the browser build draws at: the screen's own, but no more than two
// device pixels per CSS pixel. A phone at three has 2.25 times the pixels of two to fill on every
// frame, for a picture that looks the same at arm's length (the interface is laid out for
// 1080 x 1920 and its texts are drawn at that size); SDL sizes the canvas by this function, on
// creation and on every resize, so the cap holds for both.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == "number" && devicePixelRatio) || 1.0;
    return Math.min(ratio, 2.0);
  },
});
