// Scene loading: the switch at the end of the frame, asynchronous loads, survivors and the
// persistent scene, and refusing names that are not registered.
#include "CoreTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;
using EngineTests::HookRecorder;
using EngineTests::Journal;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Registers two recipes, Menu and Level, that write to one journal together with the hooks of the
// objects they build and the SceneLoaded listener. A test asks for a load, calls world.Step to
// make the switch happen, then compares the journal with the exact order of build, hook and loaded
// entries.
class SceneFlow : public testing::Test {
protected:
    SceneFlow() {
        world.GetLogger().SetEcho(false);
        // Capturing starts before anything is registered or loaded, so HasLine and Captured see
        // each line logged during the test.
        world.GetLogger().StartCapture();
        // The recipes run long after this loop has ended. Each one copies the pointer, which stays
        // valid because it points to a string literal.
        for (const char* name : {"Menu", "Level"})
            world.Scenes().Register(name, [this, name](Scene& scene) {
                // The build entry is written before the object exists, so it comes ahead of that
                // object's create and enable entries.
                journal.push_back(std::string("build ") + scene.Name());
                // Create is given no scene, yet the root must land in the scene being built, which
                // is what RootNamed looks for later.
                GameObject::Create(std::string(name) + " root").AddComponent<HookRecorder>(journal, name);
            });
        world.Scenes().SceneLoaded.Add(this, [this](const std::string& name) { journal.push_back("loaded " + name); });
    }

    SceneManager& Scenes() { return world.Scenes(); }
    // Returns the first root with that name, or null when there is none. The scene keeps
    // ownership, so the pointer must not be used after a load that tears the scene down.
    GameObject* RootNamed(Scene& scene, const std::string& name) {
        for (const auto& root : scene.Roots())
            if (root->Name() == name) return root.get();
        return nullptr;
    }

    // Declared before the world so that it is destroyed after it. The world runs disable and
    // destroy hooks while it goes, and these still write to the journal.
    Journal journal;
    World world;
};

TEST_F(SceneFlow, LoadSceneSwitchesAtTheEndOfTheFrameThenTellsListeners) {
    EXPECT_TRUE(Scenes().LoadScene("Menu"));
    // LoadScene has returned true, but so far it has merely queued the request: no recipe has run
    // and no scene is active until Step.
    EXPECT_EQ(Scenes().ActiveSceneName(), "");
    EXPECT_TRUE(journal.empty());
    world.Step(kFrame);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(journal, (Journal{"build Menu", "Menu:create", "Menu:enable", "loaded Menu"}));
    ASSERT_NE(RootNamed(*Scenes().ActiveScene(), "Menu root"), nullptr);

    journal.clear();
    Scenes().LoadScene("Level");
    world.Step(kFrame);
    // The old scene still gets its whole frame (first, frame, late) before the switch. It is then
    // disabled and destroyed before the Level recipe runs, so objects of the two scenes never
    // overlap.
    EXPECT_EQ(journal, (Journal{"Menu:first", "Menu:frame", "Menu:late", "Menu:disable", "Menu:destroy", "build Level",
                                "Level:create", "Level:enable", "loaded Level"}));
    EXPECT_EQ(RootNamed(*Scenes().ActiveScene(), "Menu root"), nullptr);
}

TEST_F(SceneFlow, AnUnknownNameIsRefusedWithALoggedErrorAndTheSceneStays) {
    Scenes().LoadScene("Menu");
    world.Step(kFrame);
    journal.clear();
    // A wrong name, a path and an empty string all take the same way out: false from the plain
    // load, null from the asynchronous one, and an error that quotes the name.
    for (const char* bad : {"Nowhere", "../../etc/passwd", ""}) {
        EXPECT_FALSE(Scenes().LoadScene(bad));
        EXPECT_EQ(Scenes().LoadSceneAsync(bad), nullptr);
        EXPECT_TRUE(world.GetLogger().HasLine(std::string("Scene '") + bad + "' is not registered"));
    }
    // A refused name must leave nothing queued, so another full frame keeps Menu and its root in
    // place.
    world.Step(kFrame);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Menu");
    EXPECT_NE(RootNamed(*Scenes().ActiveScene(), "Menu root"), nullptr);
    // front() is the oldest line since the constructor began capturing, so a milder line captured
    // while Menu loaded would fail this check.
    EXPECT_EQ(world.GetLogger().Captured().front().level, LogLevel::Error);
}

TEST_F(SceneFlow, AnAsyncLoadIsDoneOnlyOnceTheNewSceneIsActive) {
    auto op = Scenes().LoadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(Scenes().ActiveSceneName(), "");
    world.Step(kFrame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Level");
}

// Only one request can be pending. The replaced operation ends as done and failed, so code that
// waits for IsDone does not wait for ever, and the Menu recipe never runs.
TEST_F(SceneFlow, ALaterRequestReplacesAnEarlierOneAndEndsItsOperation) {
    auto first = Scenes().LoadSceneAsync("Menu");
    auto second = Scenes().LoadSceneAsync("Level");
    world.Step(kFrame);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(first->Failed());
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(second->Failed());
    EXPECT_EQ(Scenes().ActiveSceneName(), "Level");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "build Menu"), 0);
}

TEST_F(SceneFlow, SurvivorsAreKeptInThePersistentSceneAcrossLoads) {
    GameObject& settings = world.CreateObject("settings");
    GameObject& child = world.CreateObject("child", &settings);
    auto& recorder = child.AddComponent<HookRecorder>(journal, "survivor");
    // Only the root is marked, after the child was attached. The child is expected to move with it
    // into the persistent scene.
    settings.MarkSurvivesSceneLoad();
    GameObject& loose = world.CreateObject("loose");
    // A Ref turns false once its object is destroyed, so it can be tested after the loads, when
    // the plain reference would dangle.
    Ref<GameObject> looseRef(loose);

    for (const char* name : {"Menu", "Level", "Menu"}) {
        Scenes().LoadScene(name);
        world.Step(kFrame);
    }
    EXPECT_FALSE(looseRef);
    Ref<HookRecorder> survivor(recorder);
    ASSERT_TRUE(survivor);
    EXPECT_EQ(settings.GetScene(), &Scenes().PersistentScene());
    EXPECT_EQ(child.GetScene(), &Scenes().PersistentScene());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "survivor:destroy"), 0);
    // Three loads and three frames give one first entry, so moving to the persistent scene does
    // not start the component again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "survivor:first"), 1);
}

TEST_F(SceneFlow, ARecipeMayRequestTheNextLoadWhichWaitsForTheNextFrame) {
    // This request arrives while the switch to Boot is under way. It is kept for the end of the
    // next frame, so the first Step ends on Boot and the second on Menu.
    Scenes().Register("Boot", [this](Scene&) { Scenes().LoadScene("Menu"); });
    Scenes().LoadScene("Boot");
    world.Step(kFrame);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Boot");
    world.Step(kFrame);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Menu");
}

TEST_F(SceneFlow, NamesKeepRegistrationOrder) {
    Scenes().Register("Boot", [](Scene&) {});
    Scenes().Register("Menu", [](Scene&) {});  // re-registering keeps the place
    // Menu and Level come from the fixture and Boot is added behind them. Registering Menu again
    // neither moves it to the end nor lists it twice.
    EXPECT_EQ(Scenes().Names(), (std::vector<std::string>{"Menu", "Level", "Boot"}));
    EXPECT_TRUE(Scenes().IsRegistered("Boot"));
    EXPECT_FALSE(Scenes().IsRegistered("boot"));
}

TEST(SceneTeardown, TheWorldDestroysEveryObjectWithItsHooks) {
    // Lives outside the inner block so that the entries written by the world's destructor can
    // still be read.
    Journal journal;
    {
        World world;
        world.CreateObject("a").AddComponent<HookRecorder>(journal, "a");
        GameObject& kept = world.CreateObject("kept");
        kept.AddComponent<HookRecorder>(journal, "kept");
        kept.MarkSurvivesSceneLoad();
        // Drops the create and enable entries, leaving just what the teardown writes.
        journal.clear();
    }
    // The survivor is destroyed with the world as well, after the ordinary object, and each object
    // is disabled before it is destroyed.
    EXPECT_EQ(journal, (Journal{"a:disable", "a:destroy", "kept:disable", "kept:destroy"}));
}

}  // namespace
