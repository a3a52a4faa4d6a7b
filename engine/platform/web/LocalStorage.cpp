// localStorage reached through the JavaScript bridge. Texts cross it as UTF-8 in buffers the
// JavaScript side allocates and this side frees. The bridge's bodies are JavaScript, kept from the
// formatter, which would split their "===" into a syntax error.
#include "engine/platform/web/LocalStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// 0: no such entry; 1: `*out` holds the text; 2: `*out` holds why the browser refused.
// clang-format off
EM_JS(int, hexclash_local_storage_read, (const char* name, char** out), {
    var status = 1;
    var text;
    try {
        text = window.localStorage.getItem(UTF8ToString(name));
        if (text === null) return 0;
    } catch (e) {
        status = 2;
        text = (e && e.name) ? e.name + ": " + e.message : String(e);
    }
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    HEAP32[out >> 2] = buffer;
    return status;
});
// clang-format on

// Null when written; else why the browser refused, in a buffer for the caller to free.
// clang-format off
EM_JS(char*, hexclash_local_storage_write, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 0;
    } catch (e) {
        var reason = (e && e.name) ? e.name + ": " + e.message : String(e);
        var size = lengthBytesUTF8(reason) + 1;
        var buffer = _malloc(size);
        stringToUTF8(reason, buffer, size);
        return buffer;
    }
});
// clang-format on

// The names other tabs wrote since the last look, from the browser's "storage" event, which
// fires in every other tab of the site on each write (a clear() changes every name).
// clang-format off
EM_JS(void, hexclash_local_storage_listen, (), {
    if (Module.hexclashStorageChanges) return;
    var changes = Module.hexclashStorageChanges = { all: false, names: new Set() };
    window.addEventListener("storage", function (event) {
        if (event.storageArea !== window.localStorage) return;
        if (event.key === null) changes.all = true;
        else changes.names.add(event.key);
    });
});

EM_JS(int, hexclash_local_storage_take_change, (const char* name), {
    var changes = Module.hexclashStorageChanges;
    var key = UTF8ToString(name);
    var changed = changes.all || changes.names.has(key);
    changes.all = false;
    changes.names.delete(key);
    return changed ? 1 : 0;
});
// clang-format on

using BridgeText = std::unique_ptr<char, decltype(&std::free)>;

}  // namespace

namespace Engine {

LocalStorage::LocalStorage() { hexclash_local_storage_listen(); }

bool LocalStorage::TakeChangeElsewhere(const std::string& name) { return hexclash_local_storage_take_change(name.c_str()) != 0; }

TextStorage::Result LocalStorage::Read(const std::string& name) {
    char* out = nullptr;
    const int status = hexclash_local_storage_read(name.c_str(), &out);
    if (status == 0) return {};
    BridgeText text(out, &std::free);
    if (status == 2) return {std::nullopt, std::string(text.get())};
    return {std::string(text.get()), std::nullopt};
}

TextStorage::Result LocalStorage::Write(const std::string& name, const std::string& text) {
    BridgeText refusal(hexclash_local_storage_write(name.c_str(), text.c_str()), &std::free);
    if (refusal) return {std::nullopt, std::string(refusal.get())};
    return {};
}

}  // namespace Engine
