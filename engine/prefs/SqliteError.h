#pragma once
// A failed SQLite call, with SQLite's own explanation and result code.
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code, std::string detail = {})
        : std::runtime_error(message), _code(code), _detail(detail.empty() ? message : std::move(detail)) {}
    // The last error on `db`: "<what>: <SQLite's message>", with the system's own words added when
    // the operating system refused (a full disk, a file-size limit, a permission).
    static SqliteError Of(sqlite3* db, std::string_view what);
    // The extended result code (SQLITE_NOTADB, SQLITE_BUSY, ...).
    int Code() const { return _code; }
    // SQLite's message (and the system's) without what was being done: short enough for the player.
    const std::string& Detail() const { return _detail; }

private:
    int _code;
    std::string _detail;
};

}  // namespace Engine
