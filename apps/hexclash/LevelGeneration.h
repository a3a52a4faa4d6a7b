#pragma once
// `hexclash levels --generate`: grows the board of a seed inside a difficulty band, graded by the
// autoplayer (Simulation::DailyBoardMaker), writes its layout to --out and prints on standard
// output the level list's entry that plays it (SceneName Daily_SEED, Layout the --out file's
// name without .json), to add to a scenes.json beside the layout's levels/ folder. Each board
// tried is said on standard error with its results.
//
//   hexclash levels --generate --seed S [--band easy|medium|hard] --out FILE.json
//                   [--difficulty easy|normal|hard] [-j N] [--assets DIR]
//
// The same seed and band write the same file. Exit status: 0 with a board kept, NO_BOARD when
// every board grown from the seed fell outside the band, 2 for a wrong command line (an --out
// whose name is no level name) or a broken --assets folder, 1 when the file cannot be written.
#include "Services/Data/GameSettings/Difficulty.h"

#include <cstdint>
#include <optional>
#include <string>

struct LevelGeneration {
    static constexpr int NO_BOARD = 4;
    static constexpr const char* DEFAULT_BAND = "medium";

    uint32_t Seed = 0;
    std::string Band = DEFAULT_BAND;
    std::string Out;
    std::optional<std::string> Assets;
    int Jobs = 1;
    Services::Data::GameSettings::Difficulty Difficulty = Services::Data::GameSettings::Difficulty::EASY;

    int Run() const;
};
