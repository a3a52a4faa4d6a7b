// The unit factory: its containers and pools per race and level, each sized from the level's
// busiest moment, handing out initialised units, the fixed error for a race or level without an
// archetype, refused duplicate entries, and the way back to the pool of the unit's current
// configuration.
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Units/Unit.h"
#include "UnitTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Factories::UnitFactory;
using Gameplay::Units::Unit;
using Type = Gameplay::Units::Unit::UnitType;

// The factory takes no world argument, yet its objects turn up in the active scene of _world, so
// the fixture's world has to exist before a test builds a factory.
class UnitFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { _world.GetLogger().SetEcho(false); }

    // A root waiting to be destroyed can still be listed, so it is treated as gone. Gives nullptr
    // when no live root has the name.
    Engine::GameObject* FindRoot(const std::string& name) {
        for (const auto& root : _world.Scenes().ActiveScene()->Roots())
            if (root->Name() == name && !root->IsDestroyPending()) return root.get();
        return nullptr;
    }

    // FAIL returns from this helper and not from the test, so the requests after a failed one
    // still run. An exception of another type is not caught here and fails the test by itself.
    static void ExpectNotFound(const std::function<void()>& request) {
        try {
            request();
            FAIL() << "no error raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "A unit with this type is not found.");
        }
    }

    Engine::World _world;
};

TEST_F(UnitFactoryTest, BuildsOneContainerPerRaceAndLevelWithItsInactiveUnits) {
    auto settings = Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 3);
    // Race entry 1 is BLUE and archetype entry 4 is TOP. A configured size of 0 must still give a
    // pool of one unit.
    settings.CharacterStuff.RaceCollection[1].UnitArchetypeCollection[4].PoolSize = 0;
    UnitFactory factory(settings);

    Engine::GameObject* root = FindRoot("[Factory]");
    ASSERT_NE(root, nullptr);
    // Two races with five levels each give ten containers, grouped by race: index 9 is 1 * 5 + 4,
    // BLUE TOP.
    ASSERT_EQ(root->Children().size(), 10u);
    EXPECT_EQ(root->Children()[0]->Name(), "[Warrior RED - BASE]");
    EXPECT_EQ(root->Children()[9]->Name(), "[Warrior BLUE - TOP]");
    for (size_t i = 0; i < root->Children().size(); ++i) {
        const auto& container = root->Children()[i];
        // Index 9 is the pool configured with 0 above, which holds one copy; the others hold the 3
        // they were given.
        const size_t expected = i == 9 ? 1u : 3u;
        ASSERT_EQ(container->Children().size(), expected) << container->Name();
        for (const auto& copy : container->Children()) {
            EXPECT_FALSE(copy->ActiveSelf());
            EXPECT_NE(copy->GetComponent<Unit>(), nullptr);
        }
    }
}

TEST_F(UnitFactoryTest, GetUnitHandsOutAnActiveUnitInitialisedWithTheConfiguration) {
    UnitFactory factory(Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 2));
    const Unit::Config config{RaceType::BLUE, Type::STATIC, WarriorLevel::STRONG, Testing::BLUE_COLORS};
    Unit& unit = factory.GetUnit(config);

    EXPECT_TRUE(unit.GetGameObject().ActiveSelf());
    EXPECT_EQ(unit.UnitConfig().RaceType, RaceType::BLUE);
    EXPECT_EQ(unit.UnitConfig().Level, WarriorLevel::STRONG);
    EXPECT_FLOAT_EQ(unit.MyTransform().LocalScale().x, 4.5f);
    // Use is counted per race and level: BLUE STRONG has one unit out while RED STRONG, of the
    // same level, stays at 0.
    EXPECT_EQ(factory.GetPool(RaceType::BLUE, WarriorLevel::STRONG).UsedCount(), 1);
    EXPECT_EQ(factory.GetPool(RaceType::RED, WarriorLevel::STRONG).UsedCount(), 0);
}

TEST_F(UnitFactoryTest, AnEmptyPoolGrowsByItsBatch) {
    UnitFactory factory(Testing::MakeFactorySettings({RaceType::RED}, 2));
    // The batch is the configured 2. Two requests empty the pool, the third adds two more, and
    // Size is 4 because it counts units handed out as well as those waiting.
    for (int i = 0; i < 3; ++i) factory.GetUnitFromPool(RaceType::RED, WarriorLevel::BASE);
    EXPECT_EQ(factory.GetPool(RaceType::RED, WarriorLevel::BASE).Size(), 4);
}

using Peak = UnitFactory::UnitPoolPeak;

// Peaks are the recorded busiest moments passed to the factory; an empty list leaves the
// configured sizes as they are.
struct SizingCase {
    const char* name;
    std::vector<Peak> peaks;
    int expectedRedTop;  // copies of the RED TOP and BLUE TOP pools, each configured with 4
    int expectedBlueTop;
};

class UnitFactorySizingTest : public UnitFactoryTest, public ::testing::WithParamInterface<SizingCase> {};

// The level's busiest moment for RED TOP, a quarter more (rounded up) where that beats the
// configured size; another race's or level's figure changes nothing; and units up to that
// moment are taken without the pool growing.
TEST_P(UnitFactorySizingTest, PoolHoldsTheLevelsBusiestMomentAndAQuarterMore) {
    // Capture starts before the factory exists, so a growth message from the building or from the
    // requests below would be found.
    _world.GetLogger().StartCapture();
    UnitFactory factory(Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 4), GetParam().peaks);
    auto& redTop = factory.GetPool(RaceType::RED, WarriorLevel::TOP);
    EXPECT_EQ(redTop.Size(), GetParam().expectedRedTop);
    // Another level of the same race, which has no peak in any of the cases, so it keeps its
    // configured 4.
    EXPECT_EQ(factory.GetPool(RaceType::RED, WarriorLevel::ADVANCED).Size(), 4);
    EXPECT_EQ(factory.GetPool(RaceType::BLUE, WarriorLevel::TOP).Size(), GetParam().expectedBlueTop);

    // Takes exactly as many units as the pool should hold and returns none, so all are out at
    // once. One more request would make the pool grow.
    for (int i = 0; i < GetParam().expectedRedTop; ++i)
        factory.GetUnit({RaceType::RED, Type::MOVED, WarriorLevel::TOP, Testing::RED_COLORS});
    EXPECT_EQ(redTop.Growths(), 0);
    EXPECT_FALSE(_world.GetLogger().HasLine("pool empty => create new instance!!!"));
}

// A peak of 9 gives 11.25, rounded up to 12, and 8 gives exactly 10, so rounding must not add one
// there. A peak of 3 gives 3.75, rounded up to 4, which does not beat the configured 4. The BLUE
// peak of 10 gives 12.5, so 13, and leaves RED TOP at 4.
INSTANTIATE_TEST_SUITE_P(Peaks, UnitFactorySizingTest,
                         ::testing::Values(SizingCase{"NoRecord", {}, 4, 4},
                                           SizingCase{
                                               "BelowTheConfiguredSize", {{RaceType::RED, WarriorLevel::TOP, 3}}, 4, 4},
                                           SizingCase{"AboveIt", {{RaceType::RED, WarriorLevel::TOP, 9}}, 12, 4},
                                           SizingCase{"ExactQuarter", {{RaceType::RED, WarriorLevel::TOP, 8}}, 10, 4},
                                           SizingCase{"OtherRace", {{RaceType::BLUE, WarriorLevel::TOP, 10}}, 4, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitFactoryTest, ARaceOrLevelWithoutArchetypeIsNotFound) {
    // With two races and two levels configured, the requests below can miss in two ways: NEUTRAL
    // and NONE have no race entry, while TOP and STRONG are missing from a race that is listed.
    UnitFactory factory(
        Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 1, {WarriorLevel::BASE, WarriorLevel::SIMPLE}));
    const Unit::Config neutral{RaceType::NEUTRAL, Type::STATIC, WarriorLevel::BASE, {}};
    const Unit::Config none{RaceType::NONE, Type::MOVED, WarriorLevel::SIMPLE, {}};
    const Unit::Config redTop{RaceType::RED, Type::STATIC, WarriorLevel::TOP, {}};

    ExpectNotFound([&] { factory.GetUnit(neutral); });
    ExpectNotFound([&] { factory.GetUnit(none); });
    ExpectNotFound([&] { factory.GetUnit(redTop); });
    ExpectNotFound([&] { factory.GetUnitFromPool(RaceType::BLUE, WarriorLevel::STRONG); });
    // Asking for the pool itself raises the same error as asking for a unit.
    ExpectNotFound([&] { factory.GetPool(RaceType::NEUTRAL, WarriorLevel::BASE); });

    Unit& unit = factory.GetUnit({RaceType::RED, Type::STATIC, WarriorLevel::BASE, Testing::RED_COLORS});
    // The unit came from RED BASE but now claims RED TOP, which has no pool. The return looks at
    // the current configuration, so it must fail, and it must do so before the unit is
    // deactivated.
    unit.SetUnitConfig(redTop);
    ExpectNotFound([&] { factory.ReturnToStorage(unit); });
    EXPECT_TRUE(unit.GetGameObject().ActiveSelf());
}

TEST_F(UnitFactoryTest, ReturnGoesToThePoolOfTheCurrentConfiguration) {
    UnitFactory factory(Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 2));
    Unit& unit = factory.GetUnit({RaceType::RED, Type::MOVED, WarriorLevel::SIMPLE, Testing::RED_COLORS});
    auto& simple = factory.GetPool(RaceType::RED, WarriorLevel::SIMPLE);
    ASSERT_EQ(simple.UsedCount(), 1);

    // A return does three things, checked in turn: it lowers the pool's use count, deactivates the
    // unit and leaves it under the container of its race and level.
    factory.ReturnToStorage(unit);
    EXPECT_EQ(simple.UsedCount(), 0);
    EXPECT_FALSE(unit.GetGameObject().ActiveSelf());
    EXPECT_EQ(unit.GetGameObject().Parent()->Name(), "[Warrior RED - SIMPLE]");
}

TEST_F(UnitFactoryTest, ATemplateWithoutUnitIsLoggedAndNamedWhenAskedFor) {
    // The error is logged while the factory is being built, so capture has to start before the
    // constructor runs.
    _world.GetLogger().StartCapture();
    auto settings = Testing::MakeFactorySettings({RaceType::RED}, 1, {WarriorLevel::BASE});
    // The template's builder adds no components, so its object carries no Unit. Building the
    // factory must survive this; the exception comes when a unit is requested.
    settings.CharacterStuff.RaceCollection[0].UnitArchetypeCollection[0].UnitPrefab = {"Empty",
                                                                                       [](Engine::GameObject&) {}};
    UnitFactory factory(settings);

    const auto& lines = _world.GetLogger().Captured();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, Engine::LogLevel::Error);
    try {
        factory.GetUnitFromPool(RaceType::RED, WarriorLevel::BASE);
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& error) {
        // The archetype exists here, so the message names the race and level of the faulty
        // template and differs from the one ExpectNotFound checks.
        EXPECT_STREQ(error.what(), "The unit template of RED BASE builds no unit.");
    }
}

// Each case takes valid settings, changes one entry so that it repeats another, and gives the
// exact message the constructor must raise.
struct DuplicateCase {
    const char* name;
    std::function<void(Services::Data::GameSettings::FactorySettings&)> duplicate;
    const char* message;
};

class UnitFactoryDuplicateTest : public UnitFactoryTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(UnitFactoryDuplicateTest, IsRefusedBeforeAnythingIsBuilt) {
    auto settings = Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 1);
    GetParam().duplicate(settings);
    try {
        UnitFactory factory(settings);
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    // The missing root shows that the entries are checked before the factory creates its objects,
    // so a refused configuration leaves nothing in the scene.
    EXPECT_EQ(FindRoot("[Factory]"), nullptr);
}

// The Race case turns the second race entry, BLUE, into another RED. The Level case repeats a
// level inside BLUE alone, so its message must name that race; RED listing the same level is no
// duplicate.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnitFactoryDuplicateTest,
    ::testing::Values(
        DuplicateCase{"Race", [](auto& settings) { settings.CharacterStuff.RaceCollection[1].Type = RaceType::RED; },
                      "The unit archetypes list the race RED twice."},
        DuplicateCase{"Level",
                      [](auto& settings) {
                          settings.CharacterStuff.RaceCollection[1].UnitArchetypeCollection[2].Level =
                              WarriorLevel::SIMPLE;
                      },
                      "The unit archetypes of BLUE list the level SIMPLE twice."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
