// The board of a seed, written out with its level list entry.
#include "LevelGeneration.h"

#include "AssetsOption.h"
#include "ExitStatus.h"
#include "OutputError.h"
#include "OutputFile.h"
#include "ProfileOption.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelLayout.h"
#include "Simulation/Daily/DailyBoardMaker.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <filesystem>
#include <iostream>

using Simulation::DailyBoardMaker;

namespace {

// Grows a board from a seed and writes its layout to a file and its scene row to standard output.
// Run checks the output name and loads the assets before the search, then hands SayTried to the
// maker to report tried boards. Progress and errors go to standard error, so standard output
// carries only the JSON row.
void SayTried(const DailyBoardMaker::Tried& tried) {
    const auto median = [](const std::optional<double>& time) {
        return time ? fmt::format("{0:.1f} s", *time) : std::string("-");
    };
    fmt::print(std::cerr, "board {0}: {1} nodes; strong won {2}/{3} ({4}), steady won {5}/{6} ({7}): {8}\n",
               tried.Attempt, tried.Nodes, tried.Strong->Wins, tried.Strong->Runs, median(tried.Strong->MedianWinTime),
               tried.Steady->Wins, tried.Steady->Runs, median(tried.Steady->MedianWinTime),
               tried.Band ? DailyBoardMaker::NameOf(*tried.Band) : "not won often enough");
}

}  // namespace

int LevelGeneration::Run() const {
    // The layout is named after the file without folder or extension: "boards/north_2.json" gives
    // "north_2".
    const std::string layoutName = std::filesystem::path(Out).stem().string();
    if (std::filesystem::path(Out).extension() != ".json" || !Scenes::LevelLayout::IsValidLevelName(layoutName)) {
        std::cerr << "hexclash: --out " << Out
                  << ": a layout file is named NAME.json, NAME of letters, digits, '_' and '-'\n";
        return ExitStatus::BAD_INPUT;
    }
    const auto band = DailyBoardMaker::ParseBand(Band);
    const std::filesystem::path assets = Assets ? std::filesystem::path(*Assets) : Scenes::GameContent::DefaultAssetsDirectory();
    AssetsOption::Load(Assets);  // a broken folder is said before any board is grown
    DailyBoardMaker maker(assets, ProfileOption::Load(Assets));
    maker.SetThreads(Jobs);
    maker.SetDifficulty(Difficulty);
    OutputFile layoutFile("--out", Out, OutputFile::StandardOutput::NOT_ALLOWED);
    // The seed names the scene and --out the layout, so seed 7 gives "Daily_7" whatever the file
    // is called.
    const auto board = maker.Make(Seed, *band, "Daily_" + std::to_string(Seed), layoutName, SayTried);
    if (!board) {
        fmt::print(std::cerr, "hexclash: no {0} board grew from seed {1} in {2} tries\n", Band, Seed,
                   DailyBoardMaker::MAX_ATTEMPTS);
        // A status of its own tells a search that found nothing from bad input; the layout file is
        // left without Finish.
        return NO_BOARD;
    }
    layoutFile.Stream() << DailyBoardMaker::LayoutText(board->Layout);
    layoutFile.Finish();
    std::cout << board->SceneRow.dump(2) << '\n';
    // A write to a full disk or closed pipe may only show at the flush, so it is checked before
    // success is reported.
    OutputError::CheckFlushed(std::cout, "standard output");
    fmt::print(std::cerr, "kept board {0} as {1} ({2})\n", board->Attempt, Out, Band);
    return ExitStatus::OK;
}
