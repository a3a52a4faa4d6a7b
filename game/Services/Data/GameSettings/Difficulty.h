#pragma once
// How hard the opponent plays, chosen by the player: EASY is the plain bot that accumulates,
// upgrades and attacks its neighbours in turn; NORMAL and HARD are the tactical bot, tuned by
// their own records in the configuration. The names are the ones the store and the command line use.
#include "Core/EnumNames.h"

#include <cstdint>

namespace Services::Data::GameSettings {

enum class Difficulty : int32_t { EASY = 0, NORMAL = 1, HARD = 2 };

}  // namespace Services::Data::GameSettings

template <>
struct Core::EnumNames<Services::Data::GameSettings::Difficulty> {
    using enum Services::Data::GameSettings::Difficulty;
    static constexpr std::array<std::pair<Services::Data::GameSettings::Difficulty, std::string_view>, 3> Members{{
        {EASY, "easy"},
        {NORMAL, "normal"},
        {HARD, "hard"},
    }};
};
