// Level sequence by scene name over the saved list position.
#include "Services/Scenes/SceneDataManagerUnique.h"

#include "Services/Scenes/LevelProgress.h"
#include "Util/ConstPrm.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace Services::Scenes {

namespace {
// What an old store's implied wins are recorded with: the least any win earns, and no best time.
constexpr int IMPLIED_WIN_STARS = 1;
}  // namespace

// Translates scene names to list positions and back, so callers deal in names while the store
// keeps one position. The saving methods resolve the name first and write nothing when that fails.
// The last saved scene comes from SavedPlace, which checks the stored position against the level
// records, while GetNextScene advances from the stored position without that check. _position
// borrows the config owned by _scenesDataConfig, so the pointer has to stay declared before it.
SceneDataManagerUnique::SceneDataManagerUnique(std::shared_ptr<const Data::Scene::ScenesDataConfig> scenesDataConfig)
    : _scenesDataConfig(std::move(scenesDataConfig)),
      _position(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, *_scenesDataConfig) {}

const Data::GameSettings::LevelSettings& SceneDataManagerUnique::GetCurrentSceneLevelSettings() const {
    int index = 0;
    // A successful lookup guarantees a valid index, hence the unchecked access below. For an
    // unlisted scene other than the tutorial, each call also logs the lookup's warning.
    if (TryGetSceneIndex(GetGameObject().GetWorld().Scenes().ActiveSceneName(), index))
        return Config().Scenes()[static_cast<size_t>(index)].LevelSettings();
    return Config().TestLevelSettings();
}

std::string SceneDataManagerUnique::GetAppStartScene() const {
    return Config().IsLoadAppStartScene() ? Config().AppStartScene() : GetLastSaveScene();
}

std::string SceneDataManagerUnique::GetTutorialScene() const {
    return Config().IsLoadTutorScene() ? Config().TutorialScene() : GetLastSaveScene();
}

std::string SceneDataManagerUnique::GetLastSaveScene() const { return _position.SceneNameAt(SavedPlace()); }

// A place the open-level rule calls locked (saved by a version that let any level started move
// it) is not where the game goes on either: it goes on at the first level not yet won.
int SceneDataManagerUnique::SavedPlace() const {
    const LevelProgress progress = LevelProgress::Read(Config());
    const size_t unbeaten = progress.FirstUnbeaten();
    // When no level is left unbeaten the index is not inside the list, and play goes on at the
    // first level.
    const int firstUnbeaten = unbeaten < Config().Scenes().size() ? static_cast<int>(unbeaten) : 0;
    // Two corrections follow one another: Read replaces a position outside the list, then IsOpen
    // rejects a locked one. With 6 stored but locked and 3 the first unbeaten level, the result is
    // 3 while the store still holds 6.
    const int place = _position.Read([firstUnbeaten] { return firstUnbeaten; });
    if (progress.IsOpen(static_cast<size_t>(place))) return place;
    Engine::Debug::LogWarning("The saved place {0} is a locked level; playing from {1}, the first level not yet won",
                              _position.SceneNameAt(place), _position.SceneNameAt(firstUnbeaten));
    return firstUnbeaten;
}

std::string SceneDataManagerUnique::GetNextScene() const { return _position.SceneNameAt(_position.Next().value_or(0)); }

void SceneDataManagerUnique::SaveScene(const std::string& sceneName) const {
    int index = 0;
    if (TryGetSceneIndex(sceneName, index)) _position.Write(index);
}

void SceneDataManagerUnique::SaveStartedScene(const std::string& sceneName) const {
    int index = 0;
    if (!TryGetSceneIndex(sceneName, index)) return;
    // The IsStored test is needed because an absent key reads as 0, and starting level 0 would not
    // pass 0 > 0. The comparison uses the corrected place, so a locked stored position does not
    // block progress: with 6 stored, corrected to 3, starting level 4 writes 4.
    if (!_position.IsStored() || index > SavedPlace()) _position.Write(index);
}

std::string SceneDataManagerUnique::SaveWonScene(const std::string& sceneName) const {
    int index = 0;
    if (!TryGetSceneIndex(sceneName, index)) return GetLastSaveScene();
    const int next = _position.Following(index);
    Engine::Debug::Log("Return next Level {0} - index {1}", _position.SceneNameAt(next), next);
    // Equality counts here, unlike at a start, because winning the place itself must advance it.
    // With the place at 3, winning level 3 writes 4, while winning level 1 again returns level 2
    // and leaves the place at 3.
    if (!_position.IsStored() || index >= SavedPlace()) _position.Write(next);
    return _position.SceneNameAt(next);
}

void SceneDataManagerUnique::OnCreate() {
    WorldSingleton::OnCreate();
    // A later copy has only asked for its own destruction in the base call and still gets here;
    // the check keeps it from touching the store.
    if (Instance() == this) GiveOldStoreItsRecords();
}

// Such a store saved each level as the place when it started, so every level before the place was won.
void SceneDataManagerUnique::GiveOldStoreItsRecords() const {
    const Data::Player::LevelRecords records;
    const auto& scenes = Config().Scenes();
    if (!_position.IsStored()) return;
    // Read raw on purpose: SavedPlace would judge the place by the very records that are absent
    // here.
    const int place = Engine::Prefs::GetInt(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME);
    if (!_position.IsInRange(place) || place == 0) return;
    // A single record of a listed level shows that the store already keeps records, so implied
    // wins are never mixed with real ones.
    for (const auto& scene : scenes)
        if (records.Has(scene.SceneName())) return;
    Engine::Debug::LogWarning("The saved place {0} comes with no level records: the levels before it are recorded as won",
                              scenes[static_cast<size_t>(place)].SceneName());
    // With place 3, levels 0, 1 and 2 get a record; level 3 was only started and gets none. All go
    // into one Transact, since a store holding just some of them would be passed over by the check
    // above at the next start.
    Engine::Prefs::Transact([&] {
        for (int i = 0; i < place; ++i)
            records.Save(scenes[static_cast<size_t>(i)].SceneName(), {true, 0.0f, IMPLIED_WIN_STARS, false});
    });
}

bool SceneDataManagerUnique::IsListedLevel(const std::string& sceneName) const {
    int index = 0;
    return FindUniqueIndex(sceneName, index);
}

bool SceneDataManagerUnique::TryGetSceneIndex(const std::string& sceneName, int& index) const {
    if (FindUniqueIndex(sceneName, index)) return true;
    // The empty test matters when no tutorial is configured: an empty scene name would otherwise
    // equal it and go unlogged.
    const bool isTutorial = !Config().TutorialScene().empty() && sceneName == Config().TutorialScene();
    if (!isTutorial) Engine::Debug::LogWarning("NOT SAVE SCENE: scene name not found!!!");
    return false;
}

bool SceneDataManagerUnique::FindUniqueIndex(const std::string& sceneName, int& index) const {
    index = 0;
    int matches = 0;
    const auto& scenes = Config().Scenes();
    // The scan does not stop at the first match, because a name listed twice has to fail. In the
    // list A, B, A, looking up A counts 2 matches and returns false with index 0. As 0 is also a
    // real position, callers must go by the return value.
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].SceneName() != sceneName) continue;
        index = static_cast<int>(i);
        ++matches;
    }
    if (matches == 1) return true;
    index = 0;
    return false;
}

}  // namespace Services::Scenes
