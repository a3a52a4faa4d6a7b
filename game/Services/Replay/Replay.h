#pragma once
// A replay: what it takes to play a recorded game again, frame for frame. The game is the same
// run given the same scene, seed, time step, settings and touches, so a replay holds those and
// nothing of the game's state: the game's version (another version may play the same touches
// differently), the scene the run opened, the seed, the seconds per frame, the frames played,
// whether the bot played and how hard it played, the player's settings that change what the game does (sound effects,
// music and vibration, as the store held them when the run began) and every event the input
// received, with the frame whose input first saw it. ReplayFile reads and writes it.
#include "Services/Data/GameSettings/Difficulty.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Services::Replay {

struct ReplayEvent {
    // A touch phase of the input's queue, or a pause asked for outside the touches (a key, the
    // window losing focus).
    enum class Kind : uint8_t { BEGAN, MOVED, ENDED, CANCELED, PAUSE };

    int64_t Frame = 0;  // the frame count of the frame whose input took it (the first frame is 1)
    Kind Type = Kind::BEGAN;
    int Finger = 0;
    glm::vec2 Position{0.0f};  // on the logical canvas; none for a pause

    bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
    static constexpr int FORMAT = 1;
    // The version of the game that recorded it; a replay of another version is refused.
    static const char* GameVersion();
    // The preference keys of the settings a replay carries.
    static const std::array<const char*, 3>& SettingKeys();

    std::string Game = GameVersion();
    std::string Scene;
    uint32_t Seed = 1;
    double Dt = 1.0 / 60.0;
    int64_t Frames = 0;
    bool Bot = true;
    // Files recorded before the game kept it played the easy bot, so that is what they replay with.
    Data::GameSettings::Difficulty Difficulty = Data::GameSettings::Difficulty::EASY;
    std::map<std::string, int> Settings;  // preference key to value
    std::vector<ReplayEvent> Events;      // by frame, in the order they were received

    bool operator==(const Replay&) const = default;
};

}  // namespace Services::Replay
