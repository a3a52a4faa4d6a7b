#pragma once
// The difficulty the player chose, in the preference store under "Difficulty" by its name
// ("easy", "normal", "hard"). NORMAL until the player chooses (the strong player wins every level
// of the campaign at it); a stored name the game does not know reads as NORMAL too, and is
// replaced at the next choice.
#include "Services/Data/GameSettings/Difficulty.h"

#include <string>

namespace Services::Data::Player {

class PlayerDifficulty {
public:
    static constexpr GameSettings::Difficulty DEFAULT = GameSettings::Difficulty::NORMAL;

    static GameSettings::Difficulty Stored();
    // Whether the player has chosen one yet.
    static bool IsChosen();
    static void Set(GameSettings::Difficulty difficulty);
    // The one after `difficulty`, back to EASY after HARD: the settings row steps through them.
    static GameSettings::Difficulty Next(GameSettings::Difficulty difficulty);
    // How the screens name it: "EASY", "NORMAL", "HARD".
    static std::string Caption(GameSettings::Difficulty difficulty);
};

}  // namespace Services::Data::Player
