#pragma once
// Where the running program's file is, so that it can find what was installed beside it (its
// assets) wherever it was copied or installed to, instead of only where it was built.
#include <filesystem>
#include <optional>

namespace Engine {

class ProgramLocation {
public:
    // The folder holding the running program; nullopt when the system does not say.
    static std::optional<std::filesystem::path> Directory();
};

}  // namespace Engine
