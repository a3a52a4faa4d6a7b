// The races told apart by more than hue, as the software renderer draws the first level: every
// hex the player owns carries round dots at its corners and every hex of the bot spikes, an
// unowned hex neither; with the colour-blind palette on, the player's hexes turn to the palette's
// blue and the bot's to its orange (the lighter of the two), and with it off they keep the game's
// own blue and red.
#include "ClassicAssets.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Units/UnitDrawing.h"
#include "Scenes/GameScenes.h"
#include "Services/Data/Player/RacePalette.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <filesystem>
#include <optional>

namespace {

using Core::RaceType;

class RaceLookDrawTest : public ::testing::Test {
protected:
    // Level 1 drawn a second into play, with the palette `colourBlind`; the picture written to
    // $HEXCLASH_PICTURES when set, for the README.
    void Draw(bool colourBlind) {
        world.GetLogger().SetEcho(false);
        Engine::Prefs::SetInt(ConstPrm::PrefsKey::COLOR_BLIND_PALETTE, colourBlind ? 1 : 0);
        screenshot.Renderer().SetOverlayPainter(&painter);
        Scenes::GameScenes::Register(world.Scenes(), Testing::ClassicContent());
        Gameplay::Units::UnitDrawing::Require();
        world.Scenes().LoadScene("Level_01");
        for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);
        screenshot.Capture(world);
        screenshot.Renderer().SetOverlayPainter(nullptr);
    }
    Gameplay::Map::MapNode& NodeOf(RaceType owner) {
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>())
                for (auto* node : map->Nodes())
                    if (node->MyOwner() == owner) return *node;
        throw std::runtime_error("no such node");
    }
    // The colour drawn at a point of a node's hex, `offset` world units from its centre.
    Engine::Color At(RaceType owner, glm::vec3 offset) {
        const glm::vec3 point = NodeOf(owner).MyPosition() + offset + glm::vec3(0.0f, 0.06f, 0.0f);
        return screenshot.PixelAt(glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(point)));
    }
    // The face east of the centre, clear of the warrior and the label; a corner mark on the ring.
    Engine::Color Face(RaceType owner) { return At(owner, {4.5f, 0.0f, 0.0f}); }
    Engine::Color Corner(RaceType owner) { return At(owner, {7.7f, 0.0f, 0.0f}); }
    static float Brightness(Engine::Color c) { return glm::dot(glm::vec3(c), glm::vec3(0.2126f, 0.7152f, 0.0722f)); }
    static bool IsPale(Engine::Color c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.7f; }

    Engine::World world;
    Engine::HeadlessScreenshot screenshot{540, 960};
    Engine::SdlUiPainter painter;
};

TEST_F(RaceLookDrawTest, OwnedHexesCarryTheirRacesMarkAndUnownedOnesNone) {
    Draw(false);
    EXPECT_TRUE(IsPale(Corner(RaceType::BLUE))) << "the player's dot";
    EXPECT_TRUE(IsPale(Corner(RaceType::RED))) << "the bot's spike";
    EXPECT_FALSE(IsPale(Corner(RaceType::NONE))) << "an unowned hex is bare";
    EXPECT_FALSE(IsPale(Face(RaceType::RED))) << "the mark is on the ring, not the face";
}

TEST_F(RaceLookDrawTest, TheColourBlindPaletteTurnsBlueAndRedToBlueAndOrange) {
    Draw(true);
    if (const char* folder = std::getenv("HEXCLASH_PICTURES"))
        screenshot.WritePng(std::filesystem::path(folder) / "colour-blind.png");
    const Engine::Color blue = Face(RaceType::BLUE), red = Face(RaceType::RED);
    EXPECT_GT(blue.b, blue.r + 0.3f) << "still blue";
    EXPECT_GT(red.r, red.b + 0.4f);
    EXPECT_GT(red.g, 0.45f) << "orange, not red: " << red.r << ", " << red.g << ", " << red.b;
    EXPECT_GT(Brightness(red), Brightness(blue) + 0.15f) << "the bot's hexes are the lighter";
}

TEST_F(RaceLookDrawTest, WithoutThePaletteTheGamesOwnRedStaysRed) {
    Draw(false);
    const Engine::Color red = Face(RaceType::RED);
    EXPECT_LT(red.g, 0.4f) << red.r << ", " << red.g << ", " << red.b;
}

}  // namespace
