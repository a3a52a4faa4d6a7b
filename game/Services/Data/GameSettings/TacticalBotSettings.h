#pragma once
// Tuning of the tactical bot, one record per difficulty: how long it waits between two moves and
// how much longer at random, how often it slips (a target drawn at random among those it could
// take, a threatened node left undefended), how many of its nodes one move gathers, whether it
// moves the units of full inner nodes to the front, how long it holds still at the start, and
// when it turns to pressing the player: from then on a move that finds nothing better strikes the
// player's weakest node next to its land with every node that may send, so no level stalls.
#include <cstdint>

namespace Services::Data::GameSettings {

struct TacticalBotSettings {
    float StartDelay = 0.0f;          // game seconds before its first move
    float MoveInterval = 2.0f;        // seconds from one move to the next decision
    float HesitationMax = 0.0f;       // each wait is longer by a uniform draw up to this
    float RandomTargetShare = 0.0f;   // fraction of attacks aimed at a target drawn at random
    float IgnoredThreatShare = 0.0f;  // fraction of needed defences left undone
    int32_t MaxSourcesPerMove = 6;    // own nodes one move gathers at most
    bool MovesInnerUnits = true;      // full nodes inside its land send their units to the front
    float PressureAfter = 300.0f;     // game seconds from the start until it presses the player
};

}  // namespace Services::Data::GameSettings
