#pragma once
// SIGINT and SIGTERM during a headless run. The handler only notes the signal; the run sees it
// after the frame it is in, ends there as if its time were up, writes the end of its trace and
// its other outputs whole, and the program then ends by the same signal, so whoever started it
// (a shell, a script, a soak) sees it interrupted. A second signal ends the program at once.
class InterruptSignals {
public:
    // Installs the handlers for SIGINT and SIGTERM.
    static void Catch();
    // Whether one of them has come since.
    static bool Caught();
    // When one has come: ends the program by that signal with its default action. Returns
    // otherwise.
    static void EndIfCaught();
};
