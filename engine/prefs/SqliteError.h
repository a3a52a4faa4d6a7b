#pragma once
// A failed SQLite call, with SQLite's own explanation and result code.
#include <stdexcept>
#include <string>

namespace Engine {

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code) : std::runtime_error(message), _code(code) {}
    // The extended result code (SQLITE_NOTADB, SQLITE_BUSY, ...).
    int Code() const { return _code; }

private:
    int _code;
};

} // namespace Engine
