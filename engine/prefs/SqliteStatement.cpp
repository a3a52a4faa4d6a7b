// Prepared-statement wrapper over the SQLite C API.
#include "engine/prefs/SqliteStatement.h"

#include "engine/prefs/SqliteError.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Engine {

namespace {
[[noreturn]] void Fail(sqlite3* db, std::string_view what) { throw SqliteError::Of(db, what); }
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
    // The length is passed along, so the SQL text needs no terminator. On failure SQLite leaves
    // the statement null, and as the constructor then throws, the destructor never runs and has
    // nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
        Fail(db, fmt::format("cannot prepare \"{}\"", sql));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
    // bound and be gone before Step runs.
    if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(_db, "cannot bind a text parameter");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_db, "cannot bind an integer parameter");
    return *this;
}

bool SqliteStatement::Step() {
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Read before the reset, which may clear the system's error number.
    SqliteError error = SqliteError::Of(_db, "statement failed");
    // Rewinds the failed statement so it can be stepped again; its bindings stay until Reset or a
    // new Bind.
    sqlite3_reset(_statement);
    throw error;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(_statement);
    // A reset alone keeps the old values. Clearing them makes a parameter left unbound next time
    // read as NULL instead of the last run's value.
    sqlite3_clear_bindings(_statement);
}

bool SqliteStatement::ColumnIsInteger(int column) const {
    // Ask for the type before fetching the value as text: that fetch may convert the column, after
    // which its reported type is undefined.
    return sqlite3_column_type(_statement, column) == SQLITE_INTEGER;
}

bool SqliteStatement::ColumnIsText(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_TEXT; }

int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(_statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The byte count is only valid once the text has been fetched.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    const auto length = static_cast<size_t>(sqlite3_column_bytes(_statement, column));
    // SQLite gives a null pointer for a NULL column, which becomes an empty string here. Using the
    // length keeps zero bytes inside the text.
    return text ? std::string(text, length) : std::string();
}

std::string SqliteStatement::ColumnDescription(int column) const {
    switch (sqlite3_column_type(_statement, column)) {
    case SQLITE_BLOB: return fmt::format("a blob of {} bytes", sqlite3_column_bytes(_statement, column));
    case SQLITE_NULL: return "NULL";
    case SQLITE_TEXT: return fmt::format("the text '{}'", ColumnText(column));
    default: return ColumnText(column);
    }
}

}  // namespace Engine
