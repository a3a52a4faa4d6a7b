// Opening the progress store, one game at a time, and telling the player when it does not keep
// their progress or had to start anew.
#include "Services/Data/Player/ProgressStore.h"

#include "Services/Data/Player/ProgressNotice.h"
#include "Services/Data/Player/ThrowawayStore.h"
#include "engine/core/Debug.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Services::Data::Player {
namespace {

// The lock comes first: a store another game has open is neither read nor moved aside here.
std::unique_ptr<Engine::SqlitePrefsStore> OpenStore(const std::filesystem::path& directory) {
    // Create hands back a problem text instead of throwing; it is turned into the exception type
    // that Open catches, so a directory failure takes the same path as a store failure.
    if (auto problem = Engine::DataDirectory::Create(directory)) throw Engine::PrefsStoreError(*problem, *problem);
    Engine::DataDirectoryLock lock(directory);
    auto store =
        std::make_unique<Engine::SqlitePrefsStore>(directory / Engine::DataDirectory::PREFS_FILE, std::move(lock));
    // The raw pointer given to Add stays valid when the store is later wrapped or passed to the
    // World, because moving a unique_ptr does not move the object it owns.
    store->SavesFailing.Add(store.get(), [](const std::string& reason) { ProgressNotice::NotSaved(reason); });
    // Any moving aside has happened while the store was constructed, before a handler could be
    // added, so the result is asked for here.
    if (store->MovedAsideTo()) ProgressNotice::MovedAside(store->MovedAsideTo()->string());
    return store;
}

}  // namespace

void ProgressStore::Open(Engine::World& world, const std::filesystem::path& directory, WhenUnusable whenUnusable,
                         Keeping keeping) {
    try {
        std::unique_ptr<Engine::PrefsStore> store = OpenStore(directory);
        if (keeping == Keeping::Nothing) {
            Engine::Debug::Log("This run keeps nothing: the progress in {0} stays as it is", directory.string());
            // The wrapper takes ownership of the opened store, and the variable then holds the
            // wrapper. The variable has the base type so that it can hold either kind.
            store = std::make_unique<ThrowawayStore>(std::move(store));
        }
        // Reached only when opening succeeded; after a caught failure the World's backend is left
        // as it was.
        world.SetPrefs(std::move(store));
    } catch (const Engine::PrefsStoreError& error) {
        // Rethrows the same exception to the caller. Errors of other types are not caught here and
        // leave Open in either mode.
        if (whenUnusable == WhenUnusable::Fail) throw;
        Engine::Debug::LogError("{0}; playing on without saving progress", error.what());
        ProgressNotice::NotSaved(error.Reason());
    }
}

std::optional<std::string> ProgressStore::UnsavedProgress(Engine::World& world,
                                                          const std::filesystem::path& directory) {
    Engine::PrefsStore& store = world.GetPrefs();
    // Save has to come before SaveProblem, so that the answer also covers changes still waiting to
    // be written.
    store.Save();
    const std::optional<std::string> problem = store.SaveProblem();
    if (!problem) return std::nullopt;
    return fmt::format("progress was not saved to the preference store {}: {}",
                       (directory / Engine::DataDirectory::PREFS_FILE).string(), *problem);
}

}  // namespace Services::Data::Player
