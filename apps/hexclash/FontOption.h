#pragma once
// The --font option of the commands that draw the interface: the system's DejaVu Sans unless a
// file is named. Without its font the interface is a menu of blank buttons and a picture without
// a word on it, so the font is checked before anything is drawn: a --font that is no font is bad
// input (status 2), the system's font missing is not (status 1, saying what to install).
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

class FontOption {
public:
    struct Error : std::runtime_error {
        Error(int exitStatus, const std::string& message) : std::runtime_error(message), status(exitStatus) {}
        int status;
    };

    // The font to draw with.
    static std::filesystem::path File(const std::optional<std::string>& fontFile);
    // Throws Error when the font cannot be opened.
    static void Check(const std::optional<std::string>& fontFile);
};
