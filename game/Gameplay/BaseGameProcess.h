#pragma once
#include <string>
// The level driver's face towards the level entry (StarterGame): three notifications (the level is
// built and may start, the player won, the player lost), the operations that build, start,
// stop and tear down a level, and the report of what happened in it. GameProcess drives an ordinary level, GameTutorialProcess the
// tutorial level.
#include "Core/LevelReport.h"
#include "Services/Data/DataManager.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Gameplay {

class BaseGameProcess : public Engine::Component {
public:
    using GameProcessConfig = Services::Data::GameSettings::GameProcessConfig;
    using LevelSettings = Services::Data::GameSettings::LevelSettings;
    using DataManager = Services::Data::DataManager;

    // Subscribe and unsubscribe through the returned lists.
    virtual Engine::Signal<>& OnInitializeEvent() = 0;
    virtual Engine::Signal<>& OnLevelCompletedEvent() = 0;
    virtual Engine::Signal<>& OnLevelFailureEvent() = 0;

    virtual void Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
                      const DataManager& dataManager) = 0;
    virtual void Clear() = 0;
    virtual void StartGame() = 0;
    virtual void StopGame() = 0;
    // What happened so far; complete once the level is decided.
    virtual const Core::LevelReport& Report() const = 0;
    // How the screens name the difficulty the level is played at ("NORMAL"); empty for a level
    // without an opponent.
    virtual std::string DifficultyCaption() const { return {}; }
};

}  // namespace Gameplay
