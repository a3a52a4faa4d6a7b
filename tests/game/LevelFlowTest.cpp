// The level entry and the level driver: the order of a level start, a win that saves the next
// level at once, a loss that saves nothing, the three buttons, the teardown, and the real driver
// turning the map's winner into a win or a loss (once) and the tutorial driver storing its flag.
#include "SceneFlowTestSupport.h"

#include "Gameplay/BaseGameProcess.h"
#include "Gameplay/GameProcess.h"
#include "Gameplay/StarterGame.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "Scenes/MapSceneBuilder.h"
#include "Scenes/PersistentObjects.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/GameSettings/GameSettings.h"
#include "Services/Events/EventBus.h"
#include "Util/ConstPrm.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::RaceType;
using namespace Services::Events;

// The value kept under this key is a zero-based index into the list of level scenes, not a name:
// with Level_02 running it reads 1, and for Level_01 it is 0.
constexpr const char* KEY = ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME;
constexpr int LOADING_FRAMES = 90;  // more than a whole loading screen run

using Journal = std::vector<std::string>;

// Notes every record of one bus channel in the shared journal.
template <typename T>
class JournalListener {
public:
    // The bus is given this object's address, so registration lasts exactly as long as the object.
    // Declare the journal before the listener, since the listener holds a reference to it.
    JournalListener(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
        EventBus<T>::AddListener(this, &JournalListener::OnEvent);
    }
    ~JournalListener() { EventBus<T>::RemoveListener(this, &JournalListener::OnEvent); }
    // A copy would carry no registration of its own, yet its destructor would still call
    // RemoveListener, so copying is ruled out.
    JournalListener(const JournalListener&) = delete;
    JournalListener& operator=(const JournalListener&) = delete;
    void OnEvent(const T&) { _journal.push_back(_name); }

private:
    Journal& _journal;
    std::string _name;
};

// A level driver that journals what the level entry asks of it and raises its notifications on
// demand.
class FakeGameProcess : public Gameplay::BaseGameProcess {
public:
    explicit FakeGameProcess(Journal& journal) : _journal(journal) {}

    Engine::Signal<>& OnInitializeEvent() override { return _initialize; }
    Engine::Signal<>& OnLevelCompletedEvent() override { return _completed; }
    Engine::Signal<>& OnLevelFailureEvent() override { return _failure; }
    // Writes down the saved level index as it stands on entry, with -1 for nothing saved, which
    // shows whether the entry saved before calling. The initialize signal is raised inside the
    // call, so whatever its handlers journal lands between the two Init lines. The race is stored
    // before the signal, so handlers can already read it.
    void Init(const GameProcessConfig&, const LevelSettings& levelSettings, const DataManager&) override {
        _journal.push_back("Init saved=" + std::to_string(Engine::Prefs::GetInt(KEY, -1)));
        PlayerRace = levelSettings.PlayerRace;
        _initialize.Invoke();
        _journal.push_back("Init returns");
    }
    void Clear() override { _journal.push_back("Clear"); }
    void StartGame() override { _journal.push_back("StartGame"); }
    void StopGame() override { _journal.push_back("StopGame"); }
    const Core::LevelReport& Report() const override { return _report; }

    // Raises the signal directly, with no map or battle behind it. The tests read the journal
    // right after this call, without running a frame, so the entry has to react within it.
    void Win() { _completed.Invoke(); }
    void Lose() { _failure.Invoke(); }

    RaceType PlayerRace = RaceType::NONE;

private:
    Journal& _journal;
    Engine::Signal<> _initialize, _completed, _failure;
    Core::LevelReport _report;
};

// Runs the real StarterGame, with real screens and the real scene loader, against the fake driver,
// so the journal shows what the entry asks for and in which order.
class LevelFlowTest : public testing::Test {
protected:
    // Boot is opened first because it creates the settings, the data manager and the loading
    // screen that the levels rely on. The level scenes are merely registered here; none is built
    // until a test opens it, so the journal starts empty and _levelsBuilt at 0.
    LevelFlowTest() {
        auto config = Testing::MakeScenesConfig({"Level_01", "Level_02", "Level_03"});
        _flow.World.Scenes().Register("Boot", [config](Engine::Scene&) {
            Engine::GameObject::Create("[GameSettings]").AddComponent<Services::Data::GameSettings::GameSettings>();
            Testing::AddSceneDataManager(config);
            Scenes::PersistentObjects::BuildLoadingScreen();
        });
        // MainMenu shares the level builder, so opening it also builds a driver and raises
        // _levelsBuilt. Its test checks just the active scene's name.
        for (const char* level : {"Level_01", "Level_02", "Level_03", "MainMenu"})
            _flow.World.Scenes().Register(level, [this](Engine::Scene&) { BuildLevel(); });
        _flow.Open("Boot");
    }

    // Runs again for every scene opened through it and points _process and _starter at the newest
    // objects. After a scene change a test therefore reaches the new level's driver, not the one
    // it started with. The driver and the screens must exist before StarterGame, which takes both
    // by reference.
    void BuildLevel() {
        Engine::GameObject& game = Engine::GameObject::Create("[Game]");
        game.AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
        _process = game.AddComponent<FakeGameProcess>(_journal);
        auto& screens = *Engine::Instantiate(Scenes::Prefabs::ScreensPrefab::Create({}))
                             .GetComponent<Gameplay::UI::GameViewController>();
        _starter = game.AddComponent<Gameplay::StarterGame>(*_process, screens);
        ++_levelsBuilt;
    }

    // Opens a level and runs its first frame.
    void Start(const std::string& level) {
        // Opening alone is not enough: the tests expect the whole start sequence to be in the
        // journal once this single frame has run.
        _flow.Open(level);
        _flow.Frames(1);
    }

    std::string Active() { return _flow.World.Scenes().ActiveSceneName(); }

    Journal _journal;  // before the World: the fake driver writes to it during the World's teardown
    Testing::SceneFlowWorld _flow;
    Engine::Ref<FakeGameProcess> _process;
    Engine::Ref<Gameplay::StarterGame> _starter;
    int _levelsBuilt = 0;
};

// Level_02 is second in the list, hence the saved 1, already written when Init is entered. The
// three entries before "Init returns" come from the handler of the initialize signal, which runs
// while Init is still on the stack.
TEST_F(LevelFlowTest, LevelStartRunsInOrderAndPlayStartsBeforeInitReturns) {
    JournalListener<StartInitGameEvent> startInit(_journal, "StartInitGameEvent");
    JournalListener<GameInitCompleteEvent> initComplete(_journal, "GameInitCompleteEvent");
    JournalListener<StartGameEvent> startGame(_journal, "StartGameEvent");
    Start("Level_02");

    EXPECT_EQ(_journal, (Journal{"StartInitGameEvent", "Init saved=1", "GameInitCompleteEvent", "StartGame",
                                 "StartGameEvent", "Init returns"}));
    EXPECT_EQ(_process->PlayerRace, RaceType::RED) << "Level_02's own settings";
    EXPECT_EQ(_process->OnInitializeEvent().Count(), 0u) << "the init handler removed itself";
}

TEST_F(LevelFlowTest, GameInitCompleteNamesTheRunningScene) {
    std::vector<GameInitCompleteEvent> records;
    struct Recorder {
        std::vector<GameInitCompleteEvent>* records;
        void On(const GameInitCompleteEvent& e) { records->push_back(e); }
    } recorder{&records};
    // JournalListener keeps only a name, so the payload needs this small recorder. It is a local
    // that the bus refers to by address, and it is removed before the ASSERT because a failed
    // ASSERT leaves the test at once.
    EventBus<GameInitCompleteEvent>::AddListener(&recorder, &Recorder::On);
    Start("Level_03");
    EventBus<GameInitCompleteEvent>::RemoveListener(&recorder, &Recorder::On);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].SceneName, "Level_03");
}

// The saved index is checked before any button is pressed, so a player who quits on the win screen
// still moves on. Level_03 has index 2 of three levels, so the next one wraps to 0.
TEST_F(LevelFlowTest, WinStopsPlaySavesTheNextLevelAtOnceAndContinueOpensIt) {
    JournalListener<GameCompletedEvent> completed(_journal, "GameCompletedEvent");
    Start("Level_03");
    _journal.clear();
    _process->Win();

    EXPECT_EQ(_journal, (Journal{"StopGame", "GameCompletedEvent"}));
    EXPECT_EQ(Engine::Prefs::GetInt(KEY), 0) << "after the last level comes the first";
    EXPECT_EQ(_starter->NextLevelScene(), "Level_01");

    EventBus<PressContinueEvent>::RaiseRegistrationInfo({});
    _flow.Frames(LOADING_FRAMES);
    EXPECT_EQ(Active(), "Level_01");
}

TEST_F(LevelFlowTest, LossStopsPlaySavesNothingAndRestartReopensTheSameLevel) {
    JournalListener<GameLoseEvent> lose(_journal, "GameLoseEvent");
    Start("Level_02");
    _journal.clear();
    _process->Lose();

    EXPECT_EQ(_journal, (Journal{"StopGame", "GameLoseEvent"}));
    EXPECT_EQ(Engine::Prefs::GetInt(KEY), 1) << "the level just played stays the saved place";

    // The scene name is Level_02 both before and after a restart, so the build count is what
    // proves that the level was really reopened.
    const int built = _levelsBuilt;
    EventBus<PressRestartEvent>::RaiseRegistrationInfo({});
    _flow.Frames(LOADING_FRAMES);
    EXPECT_EQ(Active(), "Level_02");
    EXPECT_EQ(_levelsBuilt, built + 1);
}

TEST_F(LevelFlowTest, MainMenuButtonOpensTheStartScene) {
    Start("Level_02");
    _process->Lose();
    EventBus<PressMainMenuEvent>::RaiseRegistrationInfo({});
    _flow.Frames(LOADING_FRAMES);
    EXPECT_EQ(Active(), "MainMenu");
}

// Clear is counted right after Open, before any frame, so the old driver must be cleared during
// the change itself. The frame that follows lets the new entry register; a count of 2 would mean
// the old entry was still listening.
TEST_F(LevelFlowTest, LeavingTheLevelClearsTheDriverAndDropsEveryListener) {
    Start("Level_01");
    _flow.Open("Level_02");
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Clear"), 1);
    _flow.Frames(1);
    EXPECT_EQ(EventBus<PressContinueEvent>::ListenerCount(), 1u) << "only the new level's entry listens";
    EXPECT_EQ(EventBus<PressRestartEvent>::ListenerCount(), 1u);
    EXPECT_EQ(EventBus<PressMainMenuEvent>::ListenerCount(), 1u);
}

// Sandbox is registered as a scene but is missing from the level list, so it has no index to save
// and gets the NEUTRAL test settings.
TEST_F(LevelFlowTest, UnlistedSceneStillPlaysWithTheTestSettingsAndSavesNothing) {
    _flow.World.Scenes().Register("Sandbox", [this](Engine::Scene&) { BuildLevel(); });
    Start("Sandbox");
    EXPECT_EQ(_process->PlayerRace, RaceType::NEUTRAL);
    EXPECT_FALSE(Engine::Prefs::HasKey(KEY));
    _process->Win();
    EXPECT_EQ(_starter->NextLevelScene(), "Level_01") << "nothing saved yet: the first level";
}

// The real level driver on a two-node map: BLUE (the player) against RED.
class GameProcessTest : public testing::TestWithParam<Scenes::LevelScene::Kind> {
protected:
    // The parameter picks the plain or the tutorial driver for the same duel. The scene builder
    // captures the content pointer and the layout by value, because the constructor's locals are
    // gone if the scene is built again later.
    GameProcessTest() {
        auto content = std::make_shared<Scenes::GameContent>();
        auto config = std::make_shared<Services::Data::GameSettings::GameProcessConfig>(
            Services::Data::ConfigLoader::LoadGameProcessConfig(
                Services::Data::ConfigLoader::DefaultConfigDirectory()));
        Scenes::MapSceneBuilder::AssignTemplates(*config);
        content->GameProcessConfig = config;
        content->ScenesDataConfig = Testing::MakeScenesConfig({"Level_01"});
        const auto layout = Scenes::LevelLayout::FromJson(
            nlohmann::json::parse(
                R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})"),
            "duel");
        _flow.World.Scenes().Register("Level_01", [content, layout, kind = GetParam()](Engine::Scene&) {
            Scenes::LevelScene::Build(*content, layout, kind);
        });
        _flow.Open("Level_01");
        _flow.Frames(1);
    }

    // Looks at root objects only, and throws when there is no map, so a wrongly built scene fails
    // with a message instead of a null dereference.
    Gameplay::Map::MapController& Map() {
        for (const auto& root : _flow.World.Scenes().ActiveScene()->Roots())
            if (auto* map = root->GetComponent<Gameplay::Map::MapController>()) return *map;
        throw std::logic_error("no map");
    }
    Gameplay::GameProcess& Process() {
        for (const auto& root : _flow.World.Scenes().ActiveScene()->Roots())
            if (auto* process = root->GetComponent<Gameplay::GameProcess>()) return *process;
        throw std::logic_error("no level driver");
    }

    Testing::SceneFlowWorld _flow;
};

// Winners are fed straight into the map's signal. BLUE gives the win, and the later RED must add
// no GameLoseEvent; the five frames give a delayed reaction time to show up.
TEST_P(GameProcessTest, PlayersRaceWinsOnceAndASecondWinnerIsIgnored) {
    Journal journal;
    JournalListener<GameCompletedEvent> completed(journal, "GameCompletedEvent");
    JournalListener<GameLoseEvent> lose(journal, "GameLoseEvent");
    ASSERT_TRUE(Process().IsInit());

    Map().SetWinnerEvent().Invoke(RaceType::BLUE);
    Map().SetWinnerEvent().Invoke(RaceType::RED);
    _flow.Frames(5);

    EXPECT_EQ(journal, (Journal{"GameCompletedEvent"}));
    // With a single level in the list, the one after index 0 is 0 again; the default of -1 tells a
    // saved 0 from no saved value.
    EXPECT_EQ(Engine::Prefs::GetInt(KEY, -1), 0);
    const bool isTutorial = GetParam() == Scenes::LevelScene::Kind::Tutorial;
    // Here 1 means the tutorial has been played, although the key's name reads like a request to
    // show it.
    EXPECT_EQ(Engine::Prefs::GetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL), isTutorial ? 1 : 0);
}

// Anything but the player's BLUE counts as a loss, even a race that is neither the player's nor
// the bot's.
TEST_P(GameProcessTest, NeutralWinnerIsALoss) {
    Journal journal;
    JournalListener<GameLoseEvent> lose(journal, "GameLoseEvent");
    Map().SetWinnerEvent().Invoke(RaceType::NEUTRAL);
    EXPECT_EQ(journal, (Journal{"GameLoseEvent"}));
}

// Finishing the tutorial is what counts, not winning it: a loss stores the same 1 as the win
// above, while the plain level leaves the flag reading 0.
TEST_P(GameProcessTest, LossByTheBotAlsoRecordsTheTutorialAsDoneInTheTutorialLevelOnly) {
    Journal journal;
    JournalListener<GameLoseEvent> lose(journal, "GameLoseEvent");
    Map().SetWinnerEvent().Invoke(RaceType::RED);
    EXPECT_EQ(journal, (Journal{"GameLoseEvent"}));
    const bool isTutorial = GetParam() == Scenes::LevelScene::Kind::Tutorial;
    EXPECT_EQ(Engine::Prefs::GetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL), isTutorial ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameProcessTest,
                         testing::Values(Scenes::LevelScene::Kind::Level, Scenes::LevelScene::Kind::Tutorial),
                         [](const auto& info) {
                             // GoogleTest puts this text into the test's name, so it has to be
                             // unique per value and free of spaces.
                             return info.param == Scenes::LevelScene::Kind::Level ? "Level" : "Tutorial";
                         });

}  // namespace
