// Moving a race colour onto the colour-blind palette's hue, keeping its shading.
#include "Services/Data/Player/RacePalette.h"

#include "Services/Data/Player/PlayerOptions.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Services::Data::Player {

namespace {
using Core::RaceType;

// Rec. 709 luma weights: how bright a colour looks.
float Luma(const Engine::Color& color) { return glm::dot(glm::vec3(color), glm::vec3(0.2126f, 0.7152f, 0.0722f)); }

// The game's own blue and red, whose brightness the palette's colours stand in for.
const Engine::Color GAME_BLUE{0.27f, 0.56f, 0.94f, 1.0f};
const Engine::Color GAME_RED{0.86f, 0.33f, 0.28f, 1.0f};
}  // namespace

const Engine::Color RacePalette::COLOR_BLIND_BLUE{0.0f, 0.45f, 0.70f, 1.0f};
const Engine::Color RacePalette::COLOR_BLIND_RED{0.90f, 0.62f, 0.0f, 1.0f};

Engine::Color RacePalette::Shown(RaceType race, const Engine::Color& color) {
    if (!PlayerOptions::IsOn(PlayerOptions::Option::COLOR_BLIND_PALETTE)) return color;
    return InColorBlindPalette(race, color);
}

// A colour as bright against the game's own race colour as it was is as bright against the
// palette's: the hex face, its darker ring and the unit's glow keep their steps of brightness.
Engine::Color RacePalette::InColorBlindPalette(RaceType race, const Engine::Color& color) {
    if (race != RaceType::BLUE && race != RaceType::RED) return color;
    const Engine::Color& own = race == RaceType::BLUE ? GAME_BLUE : GAME_RED;
    const Engine::Color& palette = race == RaceType::BLUE ? COLOR_BLIND_BLUE : COLOR_BLIND_RED;
    const float brightness = Luma(color) / Luma(own);
    return Engine::Color(glm::min(glm::vec3(palette) * brightness, glm::vec3(1.0f)), color.a);
}

GameSettings::GameProcessConfig RacePalette::Shown(GameSettings::GameProcessConfig config) {
    if (!PlayerOptions::IsOn(PlayerOptions::Option::COLOR_BLIND_PALETTE)) return config;
    for (GameSettings::RaceSettings& race : config.MapSettings.NodeSettings.RaceSettings)
        for (Engine::Color* color :
             {&race.UnitAlbedoColor, &race.UnitEmissionColor, &race.HexAlbedoColor, &race.HexEmissionColor})
            *color = InColorBlindPalette(race.Race, *color);
    for (auto& overlay : config.MapSettings.NodeUISettings) {
        std::vector<Engine::GradientKey> keys = overlay.RaceColorUI.Keys();
        for (Engine::GradientKey& key : keys) key.color = InColorBlindPalette(overlay.Type, key.color);
        overlay.RaceColorUI = Engine::Gradient(std::move(keys));
    }
    return config;
}

}  // namespace Services::Data::Player
