// The persistent GameSettings: the first one serves the whole run, copies in later scenes remove
// themselves; and the enum member names used by configuration files.
#include "Core/UnitEnumNames.h"
#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"
#include "Services/Data/GameSettings/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Services::Data::GameSettings::GameSettings;

// Length of one hand-driven step in seconds, at 60 frames a second.
constexpr float FRAME = 1.0f / 60.0f;

TEST(ConfigGameSettingsTest, SecondInstanceInALaterSceneRemovesItself) {
    Engine::World world;
    world.GetLogger().SetEcho(false);
    // Both handles live outside the scene callbacks so that the callbacks can fill them and the
    // test can read them after the scenes have changed. A handle tests false once its object is
    // gone, which is how the removal of the copy is seen.
    Engine::Ref<GameSettings> first;
    Engine::Ref<Engine::GameObject> secondObject;
    world.Scenes().Register("Boot", [&](Engine::Scene&) {
        first = Engine::GameObject::Create("GameSettings").AddComponent<GameSettings>();
        // The lambda is called on the spot to build the record. Its flag is false in a fresh
        // record, so finding it true later shows that the surviving instance still holds the
        // configuration set here.
        first->SetGameProcessConfig([] {
            Services::Data::GameSettings::GameProcessConfig c;
            c.IsShowDebugUI = true;
            return c;
        }());
    });
    world.Scenes().Register("Level", [&](Engine::Scene&) {
        Engine::GameObject& object = Engine::GameObject::Create("GameSettings copy");
        object.AddComponent<GameSettings>();
        secondObject = object;
    });

    world.Scenes().LoadScene("Boot");
    world.Step(FRAME);
    ASSERT_TRUE(first);
    EXPECT_EQ(GameSettings::Instance(), first.Get());

    world.Scenes().LoadScene("Level");
    world.Step(FRAME);
    // The copy's removal is checked only after a second step, so it need not happen in the step
    // that follows the load.
    world.Step(FRAME);
    EXPECT_FALSE(secondObject);
    ASSERT_TRUE(first) << "the first instance survives the scene load";
    EXPECT_EQ(GameSettings::Instance(), first.Get());
    EXPECT_TRUE(GameSettings::Instance()->GameProcessConfig().IsShowDebugUI);
}

TEST(ConfigGameSettingsTest, NoInstanceOutlivesItsWorld) {
    {
        Engine::World world;
        Engine::GameObject::Create("GameSettings").AddComponent<GameSettings>();
        // Creating the component is enough to publish the instance; no step is run first. The
        // inner block then ends the world, and the check after it expects null rather than a
        // pointer left over from that world.
        EXPECT_NE(GameSettings::Instance(), nullptr);
    }
    EXPECT_EQ(GameSettings::Instance(), nullptr);
}

TEST(ConfigGameSettingsTest, EnumsRoundTripThroughTheirMemberNames) {
    EXPECT_EQ(nlohmann::json(WarriorLevel::ADVANCED), "ADVANCED");
    EXPECT_EQ(nlohmann::json(RaceType::RED), "RED");
    for (RaceType race : {RaceType::NONE, RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE})
        EXPECT_EQ(nlohmann::json(race).get<RaceType>(), race);
    // The numbers 0 to 4 go through the game's own conversion, so the round trip covers the five
    // levels it yields.
    for (int level = 0; level <= 4; ++level) {
        const WarriorLevel value = Gameplay::Units::Extensions::WarriorLevelExtension::ConvertIntToLevel(level);
        EXPECT_EQ(nlohmann::json(value).get<WarriorLevel>(), value);
    }
    EXPECT_THROW(nlohmann::json("LEGEND").get<WarriorLevel>(), std::invalid_argument);
    // A number is refused even if a member has that value: only names are read.
    EXPECT_THROW(nlohmann::json(2).get<RaceType>(), std::invalid_argument);
}

}  // namespace
