#pragma once
// The races' colours as the player chose to see them. The game's own colours tell the player's
// blue from the bot's red by hue; with the colour-blind palette on (PlayerOptions), blue and red
// become the blue and the orange of the Okabe-Ito palette, a pair that stays apart for every kind
// of colour blindness, and the orange is also the lighter of the two, so the races differ in
// brightness even where hue is lost. Each colour keeps its own shading (a hex's face and ring, a
// unit's albedo and glow, a counter's two ends): only the hue moves, its brightness is scaled by
// the palette colour's. Neutral grey and every other race keep their colours; so does every
// colour when the palette is off.
#include "Core/RaceType.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "engine/core/Color.h"

namespace Services::Data::Player {

class RacePalette {
public:
    static const Engine::Color COLOR_BLIND_BLUE;
    static const Engine::Color COLOR_BLIND_RED;

    // `color` of `race` as the palette in the store shows it.
    static Engine::Color Shown(Core::RaceType race, const Engine::Color& color);
    // `config` with every race colour of the map (hexes, units, node counters) as shown.
    static GameSettings::GameProcessConfig Shown(GameSettings::GameProcessConfig config);

private:
    static Engine::Color InColorBlindPalette(Core::RaceType race, const Engine::Color& color);
};

}  // namespace Services::Data::Player
