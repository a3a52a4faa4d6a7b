// The JSON document of the preferences: reading it at start, moving an unreadable one aside, and
// writing this store's changes on the entry as it stands, until the storage refuses.
#include "engine/prefs/JsonPrefsStore.h"

#include "engine/core/Debug.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace Engine {

namespace {

// Keeps preferences in an in-memory document that answers reads, beside a list of changes the
// storage has not accepted yet. A set or delete updates both, then reads the entry again, lays the
// pending changes over it and writes the result. A successful write clears the list; a refused one
// leaves it for the next attempt. Writing is skipped while a transaction runs, while writes are
// held, or for good once the stored text could be neither read nor copied aside.
std::string CorruptSuffix() {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format(".corrupt-{:%Y%m%dT%H%M%S}", now);
}

// A JSON integer within int; a larger one (2^64 - 1 included) is not one, nor is 1.0.
std::optional<int> IntegerOf(const nlohmann::json& value) {
    // Unsigned values are tested first because is_number_integer() is true for them as well, and
    // reading 2^64 - 1 as int64_t would give -1, which passes the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

// _wrongTypes is built from the member _entry, as the parameter has been moved from by then; this
// relies on _entry being declared before it in the class.
JsonPrefsStore::JsonPrefsStore(TextStorage& storage, std::string entry)
    : _storage(storage), _entry(std::move(entry)), _wrongTypes(_entry) {
    Load();
}

void JsonPrefsStore::Load() {
    TextStorage::Result stored = _storage.Read(_entry);
    if (stored.Refused()) return KeepToMemory(*stored.refusal);
    std::optional<Json> document = Parsed(stored);
    if (!document) return;
    _document = std::move(*document);
    // Replaces the unreadable text, now copied aside, with an empty object, so the next start does
    // not copy it again. A merely missing entry is not written here.
    if (_movedAsideTo) Put(_document);
}

std::optional<nlohmann::json> JsonPrefsStore::Parsed(const TextStorage::Result& stored) {
    if (!stored.text) return Json::object();
    // With exceptions turned off, a syntax error comes back as a discarded value. Text such as
    // [1,2] parses but is still turned away, because keys need an object.
    Json document = Json::parse(*stored.text, nullptr, false);
    const char* problem = document.is_discarded() ? "not JSON" : !document.is_object() ? "not a JSON object" : nullptr;
    if (!problem) return document;
    if (!MoveAside(*stored.text, problem)) return std::nullopt;
    return Json::object();
}

// The unreadable text is copied to a free entry beside it before anything overwrites it.
bool JsonPrefsStore::MoveAside(const std::string& text, const std::string& problem) {
    const std::string suffix = CorruptSuffix();
    std::string target = _entry + suffix;
    // Copies made within the same second share a suffix, so taken names are passed over: the plain
    // suffix first, then "-1", "-2" and so on. A refused read ends the search, since it cannot
    // show that the name is free.
    for (int n = 1;; ++n) {
        TextStorage::Result existing = _storage.Read(target);
        if (existing.Refused()) {
            KeepToMemory(*existing.refusal);
            return false;
        }
        if (!existing.text) break;
        target = fmt::format("{}{}-{}", _entry, suffix, n);
    }
    TextStorage::Result copy = _storage.Write(target, text);
    if (copy.Refused()) {
        KeepToMemory(
            fmt::format("the unreadable preferences in {0} cannot be copied aside: {1}", _entry, *copy.refusal));
        return false;
    }
    // Only the first copy is remembered; later ones appear in the log alone.
    if (!_movedAsideTo) _movedAsideTo = target;
    Debug::LogWarning("Preference store {0} could not be read ({1}); moved it to {2} and started an empty store",
                      _entry, problem, target);
    return true;
}

std::optional<nlohmann::json> JsonPrefsStore::Fresh() {
    TextStorage::Result stored = _storage.Read(_entry);
    if (stored.Refused()) {
        // Unlike a refusal during Load, this one leaves _mayWrite alone, so a later change or Save
        // tries again.
        Refused(*stored.refusal);
        return std::nullopt;
    }
    return Parsed(stored);
}

nlohmann::json JsonPrefsStore::WithChanges(Json document) const {
    // Emptying comes first so that keys set after a DeleteAll survive it. Otherwise other writers'
    // keys stay: {"a":5,"b":3} with a pending b = 4 becomes {"a":5,"b":4}.
    if (_changedAll) document = Json::object();
    for (const auto& [key, value] : _changes)
        if (value)
            document[key] = *value;
        else
            document.erase(key);
    return document;
}

void JsonPrefsStore::ReportWrongType(const std::string& key, const Json& value, const char* wanted) const {
    const std::string held = value.is_string()           ? fmt::format("the text '{}'", value.get<std::string>())
                             : value.is_number_integer() ? fmt::format("the integer {}", value.dump())
                                                         : value.dump();
    _wrongTypes.Report(key, held, wanted);
}

std::optional<int> JsonPrefsStore::GetInt(const std::string& key) const {
    auto found = _document.find(key);
    if (found == _document.end()) return std::nullopt;
    // An integer outside int, such as 2147483648, falls through to the report and reads as absent.
    if (std::optional<int> value = IntegerOf(*found)) return value;
    ReportWrongType(key, *found, WrongTypeLog::INTEGER);
    return std::nullopt;
}

std::optional<std::string> JsonPrefsStore::GetString(const std::string& key) const {
    auto found = _document.find(key);
    if (found == _document.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    ReportWrongType(key, *found, WrongTypeLog::TEXT);
    return std::nullopt;
}

void JsonPrefsStore::SetInt(const std::string& key, int value) { Change(key, Json(value)); }

void JsonPrefsStore::SetString(const std::string& key, const std::string& value) { Change(key, Json(value)); }

void JsonPrefsStore::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void JsonPrefsStore::DeleteAll() {
    _document = Json::object();
    // Earlier pending changes are superseded by the emptying that _changedAll stands for.
    _changes.clear();
    _changedAll = true;
    _wrongTypes.ForgetAll();
    WriteDocument();
}

void JsonPrefsStore::Change(const std::string& key, std::optional<Json> value) {
    // The document takes its copy before the value is moved into _changes below. A deletion stays
    // in _changes as nullopt, so that WithChanges also erases the key from the freshly read entry.
    if (value)
        _document[key] = *value;
    else
        _document.erase(key);
    _wrongTypes.Forget(key);
    _changes[key] = std::move(value);
    WriteDocument();
}

void JsonPrefsStore::Save() {
    // _saveProblem counts by itself because a refused read can leave a problem with no change
    // pending; a successful write then clears it.
    if (_saveProblem || !_changes.empty() || _changedAll) WriteDocument();
}

// A change inside a change is part of the outer one; one that throws takes its writes back.
void JsonPrefsStore::Transact(const std::function<void()>& change) {
    if (_transacting) return change();
    // Done before the snapshot, so a rollback returns to the values just read, together with
    // changes that were already pending.
    Reload();
    const Json document = _document;
    const auto changes = _changes;
    const bool changedAll = _changedAll;
    // While this is set, WriteDocument returns early, so changes pile up in memory and a throw has
    // nothing to undo in the storage.
    _transacting = true;
    try {
        change();
    } catch (...) {
        _document = document;
        _changes = changes;
        _changedAll = changedAll;
        _transacting = false;
        throw;
    }
    // Must be cleared before WriteDocument, which would otherwise skip the write.
    _transacting = false;
    WriteDocument();
}

void JsonPrefsStore::Reload() {
    if (!_mayWrite) return;
    if (std::optional<Json> fresh = Fresh()) _document = WithChanges(std::move(*fresh));
}

void JsonPrefsStore::WriteFromNowOn() {
    // Cleared first, or the write that Save starts would still be held back. Save writes nothing
    // when no change or problem is waiting.
    _writesHeld = false;
    Reload();
    Save();
}

void JsonPrefsStore::WriteDocument() {
    if (!_mayWrite || _writesHeld || _transacting) return;
    if (std::optional<Json> fresh = Fresh()) Put(WithChanges(std::move(*fresh)));
}

void JsonPrefsStore::Put(Json document) {
    // Escaped to ASCII, so the text crosses any platform bridge unchanged (a NUL in a key included).
    TextStorage::Result written = _storage.Write(_entry, document.dump(-1, ' ', true));
    if (written.Refused()) return Refused(*written.refusal);
    // Reached only after the storage accepted the text, so a refusal keeps both the document and
    // its pending changes.
    _document = std::move(document);
    _changes.clear();
    _changedAll = false;
    _saveProblem.reset();
}

void JsonPrefsStore::Refused(const std::string& reason) {
    _saveProblem = reason;
    if (_toldRefusal) return;
    // Set before the signal is raised: a listener that changes a preference may meet another
    // refusal, which then stops at the check above instead of raising the signal again.
    _toldRefusal = true;
    Debug::LogWarning("Progress is not being kept: the preference store {0} is refused ({1}); playing on", _entry,
                      reason);
    SavesRefused.Invoke(reason);
}

// What the storage holds is unknown or unkept: writing would lose it, so nothing is written.
void JsonPrefsStore::KeepToMemory(const std::string& reason) {
    // Nothing sets this back to true, so the store stays in memory until it is destroyed.
    _mayWrite = false;
    Refused(reason);
}

}  // namespace Engine
