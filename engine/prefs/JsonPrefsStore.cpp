// The JSON document of the preferences: reading it at start, moving an unreadable one aside, and
// writing it after every change until the storage refuses.
#include "engine/prefs/JsonPrefsStore.h"

#include "engine/core/Debug.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <limits>

namespace Engine {

namespace {

std::string CorruptSuffix() {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format(".corrupt-{:%Y%m%dT%H%M%S}", now);
}

}  // namespace

JsonPrefsStore::JsonPrefsStore(TextStorage& storage, std::string entry) : _storage(storage), _entry(std::move(entry)) {
    Load();
}

void JsonPrefsStore::Load() {
    TextStorage::Result stored = _storage.Read(_entry);
    if (stored.Refused()) return KeepToMemory(*stored.refusal);
    if (!stored.text) return;
    nlohmann::json document = nlohmann::json::parse(*stored.text, nullptr, false);
    if (document.is_discarded()) return MoveAsideAndStartEmpty(*stored.text, "not JSON");
    if (!document.is_object()) return MoveAsideAndStartEmpty(*stored.text, "not a JSON object");
    _document = std::move(document);
}

// The unreadable text is copied to a free entry beside it before anything overwrites it.
void JsonPrefsStore::MoveAsideAndStartEmpty(const std::string& text, const std::string& problem) {
    const std::string suffix = CorruptSuffix();
    std::string target = _entry + suffix;
    for (int n = 1;; ++n) {
        TextStorage::Result existing = _storage.Read(target);
        if (existing.Refused()) return KeepToMemory(*existing.refusal);
        if (!existing.text) break;
        target = fmt::format("{}{}-{}", _entry, suffix, n);
    }
    TextStorage::Result copy = _storage.Write(target, text);
    if (copy.Refused())
        return KeepToMemory(
            fmt::format("the unreadable preferences in {0} cannot be copied aside: {1}", _entry, *copy.refusal));
    _movedAsideTo = target;
    Debug::LogWarning("Preference store {0} could not be read ({1}); moved it to {2} and started an empty store",
                      _entry, problem, target);
    WriteDocument();
}

std::optional<int> JsonPrefsStore::GetInt(const std::string& key) const {
    auto found = _document.find(key);
    if (found == _document.end() || !found->is_number_integer()) return std::nullopt;
    const int64_t value = found->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> JsonPrefsStore::GetString(const std::string& key) const {
    auto found = _document.find(key);
    if (found == _document.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

void JsonPrefsStore::SetInt(const std::string& key, int value) {
    _document[key] = value;
    WriteDocument();
}

void JsonPrefsStore::SetString(const std::string& key, const std::string& value) {
    _document[key] = value;
    WriteDocument();
}

void JsonPrefsStore::DeleteKey(const std::string& key) {
    if (_document.erase(key) > 0) WriteDocument();
}

void JsonPrefsStore::DeleteAll() {
    _document = nlohmann::json::object();
    WriteDocument();
}

void JsonPrefsStore::Save() {
    if (_saveProblem) WriteDocument();
}

void JsonPrefsStore::WriteDocument() {
    if (!_mayWrite) return;
    // Escaped to ASCII, so the text crosses any platform bridge unchanged (a NUL in a key included).
    TextStorage::Result written = _storage.Write(_entry, _document.dump(-1, ' ', true));
    if (written.Refused()) return Refused(*written.refusal);
    _saveProblem.reset();
}

void JsonPrefsStore::Refused(const std::string& reason) {
    _saveProblem = reason;
    if (_toldRefusal) return;
    _toldRefusal = true;
    Debug::LogWarning("Progress is not being kept: the preference store {0} is refused ({1}); playing on", _entry,
                      reason);
}

// What the storage holds is unknown or unkept: writing would lose it, so nothing is written.
void JsonPrefsStore::KeepToMemory(const std::string& reason) {
    _mayWrite = false;
    Refused(reason);
}

}  // namespace Engine
