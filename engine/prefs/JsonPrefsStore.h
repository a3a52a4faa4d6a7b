#pragma once
// A preference backend kept as one JSON object in one entry of a TextStorage (in the browser,
// localStorage): integers as JSON numbers, strings as JSON strings. Every change is written at
// once, so a closed tab loses nothing that was set before it.
//
// Another tab of the same game writes the same entry, so a write never puts back a stale copy:
// it reads the entry afresh, sets the keys this store changed (and only those) on what it found,
// and writes that. Reload() takes in what another tab wrote (the page calls it on the browser's
// "storage" event); Transact(change) reads afresh, runs the change and writes its keys at once.
// While another tab may be the one playing, HoldWrites() keeps every change in memory, unwritten,
// until WriteFromNowOn().
//
// An entry that is not such an object is kept: it is copied to "<entry>.corrupt-<time>", one log
// line says so, and the store starts empty. A storage that refuses a write (a private window, a
// full quota) does not stop the game: the values stay in memory, one warning says that progress
// is not being kept, and every later change tries again, so a storage that recovers gets
// everything. An entry that could not be read, or not be copied aside, at start is never
// overwritten: the store then keeps to memory for the run. Numbers read as the SQLite store reads
// them: an integer within int, anything else absent, logged once (WrongTypeLog).
#include "engine/core/Signal.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TextStorage.h"
#include "engine/prefs/WrongTypeLog.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace Engine {

class JsonPrefsStore : public PrefsStore {
public:
    static constexpr const char* DEFAULT_ENTRY = "hexclash.prefs";

    // Reads the entry now; `storage` must outlive the store.
    explicit JsonPrefsStore(TextStorage& storage, std::string entry = DEFAULT_ENTRY);

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override { return _document.contains(key); }
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Every change is written at once; after a refusal this tries again with what waits.
    void Save() override;
    void Transact(const std::function<void()>& change) override;

    // Raised with the storage's reason the first time in a run that it refuses this store (a read
    // or a write), so that the player can be told; a refusal while the store is made, before
    // anyone could listen, is SaveProblem() from the start.
    Signal<const std::string&> SavesRefused;

    // Reads the entry again, as another tab left it; this store's unwritten changes stay over it.
    void Reload();
    void HoldWrites() { _writesHeld = true; }
    // Writes what waits, on the entry as it is now, and every change from now on.
    void WriteFromNowOn();

    // Why the last change did not reach the storage, or nullopt when everything is stored.
    std::optional<std::string> SaveProblem() const override { return _saveProblem; }
    // The entry an unreadable document found at start was copied to, if one was.
    const std::optional<std::string>& MovedAsideTo() const { return _movedAsideTo; }

private:
    using Json = nlohmann::json;

    void Load();
    // The document in `stored`: empty when there is none, empty too when it is unreadable and was
    // copied aside; nullopt when it could not be copied aside.
    std::optional<Json> Parsed(const TextStorage::Result& stored);
    bool MoveAside(const std::string& text, const std::string& problem);
    // The entry as the storage holds it now, nullopt when that cannot be had.
    std::optional<Json> Fresh();
    Json WithChanges(Json document) const;
    void Change(const std::string& key, std::optional<Json> value);
    void WriteDocument();
    void Put(Json document);
    void Refused(const std::string& reason);
    void KeepToMemory(const std::string& reason);
    void ReportWrongType(const std::string& key, const Json& value, const char* wanted) const;

    TextStorage& _storage;
    std::string _entry;
    Json _document = Json::object();  // what the game reads: the entry with this store's changes
    // Changes not yet in the entry: a value, or nullopt for a key to delete; with
    // _changedAll, the entry is emptied first.
    std::map<std::string, std::optional<Json>> _changes;
    bool _changedAll = false;
    bool _mayWrite = true;      // false when what the storage holds was not read or not kept aside
    bool _writesHeld = false;   // another tab may be playing
    bool _transacting = false;  // inside Transact: its changes are written when it ends
    bool _toldRefusal = false;  // the warning is given once a run
    std::optional<std::string> _saveProblem;
    std::optional<std::string> _movedAsideTo;
    mutable WrongTypeLog _wrongTypes;
};

}  // namespace Engine
