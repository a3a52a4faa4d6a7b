// The loading screen: milestones of a scene load and the bar that creeps after them on the
// application clock, the hold before the screen hides, a failed load that leaves the player where
// they were, loads without the screen, a run that takes over from another, and the singleton.
#include "SceneFlowTestSupport.h"

#include "Scenes/PersistentObjects.h"
#include "Services/Scenes/LoadingScreen/LoadNextSceneOperation.h"
#include "Services/Scenes/NextSceneLoader.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using Services::Scenes::LoadingScreen::ILoadingOperation;
using Services::Scenes::LoadingScreen::LoadingScreenView;
using Services::Scenes::LoadingScreen::LoadNextSceneOperation;

struct Milestone {
    float progress;
    double time;  // application seconds when it was first seen
    std::string activeScene;
};

// Fails after one wait, as an operation whose work went wrong.
class FailingOperation : public ILoadingOperation {
public:
    // The throw comes after a wait, so the error reaches the view while it is running the task and
    // not inside the LoadAsync call that started it.
    Engine::Task Load(ProgressCallback onProgress) override {
        onProgress(0.3f);
        co_await Engine::DelayUnscaled(0.1f);
        throw std::runtime_error("disk on fire");
    }
};

// Members are initialised in declaration order, so _flow has to stay above _view: the world must
// exist when the screen is built. _view is a plain reference that the tests go on using after the
// active scene has changed.
class LoadingScreenTest : public testing::Test {
protected:
    LoadingScreenTest() : _view(Scenes::PersistentObjects::BuildLoadingScreen()) {
        _flow.RegisterEmpty("Start");
        _flow.RegisterEmpty("Next");
        _flow.Open("Start");
        _loader =
            &Engine::GameObject::Create("[Loader]").AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    }

    // These lookups dereference without a null check, so renaming Canvas, Progress or Info in the
    // built screen crashes the tests instead of failing an expectation.
    Engine::Image& Bar() const { return *Canvas().FindChild("Progress")->GetComponent<Engine::Image>(); }
    Engine::Text& Info() const { return *Canvas().FindChild("Info")->GetComponent<Engine::Text>(); }
    Engine::GameObject& Canvas() const { return *_view.GetGameObject().FindChild("Canvas"); }

    // The queue is filled by push_back because a unique_ptr cannot be copied out of a braced
    // initialiser list.
    static LoadingScreenView::LoadingQueue QueueOf(std::unique_ptr<ILoadingOperation> operation) {
        LoadingScreenView::LoadingQueue queue;
        queue.push_back(std::move(operation));
        return queue;
    }

    // Steps frames until the screen hides, noting every new target after the current one and, for
    // a single run, checking that the bar never moves backwards.
    std::vector<Milestone> RunUntilHidden(bool isSingleRun = true) {
        std::vector<Milestone> milestones;
        // Read after LoadAsync has already made its first report, so that 0.3 counts as the
        // current target and does not become a milestone.
        float lastTarget = _view.CurrentLoadingProgress();
        float lastFill = Bar().FillAmount();
        // The limit of 300 frames ends the loop even if the screen never hides, so a test that
        // depends on the hiding has to check IsShowing itself.
        for (int frame = 0; frame < 300 && _view.IsShowing(); ++frame) {
            _flow.World.Step(Testing::FRAME);
            const float target = _view.CurrentLoadingProgress();
            // Sampled once a frame, after the step: a time can be up to one frame late, and of two
            // targets set within one step only the second is noted.
            if (target != lastTarget)
                milestones.push_back(
                    {target, _flow.World.GetClock().unscaledSeconds, _flow.World.Scenes().ActiveSceneName()});
            lastTarget = target;
            // A second run starts again from its own 0.3, so the bar may fall when two runs
            // overlap.
            if (isSingleRun) {
                EXPECT_GE(Bar().FillAmount(), lastFill) << "the bar moved backwards";
            }
            lastFill = Bar().FillAmount();
        }
        return milestones;
    }

    Testing::SceneFlowWorld _flow;
    LoadingScreenView& _view;
    Services::Scenes::NextSceneLoaderWithLoadingScreen* _loader = nullptr;
};

TEST_F(LoadingScreenTest, SceneLoadReportsItsMilestonesInOrderWithTheirPauses) {
    _view.LoadAsync(QueueOf(std::make_unique<LoadNextSceneOperation>("Next")));
    EXPECT_TRUE(_view.IsShowing());
    EXPECT_FLOAT_EQ(_view.CurrentLoadingProgress(), 0.3f) << "the first report comes at once";
    const double started = _flow.World.GetClock().unscaledSeconds;

    const auto milestones = RunUntilHidden();

    // Three and not four, since RunUntilHidden leaves out the 0.3 reported before it was called:
    // 0.6, 0.9 and 1.0 remain.
    ASSERT_EQ(milestones.size(), 3u);
    EXPECT_FLOAT_EQ(milestones[0].progress, 0.6f);
    // The small allowance absorbs rounding in the clock, which adds up many frame times.
    EXPECT_GE(milestones[0].time - started, LoadNextSceneOperation::STEP_DELAY - 1e-6);
    EXPECT_FLOAT_EQ(milestones[1].progress, 0.9f);
    EXPECT_EQ(milestones[1].activeScene, "Next") << "0.9 comes once the new scene is active";
    EXPECT_FLOAT_EQ(milestones[2].progress, 1.0f);
    EXPECT_GE(milestones[2].time - milestones[1].time, LoadNextSceneOperation::STEP_DELAY - 1e-6);
    EXPECT_TRUE(_flow.Logged("Load scene -Next- completed!!!"));
}

// A fast load leaves the bar well short of full when the last step is done; it catches up in the
// hold, so the player sees the load complete, and the screen hides no later than before.
TEST_F(LoadingScreenTest, FastLoadShowsAFullBarBeforeItHidesHalfASecondAfterTheLastStep) {
    _view.LoadAsync(QueueOf(std::make_unique<LoadNextSceneOperation>("Next")));
    const auto milestones = RunUntilHidden();

    const double hiddenAt = _flow.World.GetClock().unscaledSeconds;
    // Both times are read at the ends of frames, so the measured hold can differ from the constant
    // by a frame or so at either side; 2.5 frames covers that.
    EXPECT_NEAR(hiddenAt - milestones.back().time, LoadingScreenView::WAIT_COMPLETED_TIME, 2.5 * Testing::FRAME);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 1.0f);
    EXPECT_EQ(Info().GetText(), "100 %");
}

TEST_F(LoadingScreenTest, RunsOnTheApplicationClockWhileTheGameIsPaused) {
    // Pausing comes before the load, so the pauses between steps, the creeping bar and the final
    // hold all have to pass on unscaled time.
    Engine::Time::SetPaused(true);
    _view.LoadAsync(QueueOf(std::make_unique<LoadNextSceneOperation>("Next")));
    RunUntilHidden();
    // Tells a finished run from one that merely used up the frame limit.
    EXPECT_FALSE(_view.IsShowing());
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), "Next");
    EXPECT_GT(Bar().FillAmount(), 0.5f);
}

TEST_F(LoadingScreenTest, FailedOperationHidesTheScreenLogsTheErrorAndLeavesThePlayerWhereTheyWere) {
    // The list holds raw pointers because its elements are const and a unique_ptr could not be
    // moved out; each pointer gets its owner in the loop body. Both operations run on the same
    // view, so the second also shows that a failed run leaves the screen usable.
    for (auto* operation : {static_cast<ILoadingOperation*>(new LoadNextSceneOperation("../../etc/passwd")),
                            static_cast<ILoadingOperation*>(new FailingOperation)}) {
        _view.LoadAsync(QueueOf(std::unique_ptr<ILoadingOperation>(operation)));
        RunUntilHidden();
        EXPECT_FALSE(_view.IsShowing());
        EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), "Start");
    }
    EXPECT_TRUE(_flow.LoggedContaining("Loading screen stopped: Scene '../../etc/passwd' cannot be loaded"));
    EXPECT_TRUE(_flow.Logged("Loading screen stopped: disk on fire"));
}

TEST_F(LoadingScreenTest, LoaderRefusesAnUnknownSceneWithoutShowingTheScreen) {
    // The second argument asks for a load without the loading screen, and the result says whether
    // the request was accepted.
    EXPECT_FALSE(_loader->LoadSceneAsync("Nowhere", false));
    EXPECT_FALSE(_view.IsShowing());
    // Gives a load started in spite of the refusal time to change the scene before the check.
    _flow.Frames(30);
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), "Start");
    EXPECT_TRUE(_flow.Logged("Scene 'Nowhere' is not a scene of the game; staying in 'Start'"));
}

TEST_F(LoadingScreenTest, LoadWithoutLoadingScreenShowsAndReportsNothing) {
    EXPECT_TRUE(_loader->LoadSceneAsync("Next", true));
    _flow.Frames(2);
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), "Next");
    EXPECT_FALSE(_view.IsShowing());
    // The view's progress is still at its initial 0, so the load did not pass through it at all.
    EXPECT_FLOAT_EQ(_view.CurrentLoadingProgress(), 0.0f);
    EXPECT_FALSE(_flow.LoggedContaining("completed"));
}

TEST_F(LoadingScreenTest, RunStartedDuringAnotherKeepsTheScreenUntilItsOwnLoadIsDone) {
    _flow.RegisterEmpty("Third");
    _view.LoadAsync(QueueOf(std::make_unique<LoadNextSceneOperation>("Next")));
    bool secondStarted = false;
    // The handler runs while the first run is still busy, between the activation of Next and that
    // run's last report. It refers to a local variable, so it must be removed before the test
    // returns.
    _flow.World.Scenes().SceneLoaded.Add(this, [&](const std::string& name) {
        // Loading Third raises the same event; without this test the handler would start another
        // load of Third each time.
        if (name != "Next") return;
        _view.LoadAsync(QueueOf(std::make_unique<LoadNextSceneOperation>("Third")));
        secondStarted = true;
    });
    const auto milestones = RunUntilHidden(false);
    _flow.World.Scenes().SceneLoaded.Remove(this);

    ASSERT_TRUE(secondStarted);
    // Had the first run hidden the screen when it finished, the stepping would have stopped early
    // with Next still active.
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), "Third") << "the screen stayed up until the second load";
    for (size_t i = 1; i < milestones.size(); ++i) EXPECT_NE(milestones[i].progress, milestones[i - 1].progress);
    EXPECT_FLOAT_EQ(milestones.back().progress, 1.0f);
}

TEST_F(LoadingScreenTest, SecondLoadingScreenInALaterSceneRemovesItself) {
    Engine::Ref<LoadingScreenView> copy;
    // The builder stores the copy through a reference to the local Ref, which is then expected to
    // read as false once the component is gone. The frame stepped after opening lets the removal
    // take place.
    _flow.World.Scenes().Register("WithCopy",
                                  [&](Engine::Scene&) { copy = Scenes::PersistentObjects::BuildLoadingScreen(); });
    _flow.Open("WithCopy");
    _flow.Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(LoadingScreenView::Instance(), &_view);
}

TEST(NextSceneLoaderTest, OnlyTheFirstRequestLoadsAndLaterOnesStaySilent) {
    Testing::SceneFlowWorld flow;
    flow.RegisterEmpty("Start");
    flow.RegisterEmpty("Next");
    flow.RegisterEmpty("Other");
    flow.Open("Start");
    auto& loader = Engine::GameObject::Create("[Loader]").AddComponent<Services::Scenes::NextSceneLoader>();

    loader.LoadSceneAsync("Next");
    // Silence is measured by the number of captured lines, taken after the accepted request and
    // compared after three refused ones: by name, by index and through the direct LoadScene.
    const size_t linesAfterFirst = flow.World.GetLogger().Captured().size();
    loader.LoadSceneAsync("Other");
    loader.LoadSceneAsync(0);
    loader.LoadScene("Other");
    EXPECT_EQ(flow.World.GetLogger().Captured().size(), linesAfterFirst);

    flow.Frames(3);
    // Checked some frames later, so a refused request that had still been queued would show up as
    // Other being active.
    EXPECT_EQ(flow.World.Scenes().ActiveSceneName(), "Next");
    EXPECT_TRUE(flow.Logged("Start load next scene..."));
    // This loader logs the bare scene name, while LoadNextSceneOperation puts it between dashes,
    // so the two messages are not interchangeable.
    EXPECT_TRUE(flow.Logged("Load scene Next completed!!!"));
}

}  // namespace
