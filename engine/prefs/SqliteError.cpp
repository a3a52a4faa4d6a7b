// SQLite's explanation of a failure, with the operating system's when it had a part in it.
#include "engine/prefs/SqliteError.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstring>

namespace Engine {
namespace {

// The results where the operating system said no; for the others its last error number is stale.
bool ComesFromTheSystem(int code) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_READONLY: return true;
    default: return false;
    }
}

}  // namespace

SqliteError SqliteError::Of(sqlite3* db, std::string_view what) {
    if (!db) return SqliteError(fmt::format("{}: out of memory", what), SQLITE_NOMEM);
    const int code = sqlite3_extended_errcode(db);
    std::string detail = sqlite3_errmsg(db);
    const int systemError = sqlite3_system_errno(db);
    if (systemError != 0 && ComesFromTheSystem(code)) detail += fmt::format(" ({})", std::strerror(systemError));
    return SqliteError(fmt::format("{}: {}", what, detail), code, detail);
}

}  // namespace Engine
