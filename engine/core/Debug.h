#pragma once
// The game's log: information, warning and error lines in the composite format ("{0}", "{1}"),
// written to the current World's logger (its log file, and standard error when echoed), or to
// standard error when no World exists. Tests capture the lines to assert the game's fixed messages.
#include <fmt/format.h>

#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string text);
};

}  // namespace Engine
