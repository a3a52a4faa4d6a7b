#pragma once
// The boards the game first shipped, kept in tests/data/classic: the tests that count on a level's
// nodes, their places and their owners play these, so that the shipped campaign can change
// without changing what those tests check.
#include "Scenes/GameContent.h"

#include <filesystem>
#include <memory>

namespace Testing {

inline std::filesystem::path ClassicAssets() { return std::filesystem::path(HEXCLASH_TEST_DATA) / "classic"; }

inline std::shared_ptr<const Scenes::GameContent> ClassicContent() {
    return Scenes::GameContent::Load(ClassicAssets());
}

}  // namespace Testing
