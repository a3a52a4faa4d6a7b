#pragma once
// The game's preference backend: a SQLite database file with one table of key -> typed value
// (an integer or a text). Every write is its own committed transaction, so a crash loses nothing
// that was set before it. A file that cannot be opened or read as this store is moved aside
// (renamed with a ".corrupt-<time>" suffix, never deleted), one log line says where, and the
// store starts empty. A healthy file that another process keeps locked is not broken: that is
// an error, and the file is left alone.
#include "engine/prefs/PrefsStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

class SqliteStatement;

class SqlitePrefsStore : public PrefsStore {
public:
    // Opens or creates the store at `file` (its directory must exist). Throws
    // std::runtime_error naming the file when it is locked by another process or when not even
    // a fresh store can be made there.
    explicit SqlitePrefsStore(std::filesystem::path file);
    ~SqlitePrefsStore() override;

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Every write is already committed; nothing is left to write.
    void Save() override {}

    const std::filesystem::path& File() const { return _file; }
    // Where an unreadable file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return _movedAsideTo; }

private:
    struct Connection;

    void MoveAsideAndStartEmpty(const std::string& reason);
    std::filesystem::path MoveAside() const;
    // Looks `key` up and lets `readRow` turn its row into the result; absent or failed reads give
    // the result's empty value (failures are logged).
    template <typename RowReader>
    auto ReadKey(const std::string& key, RowReader readRow) const -> decltype(readRow(
        std::declval<const SqliteStatement&>()));
    // Runs one committed change; a failure is logged, never thrown to game code.
    template <typename Change> void Commit(const std::string& what, Change change);

    std::filesystem::path _file;
    std::optional<std::filesystem::path> _movedAsideTo;
    std::unique_ptr<Connection> _connection;
};

} // namespace Engine
