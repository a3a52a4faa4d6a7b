#pragma once
// The --assets option of the commands that play content: the game's own assets unless a folder is
// named. A broken folder named on the command line is bad input (AssetsOption::Error, status 2);
// the game's own assets failing is not (their ConfigError escapes as it is).
#include "Scenes/GameContent.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class AssetsOption {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static std::shared_ptr<const Scenes::GameContent> Load(const std::optional<std::string>& assets);
};
