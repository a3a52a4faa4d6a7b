#pragma once
// A preference backend kept as one JSON object in one entry of a TextStorage (in the browser,
// localStorage): integers as JSON numbers, strings as JSON strings. Every change rewrites the
// entry at once, so a closed tab loses nothing that was set before it.
//
// An entry that is not such an object is kept: it is copied to "<entry>.corrupt-<time>", one log
// line says so, and the store starts empty. A storage that refuses a write (a private window, a
// full quota) does not stop the game: the values stay in memory, one warning says that progress
// is not being kept, and every later change tries again with the whole document, so a storage that
// recovers gets everything. An entry that could not be read, or not be copied aside, is never
// overwritten: the store then keeps to memory for the run.
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TextStorage.h"

#include <nlohmann/json.hpp>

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
    // Every change is written at once; after a refusal this tries the whole document again.
    void Save() override;

    // Why the last change did not reach the storage, or nullopt when everything is stored.
    std::optional<std::string> SaveProblem() const override { return _saveProblem; }
    // The entry an unreadable document found at start was copied to, if one was.
    const std::optional<std::string>& MovedAsideTo() const { return _movedAsideTo; }

private:
    void Load();
    void MoveAsideAndStartEmpty(const std::string& text, const std::string& problem);
    void WriteDocument();
    void Refused(const std::string& reason);
    void KeepToMemory(const std::string& reason);

    TextStorage& _storage;
    std::string _entry;
    nlohmann::json _document = nlohmann::json::object();
    bool _mayWrite = true;      // false when what the storage holds was not read or not kept aside
    bool _toldRefusal = false;  // the warning is given once a run
    std::optional<std::string> _saveProblem;
    std::optional<std::string> _movedAsideTo;
};

}  // namespace Engine
