// Opening the font once, up front, with the option or the package to install in the message.
#include "FontOption.h"

#include "ExitStatus.h"
#include "engine/platform/sdl/FontCache.h"

#include <system_error>

// Chooses the font and tests that it opens, before drawing starts. Check goes through File, so the
// font tested is the one File gives the drawing code. Its error status depends on who chose the
// font.
std::filesystem::path FontOption::File(const std::optional<std::string>& fontFile) {
    return fontFile ? std::filesystem::path(*fontFile) : Engine::FontCache::DefaultFontPath();
}

void FontOption::Check(const std::optional<std::string>& fontFile) {
    const std::filesystem::path font = File(fontFile);
    const auto problem = Engine::FontCache::OpenProblem(font);
    if (!problem) return;
    // With an error code, exists reports trouble by returning false instead of throwing, so an
    // unreadable path reads as "no such file".
    std::error_code error;
    if (fontFile)
        throw Error(ExitStatus::BAD_INPUT,
                    "--font " + *fontFile +
                        (std::filesystem::exists(font, error) ? ": cannot be opened as a font" : ": no such file"));
    throw Error(ExitStatus::FAILURE, "the interface font " + font.string() + " cannot be opened (" + *problem +
                                         "); install fonts-dejavu-core or pass --font FILE");
}
