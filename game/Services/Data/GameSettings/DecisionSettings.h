#pragma once
// How a level that neither side can finish is decided anyway: the opponent concedes once it has
// been plainly beaten for a while, and at the time limit, shown on the in-game screen from the
// start, the side with more units on its nodes wins.
namespace Services::Data::GameSettings {

struct DecisionSettings {
    float TimeLimit = 480.0f;    // game seconds of play before the side with more units wins
    float ConcedeShare = 0.25f;  // the opponent concedes holding under this share of the nodes and of
                                 // the units that the player and it hold together ...
    float ConcedeAfter = 15.0f;  // ... for this many game seconds in a row
};

}  // namespace Services::Data::GameSettings
