#pragma once
// The game's preference backend: a SQLite database file with one table of key -> typed value
// (an integer or a text). The table is read whole at open and kept in memory, so reads never
// wait on the disk or on another process; every change is committed as it is made, so a crash
// loses nothing that was saved before it.
//
// Opening tells damage from trouble. A file SQLite finds is not a database or is corrupt (by
// integrity_check), or whose "prefs" table is not this store's, is moved aside (renamed with a
// ".corrupt-<time>" suffix, never deleted), one log line says where, and the store starts empty.
// Any other failure (no permission, a directory in the file's place, a lock held elsewhere, an I/O
// error, a full disk) touches nothing and throws PrefsStoreError naming the file and the reason;
// a file that this open itself began making is removed again, so no half-made store is left.
//
// A change that cannot be written (a read-only file, a full disk, another process's lock) is kept,
// reads back as set, and is written with the next change, at Save() and on close. A write waits
// at most SAVE_BUSY_MS for another process's lock, so a save never stalls the frame.
//
// Transact(change) is how a read-modify-write is made safe against another writer of the file:
// one BEGIN IMMEDIATE transaction that first reads the table afresh (with this store's waiting
// changes over it), then runs the change, whose reads see those fresh values and whose writes
// wait in memory, then commits them all at once. A change that throws leaves the store as it was.
// When the transaction cannot begin within SAVE_BUSY_MS the change runs on the values in memory
// and its writes wait, together, with the others; when the commit fails they wait the same way.
// The data directory's lock (DataDirectoryLock, which the store can hold for its life) keeps a
// second program off the file, so in play that fallback only meets a program of another kind. The first
// failure after saves worked is logged once and raised on SavesFailing; SaveProblem() says why
// while changes wait. A stored value of the other type (digits stored as text where an integer is
// read, an integer beyond int) reads as absent, logged once with its key and value (WrongTypeLog).
#include "engine/core/Signal.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/WrongTypeLog.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class SqliteStatement;

class SqlitePrefsStore : public PrefsStore {
public:
    static constexpr int OPEN_BUSY_MS = 500;   // at start, a write elsewhere may finish first
    static constexpr int SAVE_BUSY_MS = 2;     // during play: never more than a frame can spare
    static constexpr int CLOSE_BUSY_MS = 250;  // the last try, when no frame waits any more

    // Opens or creates the store at `file` (its directory must exist). Throws PrefsStoreError when
    // the file cannot be used as it stands or not even a fresh store can be made there.
    explicit SqlitePrefsStore(std::filesystem::path file);
    // The same, holding `lock` until the store is closed and its last changes written.
    SqlitePrefsStore(std::filesystem::path file, DataDirectoryLock lock);
    // Tries one last time to write what waits.
    ~SqlitePrefsStore() override;

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Tries again to write the changes that wait, if any.
    void Save() override;
    void Transact(const std::function<void()>& change) override;
    std::optional<std::string> SaveProblem() const override { return _saveProblem; }

    const std::filesystem::path& File() const { return _file; }
    // Where an unreadable file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return _movedAsideTo; }

    // Raised with the reason when a save fails after saves worked (or before any was tried).
    Signal<const std::string&> SavesFailing;

private:
    struct Connection;
    // A value as stored: SQLite keeps each value's own type, whatever wrote it.
    struct StoredValue {
        bool isInteger = false;
        bool isText = false;
        int64_t integer = 0;
        std::string text;  // the text, or how a value of another type reads, for the log
    };

    void Open();
    void MoveAsideAndStartEmpty(const std::string& reason);
    std::filesystem::path MoveAside() const;
    // The table as the file holds it now, with the changes that wait over it.
    std::map<std::string, StoredValue> ReadAll() const;
    // The transaction of Transact; false when it could not begin, with nothing changed.
    bool TryTransact(const std::function<void()>& change);
    void RunKeepingStoreOnThrow(const std::function<void()>& change);
    void Change(const std::string& key, std::optional<StoredValue> value);
    // Writes what waits in one transaction; on failure keeps it and notes why.
    void Flush(int busyMilliseconds);
    // The transaction alone: throws SqliteError, with everything still waiting, when it fails.
    void WritePending(int busyMilliseconds);
    // The waiting changes' statements, inside a transaction already begun.
    void WriteChanges();
    void RollBack();
    void NoteSaved();
    void NoteSaveFailure(const std::string& reason);
    const StoredValue* Find(const std::string& key) const;
    void ReportWrongType(const std::string& key, const StoredValue& value, const char* wanted) const;

    std::optional<DataDirectoryLock> _lock;  // released after the last write, in member order
    std::filesystem::path _file;
    std::optional<std::filesystem::path> _movedAsideTo;
    std::unique_ptr<Connection> _connection;
    std::map<std::string, StoredValue> _values;
    // Changes not yet on the device: a value to write, or nullopt for a key to delete; with
    // _pendingDeleteAll, the table is emptied first.
    std::map<std::string, std::optional<StoredValue>> _pending;
    bool _pendingDeleteAll = false;
    bool _transacting = false;  // inside Transact: changes wait for its commit
    std::optional<std::string> _saveProblem;
    mutable WrongTypeLog _wrongTypes;
};

}  // namespace Engine
