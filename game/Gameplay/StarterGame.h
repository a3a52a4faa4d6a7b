#pragma once
// The level entry, the composition root of a level scene. On the level's first frame it reads the
// configuration and the level's settings, remembers the level as the player's place (unless the
// place lies further on: a replay never moves it back), has the level driver build the level and
// starts play. Afterwards it turns the driver's won and lost notifications into saved progress
// and screen events, and the screen buttons into the next scene: the next level, the same level
// again, the level select or the start scene, always behind the loading screen. At the end it
// tells the screens how the level went (LevelSummaryEvent) and keeps a win in the level's record.
// It expects a NextSceneLoaderWithLoadingScreen on its own object and the persistent GameSettings
// and SceneDataManagerUnique of the boot scene.
#include "Gameplay/BaseGameProcess.h"
#include "Gameplay/UI/GameViewController.h"
#include "Services/Data/DataManager.h"
#include "Services/Events/GameEvents.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace Gameplay {

class StarterGame : public Engine::Component {
public:
    // The scene's level driver and screen switcher.
    StarterGame(BaseGameProcess& gameProcess, UI::GameViewController& gameViewController);

    // The live level-sequence manager; throws std::logic_error when there is none.
    static Services::Scenes::SceneDataManagerUnique& SceneDataMgr();

    // Empty until the level is won.
    const std::string& NextLevelScene() const { return _nextLevelScene; }

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void InitHandler();
    void StartGame();
    void OnCompletedHandler();
    void OnGameFailureHandler();
    void OnMainMenuHandler(const Services::Events::PressMainMenuEvent& event);
    void OnRestartHandler(const Services::Events::PressRestartEvent& event);
    void OnContinueHandler(const Services::Events::PressContinueEvent& event);
    void OnLevelSelectHandler(const Services::Events::PressLevelSelectEvent& event);
    // Raises the summary of the decided level; on a win also records it.
    void ReportLevelEnd(bool isWin);
    void LoadScene(const std::string& sceneName);

    Engine::Ref<BaseGameProcess> _gameProcess;
    Engine::Ref<UI::GameViewController> _gameViewController;
    std::optional<Services::Data::DataManager> _dataManager;
    Engine::Ref<Services::Scenes::NextSceneLoaderWithLoadingScreen> _sceneLoader;
    std::string _nextLevelScene;
    float _parTime = 0.0f;
};

}  // namespace Gameplay
