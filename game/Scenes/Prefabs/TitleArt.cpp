// The tiles, letters and blades of the title art.
#include "Scenes/Prefabs/TitleArt.h"

#include "Scenes/Prefabs/UiElements.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <string>

namespace Scenes::Prefabs {

namespace {
using Ui = UiElements;

constexpr float TILE_WIDTH = 150.0f;
constexpr float TILE_HEIGHT = TILE_WIDTH * 0.866f;  // a regular flat-top hexagon
// Columns of a flat-top honeycomb lie 0.75 of a tile width apart. At 0.76 the step is 114 pixels
// instead of 112.5, which leaves a thin gap.
constexpr float TILE_STEP = TILE_WIDTH * 0.76f;     // centre to centre, the tiles nearly touching
// AddTile shifts one tile up and the next down by this much, so neighbours differ by twice the
// value: about 28.6 pixels each way, 57 in all.
constexpr float TILE_RISE = TILE_HEIGHT * 0.22f;    // every other tile stands this much higher
constexpr float RING = 12.0f;                       // the darker ring around each tile's face
constexpr glm::vec2 SHADOW_OFFSET{0.0f, 12.0f};
constexpr int LETTER_FONT_SIZE = 92;
// Decides both which tiles are blue and where the blades cross, so it has to change together with
// TitleArt::WORD.
constexpr size_t FIRST_WORD_LETTERS = 3;  // HEX | CLASH

const Engine::Color SHADOW{0.0f, 0.0f, 0.0f, 0.45f};
const Engine::Color BLUE_RING{0.1f, 0.27f, 0.66f, 1.0f};
const Engine::Color BLUE_FACE{0.26f, 0.52f, 0.98f, 1.0f};
const Engine::Color RED_RING{0.6f, 0.13f, 0.11f, 1.0f};
const Engine::Color RED_FACE{0.95f, 0.33f, 0.26f, 1.0f};
const Engine::Color LETTER{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color LETTER_SHADOW{0.0f, 0.0f, 0.0f, 0.5f};
const Engine::Color BLADE{0.9f, 0.92f, 0.96f, 1.0f};
const Engine::Color HILT{1.0f, 0.8f, 0.2f, 1.0f};
const Engine::Color GRIP{0.35f, 0.2f, 0.1f, 1.0f};

Engine::Image& AddHex(Engine::GameObject& parent, const char* name, glm::vec2 centre, glm::vec2 size,
                      Engine::Color colour) {
    return Ui::AddImage(parent, name, Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, centre, size), colour,
                        Engine::ImageShape::Hexagon);
}

void AddTile(Engine::GameObject& art, size_t index) {
    // Centres the row on the art: with eight letters the first tile sits at -114 * 7 / 2 = -399
    // and the last at 399. Vertical offsets grow downwards, so the even tiles, which take the
    // negative rise, are the high ones.
    const float first = -TILE_STEP * (static_cast<float>(std::strlen(TitleArt::WORD)) - 1.0f) * 0.5f;
    const glm::vec2 centre{first + TILE_STEP * static_cast<float>(index), index % 2 == 0 ? -TILE_RISE : TILE_RISE};
    const bool isFirstWord = index < FIRST_WORD_LETTERS;
    const std::string letter(1, TitleArt::WORD[index]);
    // The name comes from the letter, so both H tiles are called TileH and a lookup by name can't
    // tell them apart.
    Engine::GameObject& tile = Ui::AddElement(
        art, ("Tile" + letter).c_str(), Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, centre, {TILE_WIDTH, TILE_HEIGHT}));
    const glm::vec2 size{TILE_WIDTH, TILE_HEIGHT};
    // The height loses only 0.866 of what the width loses, which keeps the face a regular hexagon:
    // 150 x 129.9 shrinks to 126 x 109.1.
    const glm::vec2 face = size - glm::vec2(2.0f * RING, 2.0f * RING * 0.866f);
    // Added from back to front: the ring has the shadow's size and shows around the smaller face,
    // while the shadow shows only where its offset pushes it out below.
    AddHex(tile, "Shadow", SHADOW_OFFSET, size, SHADOW);
    AddHex(tile, "Ring", glm::vec2(0.0f), size, isFirstWord ? BLUE_RING : RED_RING);
    AddHex(tile, "Face", glm::vec2(0.0f), face, isFirstWord ? BLUE_FACE : RED_FACE);
    auto& text = Ui::AddText(tile, "Letter", Ui::StretchLayout(), letter.c_str(), LETTER_FONT_SIZE, LETTER);
    text.SetShadow(LETTER_SHADOW, {4.0f, 4.0f});
}

// A blade turned by `degrees` (clockwise), long enough that its hilt (the gold cross-guard and
// the dark grip) shows below the tiles and its point above them.
void AddBlade(Engine::GameObject& art, const char* name, float degrees) {
    constexpr glm::vec2 BLADE_SIZE{18.0f, 340.0f};
    constexpr glm::vec2 GUARD_SIZE{70.0f, 16.0f};
    constexpr glm::vec2 GRIP_SIZE{18.0f, 44.0f};
    Engine::GameObject& blade =
        Ui::AddElement(art, name, Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, BLADE_SIZE));
    // Steel and grip share the blade's length without overlapping: the steel hangs from the top
    // for 340 - 44 = 296 pixels, and the grip fills the last 44 at the bottom.
    Ui::AddImage(blade, "Steel",
                 Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, BLADE_SIZE - glm::vec2(0.0f, GRIP_SIZE.y)),
                 BLADE, Engine::ImageShape::Rounded)
        .SetCornerRadius(8.0f);
    Ui::AddImage(blade, "Grip", Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, GRIP_SIZE), GRIP,
                 Engine::ImageShape::Rounded)
        .SetCornerRadius(6.0f);
    // Pivoted on its own centre and raised by the grip's height, the guard straddles the joint
    // between steel and grip and hides it.
    Ui::AddImage(blade, "Guard", Ui::PointLayout({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -GRIP_SIZE.y}, GUARD_SIZE), HILT,
                 Engine::ImageShape::Rounded)
        .SetCornerRadius(7.0f);
    // Turning the parent carries all three parts round as one. At 30 degrees the half length of
    // 170 still reaches about 147 pixels above and below the centre, while the tiles reach about
    // 94.
    blade.GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}
}  // namespace

Engine::GameObject& TitleArt::Build(Engine::GameObject& parent, float centreFromTop) {
    Engine::GameObject& art = Ui::AddElement(parent, NAME, Ui::FromTopCentre(centreFromTop, SIZE));
    // Moves the blades from the art's centre to the seam between the words: -114 * (8 / 2 - 3) =
    // -114, halfway between the third tile at -171 and the fourth at -57.
    Engine::GameObject& blades =
        Ui::AddElement(art, "Blades",
                       Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f},
                                       {-TILE_STEP * (static_cast<float>(std::strlen(WORD)) * 0.5f -
                                                      static_cast<float>(FIRST_WORD_LETTERS)),
                                        0.0f},
                                       SIZE));
    AddBlade(blades, "BladeLeft", -30.0f);
    AddBlade(blades, "BladeRight", 30.0f);
    // The tiles follow the blades so that they cover the crossing and leave only points and hilts
    // in view.
    for (size_t i = 0; i < std::strlen(WORD); ++i) AddTile(art, i);
    return art;
}

}  // namespace Scenes::Prefabs
