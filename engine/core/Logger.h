#pragma once
// Where the World's log lines go: an optional log file, standard error when asked for (the
// program's --verbose; standard output and error belong to the command's own results otherwise),
// and an optional in-memory capture that tests read.
#include "engine/core/Debug.h"

#include <fstream>
#include <string>
#include <vector>

namespace Engine {

class Logger {
public:
    void Write(LogLevel level, const std::string& text);

    void SetEcho(bool toStandardError) { _echo = toStandardError; }
    // Appends to `path`; returns false (and keeps logging elsewhere) when it cannot be opened.
    bool OpenFile(const std::string& path);
    void StartCapture() {
        _capturing = true;
        _captured.clear();
    }
    const std::vector<LogLine>& Captured() const { return _captured; }
    bool HasLine(const std::string& text) const;
    bool HasLineContaining(const std::string& fragment) const;

private:
    bool _echo = false;
    bool _capturing = false;
    std::vector<LogLine> _captured;
    std::ofstream _file;
};

}  // namespace Engine
