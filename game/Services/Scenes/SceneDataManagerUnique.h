#pragma once
// The level-sequence manager that knows a level by its scene name (names are unique in the list).
// It lives from the boot scene to the end of the run and answers which scene opens at start, for
// the tutorial and after a won level, and which LevelSettings the running scene plays with. The
// player's place is the list position under "NextSceneName" in the preference store: the furthest
// level reached, which a replay of an earlier level never moves back. A place that lies outside
// the list continues at the first level not yet won. A store kept before level records existed
// (a place but no record) is given, when the manager starts, the wins its place implies. The
// first manager created serves the whole run; a copy placed in a later scene removes itself.
#include "Services/Data/Scene/ScenesDataConfig.h"
#include "Services/Scenes/SavedScenePosition.h"
#include "Services/WorldSingleton.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Services::Scenes {

class SceneDataManagerUnique : public Services::WorldSingleton<SceneDataManagerUnique> {
public:
    // The fixed scene that lists every level to pick one.
    static constexpr const char* LEVEL_SELECT_SCENE = "LevelSelect";

    explicit SceneDataManagerUnique(std::shared_ptr<const Data::Scene::ScenesDataConfig> scenesDataConfig);

    // The running scene's settings, or the list's test settings when it is not a listed level.
    const Data::GameSettings::LevelSettings& GetCurrentSceneLevelSettings() const;
    std::string GetAppStartScene() const;
    std::string GetTutorialScene() const;
    std::string GetLastSaveScene() const;
    // The level after the saved one; the caller saves it.
    std::string GetNextScene() const;
    // Stores the list position of `sceneName`; a name not listed exactly once stores nothing.
    void SaveScene(const std::string& sceneName) const;
    // A level starting: it becomes the player's place when nothing is saved yet or it lies
    // beyond the saved place. Any other scene leaves the place.
    void SaveStartedScene(const std::string& sceneName) const;
    // The scene to continue at after `sceneName` was won: the level after it, which becomes the
    // player's place unless the place lies further on (a won replay). A won scene outside the
    // list (the tutorial) has no place in the sequence: the saved level, which stays.
    std::string SaveWonScene(const std::string& sceneName) const;
    // Whether `sceneName` is a level of the list (listed exactly once); nothing is logged.
    bool IsListedLevel(const std::string& sceneName) const;

    void OnCreate() override;

    const Data::Scene::ScenesDataConfig& Config() const { return *_scenesDataConfig; }

private:
    // The saved place, or the first unbeaten level when the saved one lies outside the list.
    int SavedPlace() const;
    void GiveOldStoreItsRecords() const;
    // Logs "NOT SAVE SCENE: scene name not found!!!" and gives 0 unless exactly one entry matches;
    // the tutorial scene is known not to be listed, so it is not logged.
    bool TryGetSceneIndex(const std::string& sceneName, int& index) const;
    // The lookup itself, silent: true and the position when exactly one entry matches, else 0.
    bool FindUniqueIndex(const std::string& sceneName, int& index) const;

    std::shared_ptr<const Data::Scene::ScenesDataConfig> _scenesDataConfig;
    SavedScenePosition _position;
};

}  // namespace Services::Scenes
