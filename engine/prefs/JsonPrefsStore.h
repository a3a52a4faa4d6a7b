#pragma once
// A preference backend kept as one JSON object in one entry of a TextStorage (in the browser,
// localStorage): integers as JSON numbers, strings as JSON strings. Every change rewrites the
// entry at once, so a closed tab loses nothing that was set before it.
//
// An entry that is not such an object is kept: it is copied to "<entry>.corrupt-<time>", one log
// line says so, and the store starts empty. A storage that refuses to be read or written (a
// private window, a full quota) does not stop the game: the values live in memory for the rest of
// the run and one warning says that progress will not be kept. An unreadable entry that cannot be
// copied aside is never overwritten: the store keeps to memory instead.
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
    // Every change is already written; nothing is left to write.
    void Save() override {}

    // Whether changes still reach the storage (false after a refusal).
    bool IsKept() const { return _kept; }
    // The entry an unreadable document found at start was copied to, if one was.
    const std::optional<std::string>& MovedAsideTo() const { return _movedAsideTo; }

private:
    void Load();
    void MoveAsideAndStartEmpty(const std::string& text, const std::string& problem);
    void WriteDocument();
    void StopKeeping(const std::string& reason);

    TextStorage& _storage;
    std::string _entry;
    nlohmann::json _document = nlohmann::json::object();
    bool _kept = true;
    std::optional<std::string> _movedAsideTo;
};

} // namespace Engine
