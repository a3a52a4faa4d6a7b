#pragma once
// The level select: every level of the list in order, with its number and state. Which levels are
// open is the campaign's one rule (Services::Scenes::LevelProgress): the first, every won level
// (shown with its stars), every bought one and the level after a win; the others are locked. The
// first locked level can be unlocked for UNLOCK_PRICE coins, so coins buy a way past a level the
// player is stuck on: the first tap on it asks, the second tap on it pays, and the payment and
// the unlock are one save. A tap on an open level plays it behind the loading screen (the
// NextSceneLoaderWithLoadingScreen on the view's object); a tap on a locked one is refused with
// the reason on the status line. The coins line names the difficulty the levels are played at
// ("COINS  120  ·  NORMAL"). Back returns to the start scene.
#include "Services/Data/Player/LevelRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace Gameplay::UI::Screen {

class LevelSelectView final : public Engine::Component {
public:
    static constexpr int UNLOCK_PRICE = 100;

    enum class LevelState { WON, CURRENT, OPEN, LOCKED };

    struct Cell {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::Text> Number;
        Engine::Ref<Engine::Text> Detail;  // stars, "PLAY", the unlock price or "UNLOCK?"
    };
    struct Parts {
        std::vector<Cell> Cells;  // one per level of the list, in order
        Engine::Ref<Engine::Text> Coins;
        Engine::Ref<Engine::Text> Status;
        Engine::Ref<Engine::Button> Back;
    };
    // Set once by the recipe; shows every level's state.
    void Init(Parts parts);

    // The state of every level from its record and the saved position (`current`, the index the
    // player continues at).
    static std::vector<LevelState> States(const std::vector<Services::Data::Player::LevelRecord>& records,
                                          size_t current);
    // The level that coins would unlock: the first locked one, or none.
    static std::optional<size_t> Unlockable(const std::vector<LevelState>& states);
    // What a won level's cell says under its number: "★★☆  1:23", its stars and best time.
    static std::string WonDetail(const Services::Data::Player::LevelRecord& record);

    void OnClickLevel(size_t index);
    void OnClickBack();

    void OnDestroy() override;

private:
    void Refresh();
    void TryUnlock(size_t index);
    // Pays and unlocks in one save, on the bank as the store holds it now; false when it falls short.
    bool Buy(size_t index, int& coins) const;
    void Load(const std::string& sceneName);

    Parts _parts;
    std::vector<std::string> _scenes;
    std::vector<LevelState> _states;
    std::optional<size_t> _askedToUnlock;  // the level whose unlock waits for the second tap
    bool _isLeaving = false;
};

}  // namespace Gameplay::UI::Screen
