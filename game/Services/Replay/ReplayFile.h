#pragma once
// The replay file: a small binary file, versioned, read with every size and count bounded.
//
//   "HXREPLAY"                 8 bytes
//   header size                4 bytes, little-endian, at most 4096
//   header                     a JSON object: {"format": 1, "game": "1.0.0", "scene": "Level_12",
//                              "seed": 7, "dt": 0.016666666666666666, "frames": 7200, "bot": true,
//                              "settings": {"SoundEffectsOn": 1, "MusicOn": 1, "VibrationOn": 1}}
//   point count, points        a varint, then each point as two little-endian 32-bit floats (x, y
//                              on the logical canvas); the touches name them by index, so the few
//                              places a game touches again and again are written once
//   event count, events        a varint, then each event as a varint of frames since the event
//                              before (since frame 0 for the first), a byte of kind (high four
//                              bits: 0 began, 1 moved, 2 ended, 3 cancelled, 4 pause) and finger
//                              (low four bits), and, but for a pause, a varint point index
//
// Varints are unsigned LEB128. Nothing may follow the last event. Read refuses a file of another
// format or game version, a damaged or truncated one, an unknown header field and any count or
// value out of its bounds, with one ReplayError naming the file and what is wrong.
#include "Services/Replay/Replay.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Services::Replay {

class ReplayFile {
public:
    static constexpr uintmax_t MAX_FILE = 64u << 20;
    static constexpr size_t MAX_HEADER = 4096;
    static constexpr uint64_t MAX_POINTS = 1u << 20;
    static constexpr uint64_t MAX_EVENTS = 1u << 24;
    static constexpr size_t MAX_SCENE_NAME = 64;
    static constexpr float MAX_COORDINATE = 1e5f;
    static constexpr double MIN_DT = 1e-4;
    static constexpr double MAX_DT = 1.0;
    static constexpr double MAX_SECONDS = 86400.0;

    static void Write(std::ostream& out, const Replay& replay);
    // `source` names the bytes in messages (the file's name).
    static Replay Parse(const std::string& bytes, const std::string& source);
    // Throws ReplayError naming the file when it cannot be read or is no replay this game plays.
    static Replay Load(const std::filesystem::path& file);
};

}  // namespace Services::Replay
