#pragma once
// Tuning of the tactical bot, one record per difficulty: how it plays, as a player of a profile
// plays (the pace of its moves, its slips, how many of its nodes one move gathers, whether it
// moves inner units to the front), and what is the bot's own: how long it holds still at the
// start, and when it turns to pressing the player: from then on a move that finds nothing better
// strikes the player's weakest node next to its land with every node that may send.
#include "Services/Data/Profiles/PlayerProfile.h"

namespace Services::Data::GameSettings {

struct TacticalBotSettings {
    Profiles::PlayerProfile Play{.GestureInterval = 2.0f};
    float StartDelay = 0.0f;       // game seconds before its first move
    float PressureAfter = 300.0f;  // game seconds from the start until it presses the player
};

}  // namespace Services::Data::GameSettings
