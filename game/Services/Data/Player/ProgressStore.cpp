// Opening the progress store and telling the player when it does not keep their progress.
#include "Services/Data/Player/ProgressStore.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Debug.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Services::Data::Player {
namespace {

// Opens the preference store for the World and turns saving trouble into a notice on the event
// bus. Failure to open and later failed saves both end in the same notice, while the check at the
// end of a run returns its text to the caller instead.
void TellThePlayer(const std::string& reason) {
    Events::ShowNoticeEvent notice;
    notice.Message = fmt::format(ProgressStore::NOTICE, reason);
    Events::EventBus<Events::ShowNoticeEvent>::RaiseRegistrationInfo(notice);
}

std::unique_ptr<Engine::SqlitePrefsStore> OpenStore(const std::filesystem::path& directory) {
    // The directory must exist before the store's file can be opened inside it.
    if (auto problem = Engine::DataDirectory::Create(directory)) throw Engine::PrefsStoreError(*problem, *problem);
    auto store = std::make_unique<Engine::SqlitePrefsStore>(directory / Engine::DataDirectory::PREFS_FILE);
    // Subscribed before the store is handed over, so a failure after that already has a listener.
    // The handler captures nothing, so it cannot outlive anything it uses.
    store->SavesFailing.Add(store.get(), [](const std::string& reason) { TellThePlayer(reason); });
    return store;
}

}  // namespace

void ProgressStore::Open(Engine::World& world, const std::filesystem::path& directory, WhenUnusable whenUnusable) {
    try {
        // When OpenStore throws, SetPrefs is not reached and the World keeps the backend it had.
        world.SetPrefs(OpenStore(directory));
    } catch (const Engine::PrefsStoreError& error) {
        if (whenUnusable == WhenUnusable::Fail) throw;
        Engine::Debug::LogError("{0}; playing on without saving progress", error.what());
        TellThePlayer(error.Reason());
    }
}

std::optional<std::string> ProgressStore::UnsavedProgress(Engine::World& world,
                                                          const std::filesystem::path& directory) {
    Engine::PrefsStore& store = world.GetPrefs();
    // Saving comes first so that the problem read next also covers writes that were still waiting.
    store.Save();
    const std::optional<std::string> problem = store.SaveProblem();
    if (!problem) return std::nullopt;
    return fmt::format("progress was not saved to the preference store {}: {}",
                       (directory / Engine::DataDirectory::PREFS_FILE).string(), *problem);
}

}  // namespace Services::Data::Player
