#pragma once
// Where the player's progress is kept: the SQLite preference store in the data directory, made the
// World's backend before the first scene so the boot scene reads the saved level. The player is
// never left to find out that progress went unsaved: when saving stops working, the notice banner
// says so once, with the reason. A store that cannot be opened, or a data directory another game
// holds (DataDirectoryLock), stops a headless run (its caller exits 1 with the path and the
// reason); a window run plays on with nothing kept, after the same notice ("the game is already
// open" for the second window). A damaged store is moved aside by the store itself; the banner
// tells the player where the old file is kept. A run that must keep nothing (one started at a
// scene by name) reads the store through a ThrowawayStore: it shows the player's progress and
// leaves it as it was.
#include "engine/core/World.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Services::Data::Player {

class ProgressStore {
public:
    enum class WhenUnusable { Fail, PlayUnsaved };
    enum class Keeping { Progress, Nothing };

    // Creates the directory if needed and opens its store as the World's backend. With Fail,
    // throws Engine::PrefsStoreError naming what is wrong.
    static void Open(Engine::World& world, const std::filesystem::path& directory, WhenUnusable whenUnusable,
                     Keeping keeping = Keeping::Progress);

    // At the end of a run on the store in `directory`: writes what still waits and, if some
    // progress is still not on the device, says which store and why.
    static std::optional<std::string> UnsavedProgress(Engine::World& world, const std::filesystem::path& directory);
};

}  // namespace Services::Data::Player
