#pragma once
// One prepared SQLite statement. Values only ever reach SQL as bound parameters, so text from
// outside (preference keys) can never change what a statement does. Failures throw SqliteError.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in "?1".
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);

    // Runs to the next row: true when a row is ready to read, false when the statement is done.
    bool Step();
    // Runs a statement that returns no rows, then makes it ready for the next use.
    void Run();
    // Clears the bindings and rewinds, ready for the next use.
    void Reset();

    bool ColumnIsInteger(int column) const;
    bool ColumnIsText(int column) const;
    int64_t ColumnInt64(int column) const;
    std::string ColumnText(int column) const;
    // How a value of any type reads in a log line: a number as written, a blob by its size.
    std::string ColumnDescription(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace Engine
