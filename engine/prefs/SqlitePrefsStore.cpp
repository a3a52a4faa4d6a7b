// SQLite preference store: schema, typed reads and writes, and recovery from an unreadable file.
#include "engine/prefs/SqlitePrefsStore.h"

#include "engine/core/Debug.h"
#include "engine/prefs/SqliteError.h"
#include "engine/prefs/SqliteStatement.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

// The value column has no declared type, so SQLite keeps each value as given: an integer stays
// an integer and a text of digits stays a text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

bool IsLockedByAnotherProcess(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

std::string CorruptSuffix() {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format(".corrupt-{:%Y%m%dT%H%M%S}", now);
}

}  // namespace

// The open database with its statements, prepared once. Declared in this order so the
// statements are finalised before the database closes.
struct SqlitePrefsStore::Connection {
    std::unique_ptr<sqlite3, CloseDatabase> db;
    std::unique_ptr<SqliteStatement> select, upsert, remove, removeAll;

    explicit Connection(const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     nullptr);
        db.reset(raw);
        if (result != SQLITE_OK)
            throw SqliteError(fmt::format("cannot open: {}", sqlite3_errmsg(raw)), result);
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, 2000);
        CheckIntegrity();
        SqliteStatement(raw, "PRAGMA synchronous = FULL").Run();
        SqliteStatement(raw, kCreateTable).Run();
        // Preparing against the table also proves its schema: a foreign "prefs" table without
        // these columns or this key fails here.
        select = std::make_unique<SqliteStatement>(raw, kSelect);
        upsert = std::make_unique<SqliteStatement>(raw, kUpsert);
        remove = std::make_unique<SqliteStatement>(raw, kDelete);
        removeAll = std::make_unique<SqliteStatement>(raw, kDeleteAll);
    }

    void CheckIntegrity() {
        SqliteStatement check(db.get(), "PRAGMA quick_check");
        std::string verdict = check.Step() ? check.ColumnText(0) : "no result";
        if (verdict != "ok")
            throw SqliteError("integrity check failed: " + verdict, SQLITE_CORRUPT);
    }
};

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        _connection = std::make_unique<Connection>(_file);
    } catch (const SqliteError& error) {
        if (IsLockedByAnotherProcess(error.Code()))
            throw std::runtime_error(fmt::format(
                "the preference store {} is in use by another process: {}", _file, error.what()));
        MoveAsideAndStartEmpty(error.what());
    }
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::MoveAsideAndStartEmpty(const std::string& reason) {
    _connection.reset();
    std::error_code missing;
    if (!std::filesystem::exists(_file, missing))
        throw std::runtime_error(
            fmt::format("cannot create the preference store {}: {}", _file, reason));
    _movedAsideTo = MoveAside();
    Debug::LogWarning("Preference store {0} could not be read ({1}); moved it to {2} and started "
                      "an empty store",
                      _file, reason, *_movedAsideTo);
    try {
        _connection = std::make_unique<Connection>(_file);
    } catch (const SqliteError& error) {
        throw std::runtime_error(
            fmt::format("cannot create the preference store {}: {}", _file, error.what()));
    }
}

std::filesystem::path SqlitePrefsStore::MoveAside() const {
    const std::string suffix = CorruptSuffix();
    std::filesystem::path target = WithSuffix(_file, suffix);
    for (int n = 1; std::filesystem::exists(target); ++n)
        target = WithSuffix(_file, fmt::format("{}-{}", suffix, n));
    std::error_code error;
    std::filesystem::rename(_file, target, error);
    if (error)
        throw std::runtime_error(fmt::format("the preference store {} is unreadable and cannot "
                                             "be moved aside to {}: {}",
                                             _file, target, error.message()));
    return target;
}

template <typename RowReader>
auto SqlitePrefsStore::ReadKey(const std::string& key, RowReader readRow) const
    -> decltype(readRow(std::declval<const SqliteStatement&>())) {
    SqliteStatement& select = *_connection->select;
    decltype(readRow(select)) value{};
    try {
        select.Bind(1, key);
        if (select.Step()) value = readRow(select);
    } catch (const SqliteError& error) {
        Debug::LogError("Preference store {0}: cannot read key '{1}': {2}", _file, key,
                        error.what());
    }
    select.Reset();
    return value;
}

template <typename Change>
void SqlitePrefsStore::Commit(const std::string& what, Change change) {
    try {
        change(*_connection);
    } catch (const SqliteError& error) {
        Debug::LogError("Preference store {0}: cannot {1}: {2}", _file, what, error.what());
    }
}

std::optional<int> SqlitePrefsStore::GetInt(const std::string& key) const {
    return ReadKey(key, [](const SqliteStatement& row) -> std::optional<int> {
        if (!row.ColumnIsInteger(0)) return std::nullopt;
        int64_t value = row.ColumnInt64(0);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    });
}

std::optional<std::string> SqlitePrefsStore::GetString(const std::string& key) const {
    return ReadKey(key, [](const SqliteStatement& row) -> std::optional<std::string> {
        if (!row.ColumnIsText(0)) return std::nullopt;
        return row.ColumnText(0);
    });
}

bool SqlitePrefsStore::HasKey(const std::string& key) const {
    return ReadKey(key, [](const SqliteStatement&) { return true; });
}

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
    Commit("set key '" + key + "'", [&](Connection& c) {
        c.upsert->Bind(1, key).Bind(2, static_cast<int64_t>(value)).Run();
    });
}

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    Commit("set key '" + key + "'",
          [&](Connection& c) { c.upsert->Bind(1, key).Bind(2, value).Run(); });
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    Commit("delete key '" + key + "'", [&](Connection& c) { c.remove->Bind(1, key).Run(); });
}

void SqlitePrefsStore::DeleteAll() {
    Commit("delete all keys", [](Connection& c) { c.removeAll->Run(); });
}

} // namespace Engine
