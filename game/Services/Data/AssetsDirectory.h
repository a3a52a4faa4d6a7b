#pragma once
// Which assets folder the game plays when none is named: the one copied beside the program
// (PROGRAM_DIR/assets), the one an install put in its prefix (PROGRAM_DIR/../share/hexclash, the
// program being in PREFIX/bin), and last the source tree it was built from. A folder counts when
// it holds the level list, so an empty or unrelated folder of that name is passed over.
#include <filesystem>
#include <optional>
#include <vector>

namespace Services::Data {

class AssetsDirectory {
public:
    // The first folder of Candidates() that holds assets, or the build tree's when none does.
    static std::filesystem::path Default();
    // The folders looked at, in order, for a program in `programDirectory` (when known).
    static std::vector<std::filesystem::path> Candidates(const std::optional<std::filesystem::path>& programDirectory);
    static bool HoldsAssets(const std::filesystem::path& directory);
};

}  // namespace Services::Data
