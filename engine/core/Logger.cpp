// Writes log lines to standard error, the log file and the test capture.
#include "engine/core/Logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
// Sends each log line to whichever of three independent sinks are on (capture, standard error,
// file) and searches the captured lines, which are stored without the level prefix.
std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
    case LogLevel::Info: break;
    }
    // Info lines end up here and carry no prefix.
    return "";
}
}  // namespace

void Logger::Write(LogLevel level, const std::string& text) {
    if (_capturing) _captured.push_back({level, text});
    if (_echo) fmt::print(stderr, "{}{}\n", PrefixOf(level), text);
    if (_file.is_open()) _file << PrefixOf(level) << text << std::endl;  // flushed: a crash keeps it
}

// The previous file is closed first, so after a failed open the warning reaches only the capture
// and standard error.
bool Logger::OpenFile(const std::string& path) {
    _file.close();
    _file.clear();
    _file.open(path, std::ios::app);
    if (_file.is_open()) return true;
    Write(LogLevel::Warning, fmt::format("Cannot open the log file {0}", path));
    return false;
}

// Matches the whole text: a captured warning "low" is found by "low", not by "Warning: low".
bool Logger::HasLine(const std::string& text) const {
    return std::any_of(_captured.begin(), _captured.end(), [&](const LogLine& line) { return line.text == text; });
}

// An empty fragment matches any captured line, yet gives false when nothing was captured.
bool Logger::HasLineContaining(const std::string& fragment) const {
    return std::any_of(_captured.begin(), _captured.end(),
                       [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

}  // namespace Engine
