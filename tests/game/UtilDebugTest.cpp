// The debug helpers: log wrappers and the debug panel's visibility and restart.
#include "CaseName.h"
#include "Services/Data/GameSettings/GameSettings.h"
#include "Util/DebugUI.h"
#include "Util/DebugUtility.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Services::Data::GameSettings::GameProcessConfig;
using Services::Data::GameSettings::GameSettings;

// The logger belongs to the world, while the static helpers under test are given neither. A world
// must therefore exist before a helper is called, and each test reads the outcome back through its
// own fresh world.
class UtilDebugTest : public ::testing::Test {
protected:
    // Capture has to be running before the first helper call, because the tests read their lines
    // from Captured() afterwards.
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        _world.GetLogger().StartCapture();
    }
    Engine::World _world;
};

// Three calls give only two lines, since PrintColor is expected to stay silent. The count is an
// ASSERT, so the indexing below never runs past a shorter list.
TEST_F(UtilDebugTest, PrintWritesAnInformationLineAndPrintColorWritesNothing) {
    Util::DebugUtility::Print(std::string("hello"));
    Util::DebugUtility::Print(42);
    Util::DebugUtility::PrintColor("tinted", Engine::Color(1, 0, 0, 1));
    const auto& lines = _world.GetLogger().Captured();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "hello");
    EXPECT_EQ(lines[1].text, "42");
}

struct VisibilityCase {
    std::optional<bool> isShowDebugUI;  // none: no configuration loaded
    bool shown;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DebugUIVisibilityTest : public UtilDebugTest, public ::testing::WithParamInterface<VisibilityCase> {};

// The settings object, when there is one, is created before the panel so that it can be found on
// the panel's first frame. With no configuration the panel must end up hidden, just as with the
// flag set to false.
TEST_P(DebugUIVisibilityTest, FollowsTheConfigurationFlagOnItsFirstFrame) {
    if (GetParam().isShowDebugUI) {
        auto& settings = _world.CreateObject("settings").AddComponent<GameSettings>();
        GameProcessConfig config;
        config.IsShowDebugUI = *GetParam().isShowDebugUI;
        settings.SetGameProcessConfig(config);
    }
    Engine::GameObject& panel = _world.CreateObject("debug panel");
    panel.AddComponent<Util::DebugUI>();
    _world.Step(1.0f / 60.0f);
    EXPECT_EQ(panel.ActiveSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DebugUIVisibilityTest,
                         ::testing::Values(VisibilityCase{true, true}, VisibilityCase{false, false},
                                           VisibilityCase{std::nullopt, false}),
                         [](const auto& info) {
                             // An optional tests true when it holds a value, even if that value is
                             // false. The {false, false} case therefore takes the "Show" branch,
                             // and only nullopt is named NoConfiguration.
                             return info.param.isShowDebugUI ? Testing::CaseName("Show", *info.param.isShowDebugUI)
                                                             : std::string("NoConfiguration");
                         });

TEST_F(UtilDebugTest, RestartCurrentSceneBuildsTheActiveSceneAgain) {
    int builds = 0;
    Engine::Ref<Util::DebugUI> panel;
    // The builder runs on each load of the scene, so it counts the builds and points panel at the
    // newly created component each time.
    _world.Scenes().Register("Level_3", [&](Engine::Scene&) {
        ++builds;
        panel = &_world.CreateObject("debug panel").AddComponent<Util::DebugUI>();
    });
    _world.Scenes().LoadScene("Level_3");
    _world.Step(1.0f / 60.0f);
    ASSERT_EQ(builds, 1);

    panel->RestartCurrentScene();
    // The count is read only after a step, so a load that waits for the next frame passes as well.
    _world.Step(1.0f / 60.0f);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(_world.Scenes().ActiveSceneName(), "Level_3");
}

}  // namespace
