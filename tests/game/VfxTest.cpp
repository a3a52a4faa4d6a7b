// The pooled visual effects: the effect factory's containers and pools, its fixed not-found error,
// and the effects controller playing the right effect at the event's place, handing it back to its
// pool after its life time, the win effect in front of the win camera, and Clear.
#include "Gameplay/FX/VfxItem/GameWorldVFX.h"
#include "Gameplay/FX/VfxItem/WinVFX.h"
#include "Gameplay/FX/VisualFXController.h"
#include "Gameplay/Factories/VfxFactory.h"
#include "Scenes/Prefabs/EffectPrefab.h"
#include "Services/Data/ConfigEnumNames.h"
#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Core::VfxType;
using Gameplay::Factories::VfxFactory;
using Gameplay::FX::VisualFXController;
using Gameplay::FX::VfxItem::GameWorldVFX;
using Services::Data::GameSettings::VFXSettings;
using Services::Events::EventBus;
using namespace Services::Events;

constexpr float FRAME = 1.0f / 60.0f;
// The order counts: the container test expects the factory's child at index i to belong to entry
// i.
const std::vector<VfxType> POOLED_TYPES{
    VfxType::START_UPGRADE_BLUE,    VfxType::START_UPGRADE_RED, VfxType::COMPLETED_UPGRADE_BLUE,
    VfxType::COMPLETED_UPGRADE_RED, VfxType::DEFENCE,           VfxType::SWORD_STRIKE};

// Entries start with an empty template, and AssignTemplates fills them in afterwards, so it has to
// run once the list is complete. Repeated kinds are kept, which the test for a kind listed twice
// needs.
VFXSettings MakeSettings(const std::vector<VfxType>& types, int poolSize) {
    VFXSettings settings;
    for (VfxType type : types) settings.VfxCollection.push_back({{}, type, poolSize});
    Scenes::Prefabs::EffectPrefab::AssignTemplates(settings);
    return settings;
}

class VfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        // Capture has to start before a factory is built, because one test looks for a message
        // logged during that step.
        _world.GetLogger().StartCapture();
    }

    // An object already marked for destruction counts as gone, even while it is still among the
    // scene's roots. Yields null when no root has the name.
    Engine::GameObject* FindRoot(const std::string& name) {
        for (const auto& root : _world.Scenes().ActiveScene()->Roots())
            if (root->Name() == name && !root->IsDestroyPending()) return root.get();
        return nullptr;
    }
    Engine::GameObject& Container(VfxType type) {
        // Needs a factory that has been built with this kind, since the root and the container are
        // used without a null check.
        return *FindRoot("[Factory - VFX]")->FindChild("[" + std::string(Core::NameOf(type)) + "]");
    }
    // The copies of a pool that are out playing.
    std::vector<GameWorldVFX*> Playing(VfxType type) {
        // Being active is what marks a copy as out, whether or not its particles run. This also
        // relies on copies staying under their container while they play.
        std::vector<GameWorldVFX*> playing;
        for (const auto& copy : Container(type).Children())
            if (copy->ActiveSelf()) playing.push_back(copy->GetComponent<GameWorldVFX>());
        return playing;
    }
    // Matches a whole captured line exactly, so a changed word or punctuation mark in the message
    // makes the test fail.
    bool Logged(const std::string& text) {
        for (const auto& line : _world.GetLogger().Captured())
            if (line.text == text) return true;
        return false;
    }
    // FAIL returns from this helper when the request raises nothing. An exception of another type
    // is not caught here and fails the test by itself.
    static void ExpectNotFound(VfxType type, const std::function<void()>& request) {
        try {
            request();
            FAIL() << "no error raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "A VFX with this type " + std::string(Core::NameOf(type)) + " is not found.");
        }
    }

    // The factory comes first because the controller is given a reference to it. Tests change the
    // settings before this call, as pools and templates are set up from them here.
    void Start(VFXSettings settings) {
        _factory = std::make_unique<VfxFactory>(settings);
        _controller = std::make_unique<VisualFXController>(_winCamera.GetTransform(), *_factory, settings,
                                                           Services::Data::GameSettings::RaceTable{});
    }

    // Members are destroyed in reverse order: the controller before the factory it was given, and
    // the world after both. The camera reference is bound to an object of the world, so the world
    // must also be declared first.
    Engine::World _world;
    Engine::GameObject& _winCamera = _world.CreateObject("Gameplay Camera");
    std::unique_ptr<VfxFactory> _factory;
    std::unique_ptr<VisualFXController> _controller;
};

// --- The factory ---

TEST_F(VfxTest, FactoryBuildsOneNamedContainerPerKindWithInactiveCopiesOfThatKind) {
    // Builds the factory alone, without a controller, so no event listeners take part in the
    // factory tests.
    VfxFactory factory(MakeSettings(POOLED_TYPES, 3));

    Engine::GameObject* root = FindRoot("[Factory - VFX]");
    ASSERT_NE(root, nullptr);
    // ASSERT and not EXPECT, because the loop below indexes the children by position and would run
    // past the end if there were too few.
    ASSERT_EQ(root->Children().size(), POOLED_TYPES.size());
    for (size_t i = 0; i < POOLED_TYPES.size(); ++i) {
        const auto& container = root->Children()[i];
        EXPECT_EQ(container->Name(), "[" + std::string(Core::NameOf(POOLED_TYPES[i])) + "]");
        ASSERT_EQ(container->Children().size(), 3u);
        for (const auto& copy : container->Children()) {
            EXPECT_FALSE(copy->ActiveSelf());
            ASSERT_NE(copy->GetComponent<GameWorldVFX>(), nullptr);
            EXPECT_EQ(copy->GetComponent<GameWorldVFX>()->Type(), POOLED_TYPES[i]);
            EXPECT_NE(copy->GetComponent<Engine::ParticleSystem>(), nullptr);
        }
    }
}

TEST_F(VfxTest, FactoryHandsOutAnActiveCopyAndTakesItBackToThePoolOfItsKind) {
    // Two kinds are set up so that the counts show which pool was touched: taking a sword strike
    // must leave the defence pool at 0.
    VfxFactory factory(MakeSettings({VfxType::DEFENCE, VfxType::SWORD_STRIKE}, 2));
    auto* vfx = dynamic_cast<GameWorldVFX*>(factory.GetVFX(VfxType::SWORD_STRIKE));
    ASSERT_NE(vfx, nullptr);
    EXPECT_TRUE(vfx->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory.GetPool(VfxType::SWORD_STRIKE).UsedCount(), 1);
    EXPECT_EQ(factory.GetPool(VfxType::DEFENCE).UsedCount(), 0);

    // No kind is passed, so the factory must find the right pool from the effect itself.
    factory.ReturnToStorage(*vfx);
    EXPECT_FALSE(vfx->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory.GetPool(VfxType::SWORD_STRIKE).UsedCount(), 0);
}

TEST_F(VfxTest, FactoryNamesAKindWithoutAPoolInItsFixedError) {
    VfxFactory factory(MakeSettings({VfxType::SWORD_STRIKE}, 1));
    ExpectNotFound(VfxType::DEFENCE, [&] { factory.GetPool(VfxType::DEFENCE); });
    ExpectNotFound(VfxType::COMPLETED_UPGRADE_RED, [&] { factory.GetVFX(VfxType::COMPLETED_UPGRADE_RED); });
}

TEST_F(VfxTest, FactoryRefusesAKindListedTwiceBeforeBuildingAnything) {
    EXPECT_THROW(VfxFactory(MakeSettings({VfxType::DEFENCE, VfxType::SWORD_STRIKE, VfxType::DEFENCE}, 1)),
                 std::invalid_argument);
    // The check for repeated kinds has to come before any object is made, so a refused factory
    // leaves no root in the scene.
    EXPECT_EQ(FindRoot("[Factory - VFX]"), nullptr);
}

// --- The controller: which effect plays where ---

struct EventCase {
    const char* name;
    // Hides the event's type behind a plain function of the position, so rows for different events
    // fit into one suite.
    std::function<void(const glm::vec3&)> raise;
    VfxType expected;
};

// Returns a function that raises the event at a given position. The race is written only if the
// event has such a field, which the requires test settles at compile time, so one template serves
// events with and without a race.
template <typename Event>
std::function<void(const glm::vec3&)> Raise(RaceType race = RaceType::NONE) {
    return [race](const glm::vec3& position) {
        Event evt;
        evt.Position = position;
        if constexpr (requires { evt.RaceType; }) evt.RaceType = race;
        EventBus<Event>::RaiseRegistrationInfo(evt);
    };
}

class VfxEventTest : public VfxTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(VfxEventTest, PlaysOnePooledEffectOfTheRightKindAtTheEventPositionUnrotated) {
    Start(MakeSettings(POOLED_TYPES, 2));
    // The camera is turned so that an effect wrongly taking over its rotation would fail the check
    // for no rotation below.
    _winCamera.GetTransform().SetRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
    const glm::vec3 position{16.0f, 0.0f, 24.0f};
    GetParam().raise(position);

    // Goes through all the kinds and not just the expected one, so an extra effect of a wrong kind
    // is noticed too.
    for (VfxType type : POOLED_TYPES) {
        const auto playing = Playing(type);
        if (type != GetParam().expected) {
            EXPECT_TRUE(playing.empty()) << Core::NameOf(type);
            continue;
        }
        ASSERT_EQ(playing.size(), 1u);
        const Engine::Transform& placed = playing[0]->GetTransform();
        EXPECT_EQ(placed.Position(), position);
        // The glm constructor takes w first, so this is the identity rotation.
        EXPECT_EQ(placed.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(playing[0]->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    }
}

// The neutral rows fix the fallback: of the races tried, only red gets the red effect, and neutral
// shares the blue one.
INSTANTIATE_TEST_SUITE_P(
    Events, VfxEventTest,
    ::testing::Values(
        EventCase{"SwordStrike", Raise<SwordCollisionEvent>(), VfxType::SWORD_STRIKE},
        EventCase{"Attacked", Raise<NodeAttackedEvent>(), VfxType::DEFENCE},
        EventCase{"StartRed", Raise<NodeUpgradeStartEvent>(RaceType::RED), VfxType::START_UPGRADE_RED},
        EventCase{"StartBlue", Raise<NodeUpgradeStartEvent>(RaceType::BLUE), VfxType::START_UPGRADE_BLUE},
        EventCase{"StartNeutral", Raise<NodeUpgradeStartEvent>(RaceType::NEUTRAL), VfxType::START_UPGRADE_BLUE},
        EventCase{"CompleteRed", Raise<NodeUpgradeCompleteEvent>(RaceType::RED), VfxType::COMPLETED_UPGRADE_RED},
        EventCase{"CompleteBlue", Raise<NodeUpgradeCompleteEvent>(RaceType::BLUE), VfxType::COMPLETED_UPGRADE_BLUE},
        EventCase{"CompleteNeutral", Raise<NodeUpgradeCompleteEvent>(RaceType::NEUTRAL),
                  VfxType::COMPLETED_UPGRADE_BLUE}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return info.param.name; });

// --- Life time and pooling ---

TEST_F(VfxTest, APlayedEffectGoesBackToItsPoolAfterItsLifeTimeOfGameTimeAndIsHandedOutAgain) {
    // With a single copy in the pool, the second event at the end can be served without growth
    // only if the first effect really came back.
    Start(MakeSettings({VfxType::DEFENCE}, 1));
    Raise<NodeAttackedEvent>()({8.0f, 0.0f, 8.0f});
    GameWorldVFX* vfx = Playing(VfxType::DEFENCE).at(0);
    const float lifeTime = vfx->LifeTime();
    ASSERT_GT(lifeTime, 0.0f);

    // The pause lasts longer than the whole life time, so a timer running on real time would have
    // expired. It must be lifted again, or the runs below would never reach the end.
    Engine::Time::SetPaused(true);
    _world.RunFor(lifeTime + 1.0f, FRAME);
    EXPECT_TRUE(vfx->GetGameObject().ActiveSelf()) << "a pause stops the life time";
    Engine::Time::SetPaused(false);

    // Goes to 0.1 s before the end of the life time, and the next run ends 0.1 s after it. The
    // paused second and more before it must not count.
    _world.RunFor(lifeTime - 0.1f, FRAME);
    EXPECT_TRUE(vfx->GetGameObject().ActiveSelf());
    EXPECT_EQ(_factory->GetPool(VfxType::DEFENCE).UsedCount(), 1);

    _world.RunFor(0.2f, FRAME);
    EXPECT_FALSE(vfx->GetGameObject().ActiveSelf());
    EXPECT_EQ(vfx->GetGameObject().Parent(), &Container(VfxType::DEFENCE));
    EXPECT_FALSE(vfx->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(_factory->GetPool(VfxType::DEFENCE).UsedCount(), 0);

    Raise<NodeAttackedEvent>()({0.0f, 0.0f, 0.0f});
    // The same copy is handed out again, and the size of 1 confirms that no new one was made.
    EXPECT_EQ(Playing(VfxType::DEFENCE), std::vector<GameWorldVFX*>{vfx});
    EXPECT_EQ(_factory->GetPool(VfxType::DEFENCE).Size(), 1);
}

TEST_F(VfxTest, AThirdEffectWhileTwoPlayGrowsThePoolByOneBatch) {
    Start(MakeSettings({VfxType::DEFENCE}, 2));
    for (int i = 0; i < 3; ++i) Raise<NodeAttackedEvent>()({16.0f * i, 0.0f, 0.0f});

    // The batch is as large as the configured pool size: 2 copies at first plus 2 more make 4, of
    // which three are playing.
    EXPECT_EQ(_factory->GetPool(VfxType::DEFENCE).Size(), 4);
    EXPECT_EQ(Playing(VfxType::DEFENCE).size(), 3u);
    EXPECT_TRUE(Logged("pool empty => create new instance!!!"));
}

// --- Failures ---

TEST_F(VfxTest, AnEventWithoutAPoolRaisesTheFixedErrorAndLaterListenersMissTheRecord) {
    Start(MakeSettings({VfxType::DEFENCE}, 1));
    int laterCalls = 0;
    struct Later {
        int* calls;
        void On(const SwordCollisionEvent&) { ++*calls; }
    } later{&laterCalls};
    // Added after Start, so it stands behind the controller's listener on this channel. The error
    // leaves the raising call from within the controller's listener, and this one is never
    // reached.
    EventBus<SwordCollisionEvent>::AddListener(&later, &Later::On);

    ExpectNotFound(VfxType::SWORD_STRIKE, [] { Raise<SwordCollisionEvent>()({}); });
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(VfxTest, APoolWhoseTemplateCarriesNoGameWorldVfxIsLoggedAndPlaysNothing) {
    VFXSettings settings = MakeSettings({VfxType::DEFENCE}, 1);
    // Replaced after MakeSettings, which would otherwise assign the regular template over it. The
    // win template has no GameWorldVFX component.
    settings.VfxCollection[0].Prefab = Scenes::Prefabs::EffectPrefab::CreateWin();
    Start(settings);
    EXPECT_TRUE(Logged("Template must contain Gameplay::FX::VfxItem::GameWorldVFX component."));

    // Unlike a kind without a pool, this raises no error: an exception here would escape and fail
    // the test.
    Raise<NodeAttackedEvent>()({});
    EXPECT_TRUE(Playing(VfxType::DEFENCE).empty());
}

// --- The win effect ---

TEST_F(VfxTest, TheWinEffectPlaysInFrontOfTheWinCameraAndStaysStoppedAfterItsLifeTime) {
    Start(MakeSettings(POOLED_TYPES, 1));
    // The camera looks along +z from z = -20, and the effect is expected at z = 25, which puts it
    // 45 units ahead at the camera's own height.
    _winCamera.GetTransform().SetPosition({0.0f, 10.0f, -20.0f});
    _winCamera.GetTransform().LookAt({0.0f, 10.0f, 0.0f});

    _controller->ShowWinVFX();
    Engine::GameObject* win = FindRoot("VFX Win");
    ASSERT_NE(win, nullptr);
    auto* vfx = win->GetComponent<Gameplay::FX::VfxItem::WinVFX>();
    ASSERT_NE(vfx, nullptr);
    const glm::vec3 position = win->GetTransform().Position();
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.y, 10.0f, 1e-4f);
    EXPECT_NEAR(position.z, 25.0f, 1e-4f);
    EXPECT_EQ(win->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(win->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(Logged("Play Win vfx"));

    // Unlike a pooled effect, the win effect is neither switched off nor destroyed when its time
    // is up: the same object stays active as a root, and only its particles stop.
    _world.RunFor(vfx->LifeTime() + 0.1f, FRAME);
    ASSERT_EQ(FindRoot("VFX Win"), win);
    EXPECT_TRUE(win->ActiveSelf());
    EXPECT_FALSE(win->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

// --- Clear ---

TEST_F(VfxTest, AfterClearEventsPlayNothingWhilePlayingEffectsStillGoBack) {
    Start(MakeSettings(POOLED_TYPES, 1));
    Raise<NodeAttackedEvent>()({});
    GameWorldVFX* playing = Playing(VfxType::DEFENCE).at(0);
    _controller->Clear();

    Raise<NodeAttackedEvent>()({});
    Raise<SwordCollisionEvent>()({});
    Raise<NodeUpgradeStartEvent>(RaceType::RED)({});
    Raise<NodeUpgradeCompleteEvent>(RaceType::BLUE)({});
    // Defence stays at 1 from the effect started before Clear. Had the second attack event still
    // been heard, the count would be 2.
    for (VfxType type : POOLED_TYPES) EXPECT_EQ(_factory->GetPool(type).UsedCount(), type == VfxType::DEFENCE ? 1 : 0);

    // The return to the pool must not depend on the controller's event listeners, which Clear has
    // already removed.
    _world.RunFor(playing->LifeTime() + 0.1f, FRAME);
    EXPECT_EQ(_factory->GetPool(VfxType::DEFENCE).UsedCount(), 0);
}

TEST_F(VfxTest, ADroppedControllerLeavesNoListenerBehind) {
    Start(MakeSettings(POOLED_TYPES, 1));
    // Dropped without calling Clear, so the destructor itself has to remove the listeners. The
    // channels are static per event type, and a listener left there would outlive the controller
    // and be called on a dead object.
    _controller.reset();
    EXPECT_EQ(EventBus<NodeAttackedEvent>::ListenerCount(), 0u);
    EXPECT_EQ(EventBus<SwordCollisionEvent>::ListenerCount(), 0u);
    EXPECT_EQ(EventBus<NodeUpgradeStartEvent>::ListenerCount(), 0u);
    EXPECT_EQ(EventBus<NodeUpgradeCompleteEvent>::ListenerCount(), 0u);
}

}  // namespace
