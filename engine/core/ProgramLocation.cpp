// The running program's folder, read from the link the kernel keeps for it.
#include "engine/core/ProgramLocation.h"

#include <system_error>

namespace Engine {

std::optional<std::filesystem::path> ProgramLocation::Directory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return std::nullopt;
    return program.parent_path();
}

}  // namespace Engine
