// The page's sound starts on the player's first touch, click or key: a browser holds a page's
// audio until the person has done something on it. SDL's audio backend makes its AudioContext
// when the game opens the mixer (suspended, before any gesture) and hands it to
// autoResumeAudioContext to be resumed later. The version emscripten ships tries once per event
// kind, on a touch's start, a mouse button or a key; a touch's start is not a gesture to every
// browser (Safari on an iPhone starts audio on the touch's end), and a first try refused is not
// repeated, so such a phone would stay silent. This one replaces it and tries on every event
// that counts somewhere (a touch's end, a pointer pressed or lifted, a mouse button, a key) until
// the context runs. A browser without Web Audio never gets here: SDL finds no audio context, the
// mixer stays closed and the game plays silent.
//
// SDL's inline JavaScript calls this and dynCall (for its mixing callback) by name, which the
// linker cannot see; emscripten links them only into its own SDL port, so they are asked for here.
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push("$autoResumeAudioContext", "$dynCall");

mergeInto(LibraryManager.library, {
  $autoResumeAudioContext__deps: [],
  $autoResumeAudioContext: function (context) {
    var gestures = ["touchend", "pointerup", "pointerdown", "mousedown", "keydown"];
    var listen = function (start) {
      gestures.forEach(function (type) {
        if (start) window.addEventListener(type, resume, true);
        else window.removeEventListener(type, resume, true);
      });
    };
    // Captured on the window, so the canvas's own handlers cannot keep the event from it; a resume
    // the browser refuses (an event that is no gesture) leaves the context suspended for the next.
    var resume = function () {
      if (context.state !== "suspended") return;
      var resumed = context.resume();
      if (resumed) resumed.catch(function () {});  // closed meanwhile: the game goes on silent
    };
    var stopOnceSettled = function () {
      if (context.state !== "running" && context.state !== "closed") return;
      listen(false);
      context.removeEventListener("statechange", stopOnceSettled);
    };
    listen(true);
    context.addEventListener("statechange", stopOnceSettled);
  },
});
