// navigator.locks through the JavaScript bridge; the lock's state is kept on the page, by name, for
// the game to look at once a frame. The bridge's bodies are JavaScript, kept from the formatter
// (it would split "===").
#include "engine/platform/web/BrowserTabLock.h"

#include <emscripten/emscripten.h>

namespace {

// 0: asking, 1: held, 2: held elsewhere (and still asking).
// clang-format off
EM_JS(void, hexclash_tab_lock_request, (const char* name, int graceMilliseconds), {
    var key = UTF8ToString(name);
    var states = Module.hexclashTabLocks = Module.hexclashTabLocks || {};
    if (typeof navigator === "undefined" || !navigator.locks) { states[key] = 1; return; }
    states[key] = 0;
    var holdForever = function () { states[key] = 1; return new Promise(function () {}); };
    navigator.locks.request(key, holdForever).catch(function () { states[key] = 1; });
    setTimeout(function () { if (states[key] === 0) states[key] = 2; }, graceMilliseconds);
});

EM_JS(int, hexclash_tab_lock_state, (const char* name), {
    var states = Module.hexclashTabLocks || {};
    return states[UTF8ToString(name)] || 0;
});
// clang-format on

}  // namespace

namespace Engine {

BrowserTabLock::BrowserTabLock(std::string name) : _name(std::move(name)) {
    hexclash_tab_lock_request(_name.c_str(), GRACE_MS);
}

BrowserTabLock::State BrowserTabLock::Current() const {
    switch (hexclash_tab_lock_state(_name.c_str())) {
    case 1: return State::Held;
    case 2: return State::HeldElsewhere;
    default: return State::Asking;
    }
}

}  // namespace Engine
