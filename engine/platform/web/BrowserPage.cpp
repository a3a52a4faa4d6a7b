// Query parameters and the clock through the JavaScript bridge; visibility through emscripten's
// HTML5 event API. The bridge's body is JavaScript, kept from the formatter (it would split "===").
#include "engine/platform/web/BrowserPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>

namespace {

// Null when absent; else the value, in a buffer for the caller to free.
// clang-format off
EM_JS(char*, hexclash_query_parameter, (const char* name), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var buffer = _malloc(size);
    stringToUTF8(value, buffer, size);
    return buffer;
});

// A page reloaded on its own entry keeps it: the history already has the game's entry on top.
// While leaving, the page's own step back is no Back of the player's.
EM_JS(void, hexclash_back_take_over, (), {
    if (Module.hexclashBack) return;
    var back = Module.hexclashBack = { presses: 0, leaving: false };
    var gestures = ["pointerdown", "keydown", "touchend"];
    var push = function () { history.pushState({ hexclash: "game" }, ""); };
    var arm = function () {
        gestures.forEach(function (type) { window.removeEventListener(type, arm, true); });
        if (!(history.state && history.state.hexclash === "game")) push();
    };
    back.push = push;
    gestures.forEach(function (type) { window.addEventListener(type, arm, true); });
    window.addEventListener("popstate", function () { if (!back.leaving) ++back.presses; });
});

EM_JS(void, hexclash_show_game, (), { if (Module.hexclashShowGame) Module.hexclashShowGame(); });

EM_JS(void, hexclash_show_failure, (const char* message), {
    if (Module.hexclashShowFailure) Module.hexclashShowFailure(UTF8ToString(message));
});

// Module.hexclashFile: { name, bytes } set by the loader. The name in a buffer for the caller to
// free, the bytes copied into `*bytes` (allocated here, freed by the caller), their count in `*size`.
EM_JS(char*, hexclash_handed_file, (char** bytes, int* size), {
    var file = Module.hexclashFile;
    if (!file) return 0;
    var nameSize = lengthBytesUTF8(file.name) + 1;
    var name = _malloc(nameSize);
    stringToUTF8(file.name, name, nameSize);
    var buffer = _malloc(Math.max(1, file.bytes.length));
    HEAPU8.set(file.bytes, buffer);
    HEAP32[bytes >> 2] = buffer;
    HEAP32[size >> 2] = file.bytes.length;
    return name;
});

EM_JS(int, hexclash_back_take_presses, (), {
    var back = Module.hexclashBack;
    if (!back) return 0;
    var presses = back.presses;
    back.presses = 0;
    return presses;
});

EM_JS(void, hexclash_back_keep_entry, (), { Module.hexclashBack.push(); });

// Where there is nothing to go back to the page stays, and takes Back again.
EM_JS(void, hexclash_back_leave, (), {
    var back = Module.hexclashBack;
    back.leaving = true;
    history.back();
    setTimeout(function () { back.leaving = false; back.push(); }, 1000);
});
// clang-format on

}  // namespace

namespace Engine {

// SDL's browser window removes every visibility listener of the document when it makes its canvas
// anew (as its renderer may ask), so the page listens from here, after the window is made.
void BrowserPage::OnVisibilityChange(std::function<void(bool hidden)> handler) {
    _onVisibilityChange = std::move(handler);
    emscripten_set_visibilitychange_callback(this, false, &HandleVisibilityChange);
}

BrowserPage::~BrowserPage() { emscripten_set_visibilitychange_callback(nullptr, false, nullptr); }

int BrowserPage::HandleVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    auto& self = *static_cast<BrowserPage*>(page);
    if (self._onVisibilityChange) self._onVisibilityChange(event->hidden != 0);
    return 0;
}

std::optional<std::string> BrowserPage::QueryParameter(const std::string& name) {
    std::unique_ptr<char, decltype(&std::free)> value(hexclash_query_parameter(name.c_str()), &std::free);
    if (!value) return std::nullopt;
    return std::string(value.get());
}

double BrowserPage::MillisecondsSinceLoadStart() { return emscripten_performance_now(); }

double BrowserPage::DevicePixelRatio() { return emscripten_get_device_pixel_ratio(); }

void BrowserPage::ShowGame() { hexclash_show_game(); }

void BrowserPage::ShowFailure(const std::string& message) { hexclash_show_failure(message.c_str()); }

std::optional<BrowserPage::HandedFile> BrowserPage::HandedOverFile() {
    char* bytes = nullptr;
    int size = 0;
    std::unique_ptr<char, decltype(&std::free)> name(hexclash_handed_file(&bytes, &size), &std::free);
    if (!name) return std::nullopt;
    std::unique_ptr<char, decltype(&std::free)> content(bytes, &std::free);
    return HandedFile{name.get(), std::string(content.get(), static_cast<size_t>(size))};
}

void BrowserPage::TakeOverBack() { hexclash_back_take_over(); }

int BrowserPage::TakeBackPresses() { return hexclash_back_take_presses(); }

void BrowserPage::KeepBackEntry() { hexclash_back_keep_entry(); }

void BrowserPage::LeaveBack() { hexclash_back_leave(); }

}  // namespace Engine
