// SQLite preference store: opening (telling a damaged file from one that cannot be reached), the
// in-memory view of the table, and changes written in one transaction, kept while they cannot be.
#include "engine/prefs/SqlitePrefsStore.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqliteError.h"
#include "engine/prefs/SqliteStatement.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <chrono>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

// The value column has no declared type, so SQLite keeps each value as given: an integer stays
// an integer and a text of digits stays a text.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
// The conflict clause needs a unique key column: against a table without one this does not even
// prepare, which PrepareAgainstTheTable relies on.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// sqlite3_close refuses while prepared statements are left, so they must all be finalised before
// this runs.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// What SQLite says about the file itself, as opposed to reaching or writing it.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
// SQLITE_BUSY.
bool IsLockedByAnotherProcess(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// Appends to the whole name and leaves the extension alone, so "-journal" gives the name SQLite
// itself uses for the rollback journal.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Whole seconds only, so two calls within one second give the same suffix; MoveAside handles the
// clash.
std::string CorruptSuffix() {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format(".corrupt-{:%Y%m%dT%H%M%S}", now);
}

// The store and its journal as far as a failed first open made them: they hold nothing yet.
void RemoveHalfMade(const std::filesystem::path& file) {
    // Errors are dropped because the callers go on to throw the failure that brought them here.
    std::error_code ignored;
    for (const char* suffix : {"", "-journal"}) {
        const std::filesystem::path made = WithSuffix(file, suffix);
        if (std::filesystem::is_regular_file(made, ignored)) std::filesystem::remove(made, ignored);
    }
}

// SQLite does not always keep the system's word for a failed write (a write past a file-size limit
// comes back as a bare "disk I/O error"), so what limits writing here is said alongside.
std::string WriteLimits(const std::filesystem::path& file) {
    // The file-size limit is named first, even when the disk is full too. With neither found the
    // text is empty and SQLite's own words stand alone.
    rlimit size{};
    if (getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != RLIM_INFINITY)
        return fmt::format("; files may grow to {} bytes at most here (the file-size limit)", size.rlim_cur);
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) == 0 && disk.f_bavail == 0) return "; the disk is full";
    return "";
}

// SQLITE_IOERR_WRITE is compared whole: it is 778, and masked it would be 10, the code read errors
// share.
bool IsFailedWrite(int code) { return (code & 0xff) == SQLITE_FULL || code == SQLITE_IOERR_WRITE; }

// Why a save did not reach the file, as the player is told.
std::string SaveFailure(const SqliteError& failure, const std::filesystem::path& file) {
    return IsFailedWrite(failure.Code()) ? failure.Detail() + WriteLimits(file) : failure.Detail();
}

std::string Reason(const SqliteError& error, const std::filesystem::path& file) {
    if (IsLockedByAnotherProcess(error.Code())) return "it is in use by another process (" + error.Detail() + ")";
    if (IsFailedWrite(error.Code())) return error.Detail() + WriteLimits(file);
    return error.Detail();
}

}  // namespace

// The open database with its statements, prepared once. Declared in this order so the
// statements are finalised before the database closes.
struct SqlitePrefsStore::Connection {
    std::unique_ptr<sqlite3, CloseDatabase> db;
    std::unique_ptr<SqliteStatement> selectAll, upsert, remove, removeAll, begin, commit;

    explicit Connection(const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Owned before the result is checked: SQLite usually hands back a handle even when opening
        // fails, and it must be closed. The error text is read from it too.
        db.reset(raw);
        if (result != SQLITE_OK) throw SqliteError::Of(raw, "cannot open");
        sqlite3_extended_result_codes(raw, 1);
        // Set before the first read of the file, so a lock held briefly by another process is
        // waited for instead of failing the open.
        sqlite3_busy_timeout(raw, OPEN_BUSY_MS);
        // Comes before anything that writes, so a damaged file is moved aside as it was found.
        CheckIntegrity();
        SqliteStatement(raw, "PRAGMA synchronous = FULL").Run();
        SqliteStatement(raw, kCreateTable).Run();
        PrepareAgainstTheTable();
        // IMMEDIATE takes the write lock at the start, so waiting for another process happens
        // before any change is made.
        begin = std::make_unique<SqliteStatement>(raw, "BEGIN IMMEDIATE");
        commit = std::make_unique<SqliteStatement>(raw, "COMMIT");
    }

    // The whole check, not the quick one: a file cut short can pass the quick check with its
    // primary-key index out of step with the table, and the next write then adds a second row.
    void CheckIntegrity() {
        // A sound database gives the single row "ok"; otherwise the first row names a problem. The
        // SQLITE_CORRUPT thrown for it is what makes Open treat the file as damaged.
        SqliteStatement check(db.get(), "PRAGMA integrity_check");
        std::string verdict = check.Step() ? check.ColumnText(0) : "no result";
        if (verdict != "ok") throw SqliteError("integrity check failed: " + verdict, SQLITE_CORRUPT);
    }

    // Preparing against the table proves its schema: a foreign "prefs" table without these
    // columns or this key is not this store, which counts as damage.
    void PrepareAgainstTheTable() {
        try {
            selectAll = std::make_unique<SqliteStatement>(db.get(), kSelectAll);
            upsert = std::make_unique<SqliteStatement>(db.get(), kUpsert);
            remove = std::make_unique<SqliteStatement>(db.get(), kDelete);
            removeAll = std::make_unique<SqliteStatement>(db.get(), kDeleteAll);
        } catch (const SqliteError& error) {
            // SQLITE_ERROR is the general code for SQL that does not fit the schema. Only that
            // becomes SQLITE_NOTADB, which gets the file moved aside; a lock or an I/O error
            // passes through unchanged and leaves the file in place.
            if ((error.Code() & 0xff) != SQLITE_ERROR) throw;
            throw SqliteError(std::string("its prefs table is not this store's: ") + error.what(), SQLITE_NOTADB);
        }
    }

    // Some failures make SQLite roll back by itself, and autocommit is then on again; a second
    // ROLLBACK would only be an error.
    void RollBackIfOpen() {
        if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
};

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file)
    : _file(std::move(file)), _wrongTypes(fmt::format("{}", _file)) {
    Open();
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, DataDirectoryLock lock)
    : _lock(std::move(lock)), _file(std::move(file)), _wrongTypes(fmt::format("{}", _file)) {
    Open();
}

// Gives unsaved changes a last try. It calls WritePending and not Flush, so no failure is logged
// or announced during destruction, and the exception is caught because one leaving a destructor
// ends the program.
SqlitePrefsStore::~SqlitePrefsStore() {
    if (!_connection) return;
    try {
        WritePending(CLOSE_BUSY_MS);
    } catch (const SqliteError&) {
        // Nothing is left to tell: the run has already reported what it could not save.
    }
}

void SqlitePrefsStore::Open() {
    std::error_code error;
    if (std::filesystem::is_directory(_file, error))
        throw PrefsStoreError(fmt::format("the preference store {} is a directory, not a file", _file),
                              "its file is a directory");
    const bool existed = std::filesystem::exists(_file, error);
    try {
        _connection = std::make_unique<Connection>(_file);
        _values = ReadAll();
    } catch (const SqliteError& failure) {
        _connection.reset();
        if (existed && IsDamage(failure.Code())) return MoveAsideAndStartEmpty(failure.what());
        if (!existed) RemoveHalfMade(_file);
        throw PrefsStoreError(fmt::format("cannot {} the preference store {}: {}", existed ? "open" : "create", _file,
                                          Reason(failure, _file)),
                              Reason(failure, _file));
    }
    sqlite3_busy_timeout(_connection->db.get(), SAVE_BUSY_MS);
}

// The old file is renamed before a new one is created under its name, so RemoveHalfMade can only
// meet what the new attempt left.
void SqlitePrefsStore::MoveAsideAndStartEmpty(const std::string& reason) {
    _movedAsideTo = MoveAside();
    Debug::LogWarning(
        "Preference store {0} could not be read ({1}); moved it to {2} and started "
        "an empty store",
        _file, reason, *_movedAsideTo);
    try {
        _connection = std::make_unique<Connection>(_file);
    } catch (const SqliteError& failure) {
        _connection.reset();
        RemoveHalfMade(_file);
        throw PrefsStoreError(fmt::format("cannot create the preference store {}: {}", _file, Reason(failure, _file)),
                              Reason(failure, _file));
    }
    sqlite3_busy_timeout(_connection->db.get(), SAVE_BUSY_MS);
}

std::filesystem::path SqlitePrefsStore::MoveAside() const {
    const std::string suffix = CorruptSuffix();
    std::filesystem::path target = WithSuffix(_file, suffix);
    // If the plain suffix is taken, "-1", "-2" and so on are tried. The check matters because a
    // rename replaces an existing file without a word.
    for (int n = 1; std::filesystem::exists(target); ++n) target = WithSuffix(_file, fmt::format("{}-{}", suffix, n));
    std::error_code error;
    std::filesystem::rename(_file, target, error);
    if (error)
        throw PrefsStoreError(fmt::format("the preference store {} is unreadable and cannot be moved aside to {}: {}",
                                          _file, target, error.message()),
                              "it is unreadable and cannot be moved aside (" + error.message() + ")");
    return target;
}

std::map<std::string, SqlitePrefsStore::StoredValue> SqlitePrefsStore::ReadAll() const {
    std::map<std::string, StoredValue> values;
    SqliteStatement& select = *_connection->selectAll;
    if (!_pendingDeleteAll)
        while (select.Step()) {
            StoredValue value;
            value.isInteger = select.ColumnIsInteger(1);
            value.isText = select.ColumnIsText(1);
            if (value.isInteger) value.integer = select.ColumnInt64(1);
            value.text = value.isText ? select.ColumnText(1) : select.ColumnDescription(1);
            values[select.ColumnText(0)] = std::move(value);
        }
    select.Reset();
    for (const auto& [key, value] : _pending)
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    return values;
}

// The pointer leads into _values and is good only until that key is erased.
const SqlitePrefsStore::StoredValue* SqlitePrefsStore::Find(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SqlitePrefsStore::ReportWrongType(const std::string& key, const StoredValue& value, const char* wanted) const {
    const std::string held = value.isText      ? fmt::format("the text '{}'", value.text)
                             : value.isInteger ? fmt::format("the integer {}", value.integer)
                                               : value.text;
    _wrongTypes.Report(key, held, wanted);
}

std::optional<int> SqlitePrefsStore::GetInt(const std::string& key) const {
    const StoredValue* value = Find(key);
    if (!value) return std::nullopt;
    if (value->isInteger && value->integer >= std::numeric_limits<int>::min() &&
        value->integer <= std::numeric_limits<int>::max())
        return static_cast<int>(value->integer);
    ReportWrongType(key, *value, WrongTypeLog::INTEGER);
    return std::nullopt;
}

std::optional<std::string> SqlitePrefsStore::GetString(const std::string& key) const {
    const StoredValue* value = Find(key);
    if (!value) return std::nullopt;
    if (value->isText) return value->text;
    ReportWrongType(key, *value, WrongTypeLog::TEXT);
    return std::nullopt;
}

bool SqlitePrefsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
    StoredValue stored;
    stored.isInteger = true;
    stored.integer = value;
    Change(key, std::move(stored));
}

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    StoredValue stored;
    stored.isText = true;
    stored.text = value;
    Change(key, std::move(stored));
}

// The nullopt is queued as a deletion, and a transaction runs even when the key was absent.
void SqlitePrefsStore::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void SqlitePrefsStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _wrongTypes.ForgetAll();
    _pendingDeleteAll = true;
    if (!_transacting) Flush(SAVE_BUSY_MS);
}

// Retries what earlier failures left waiting; with nothing waiting it does not touch the database.
void SqlitePrefsStore::Save() { Flush(SAVE_BUSY_MS); }

void SqlitePrefsStore::Change(const std::string& key, std::optional<StoredValue> value) {
    if (value)
        _values[key] = *value;
    else
        _values.erase(key);
    _wrongTypes.Forget(key);
    _pending[key] = std::move(value);
    if (!_transacting) Flush(SAVE_BUSY_MS);
}

// A change inside a change is part of the outer one.
void SqlitePrefsStore::Transact(const std::function<void()>& change) {
    if (_transacting) return change();
    if (_connection && TryTransact(change)) return;
    RunKeepingStoreOnThrow(change);
    Flush(SAVE_BUSY_MS);
}

bool SqlitePrefsStore::TryTransact(const std::function<void()>& change) {
    Connection& c = *_connection;
    sqlite3_busy_timeout(c.db.get(), SAVE_BUSY_MS);
    try {
        c.begin->Run();
        _values = ReadAll();
    } catch (const SqliteError&) {
        RollBack();
        return false;
    }
    try {
        RunKeepingStoreOnThrow(change);
        WriteChanges();
        c.commit->Run();
    } catch (const SqliteError& failure) {
        RollBack();
        NoteSaveFailure(SaveFailure(failure, _file));
        return true;
    } catch (...) {
        RollBack();
        throw;
    }
    NoteSaved();
    return true;
}

// The change's writes wait in memory; a change that throws takes them back with it.
void SqlitePrefsStore::RunKeepingStoreOnThrow(const std::function<void()>& change) {
    auto values = _values;
    auto pending = _pending;
    const bool pendingDeleteAll = _pendingDeleteAll;
    _transacting = true;
    try {
        change();
    } catch (...) {
        _values = std::move(values);
        _pending = std::move(pending);
        _pendingDeleteAll = pendingDeleteAll;
        _transacting = false;
        throw;
    }
    _transacting = false;
}

void SqlitePrefsStore::Flush(int busyMilliseconds) {
    try {
        WritePending(busyMilliseconds);
    } catch (const SqliteError& failure) {
        NoteSaveFailure(SaveFailure(failure, _file));
        return;
    }
    if (_pending.empty() && !_pendingDeleteAll) NoteSaved();
}

void SqlitePrefsStore::WritePending(int busyMilliseconds) {
    if (!_connection || (_pending.empty() && !_pendingDeleteAll)) return;
    Connection& c = *_connection;
    sqlite3_busy_timeout(c.db.get(), busyMilliseconds);
    try {
        c.begin->Run();
        WriteChanges();
        c.commit->Run();
    } catch (const SqliteError&) {
        RollBack();
        throw;
    }
    _pending.clear();
    _pendingDeleteAll = false;
}

void SqlitePrefsStore::WriteChanges() {
    Connection& c = *_connection;
    if (_pendingDeleteAll) c.removeAll->Run();
    for (const auto& [key, value] : _pending) {
        if (!value)
            c.remove->Bind(1, key).Run();
        else if (value->isInteger)
            c.upsert->Bind(1, key).Bind(2, value->integer).Run();
        else
            c.upsert->Bind(1, key).Bind(2, value->text).Run();
    }
}

void SqlitePrefsStore::RollBack() {
    Connection& c = *_connection;
    c.RollBackIfOpen();
    for (SqliteStatement* statement : {c.selectAll.get(), c.upsert.get(), c.remove.get(), c.removeAll.get()})
        statement->Reset();
}

// Everything is on the device: what waited is done, and a run that had told of failing saves
// says they work again.
void SqlitePrefsStore::NoteSaved() {
    _pending.clear();
    _pendingDeleteAll = false;
    if (!_saveProblem) return;
    Debug::Log("Preference store {0}: saving again; every change is on the device", _file);
    _saveProblem.reset();
}

// Keeps the latest reason but logs and announces only the first of a run of failures. Flush clears
// _saveProblem after a success, so a later failure is announced anew.
void SqlitePrefsStore::NoteSaveFailure(const std::string& reason) {
    const bool first = !_saveProblem;
    _saveProblem = reason;
    if (!first) return;
    Debug::LogError(
        "Preference store {0}: cannot save ({1}); the changes are kept and written once the store "
        "can be written again",
        _file, reason);
    SavesFailing.Invoke(reason);
}

}  // namespace Engine
