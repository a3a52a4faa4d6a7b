// Heap allocations per game second over whole games, the game's bot against the autoplayer, on
// each shipped level (seed 1, 1/60 s frames): from the first frame after the level's load (the
// map built, the pools made and the autoplayer joined) to the frame that decides the level (left
// out: the end of the level and its screen are no battle), at most MAX_GAME_SECONDS. They are
// counted with the replaced operator new of AllocationCounter.h and split by where in the frame
// they happen, with probe components placed in the frame's walks:
//   per_frame_path  the frame walk of the level's components (the level driver's unit production
//                   and the recounts it causes, the touch handler and player controller, the node
//                   views and screens), then the scheduler's tasks and routines (transfer waves,
//                   cool-downs, the bot's checks) and the tween stepping (jumps, landings and the
//                   recounts they cause); the autoplayer's own frame is left out;
//   recount         the part of it spent in the map's recount of units per race (and whatever
//                   listens to the counters it raises), measured around each recount;
//   autoplayer      the autoplayer's frame: its decisions, which are not the game's;
//   other           everything else: physics steps, input, first frames, late frames and the end
//                   of frame.
// All are reported per game second, the per-frame path also in its two parts (frame_walk,
// scheduler_tweens) and in how many of its blocks were freed again before the game ended
// (per_frame_path_freed_again): none means all it made is storage grown to a new peak and kept.
// game_after_load_per_s is what the game itself allocated: the per-frame path and the other.
//
// The level's unit and effect pools are read after every frame: unit_pool_growths and
// effect_pool_growths count the times a pool ran dry and grew by a batch after the load,
// unit_pool_copies the unit copies made at the load.
#include "AllocationCounter.h"
#include "ShippedLevels.h"

#include "Gameplay/GameProcess.h"
#include "Gameplay/Map/MapController.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Simulation/AutoPlayer/AutoLevelMatch.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float MAX_GAME_SECONDS = 1800.0f;
constexpr uint32_t SEED = 1;

enum Phase { REST = 0, PER_FRAME_PATH = 1 };

// Notes the allocation count when its frame hook and its late-frame hook run, and sets the phase
// the allocations after its frame hook belong to (the late walk and what follows are the rest).
class AllocationProbe final : public Engine::Component {
public:
    explicit AllocationProbe(Phase fromFrame) : _fromFrame(fromFrame) {}
    long long AtFrame = 0;
    long long AtLateFrame = 0;
    void OnFrame() override {
        AtFrame = g_allocations.load();
        g_allocationPhase = _fromFrame;
    }
    void OnLateFrame() override {
        AtLateFrame = g_allocations.load();
        g_allocationPhase = REST;
    }

private:
    Phase _fromFrame;
};

AllocationProbe& MakeProbe(Engine::World& world, const char* name, Phase fromFrame, bool survivesSceneLoad) {
    Engine::GameObject& object = world.CreateObject(name);
    if (survivesSceneLoad) object.MarkSurvivesSceneLoad();
    return object.AddComponent<AllocationProbe>(fromFrame);
}

// Counts the allocations made inside the map's recounts: each node's change event reaches a
// listener that was there before the map's (it subscribes when the map is initialised) and one
// added after it, so the two bracket the recount.
class RecountBrackets {
public:
    explicit RecountBrackets(Gameplay::Map::MapController& map) : _map(map) {
        for (auto* node : map.Nodes())
            node->ChangeUnitCountEvent().Add(
                this, [this] { _startedAt = g_allocations.load(); }, BEFORE);
    }
    ~RecountBrackets() {
        for (auto* node : _map.Nodes()) node->ChangeUnitCountEvent().RemoveAllOf(this);
    }
    RecountBrackets(const RecountBrackets&) = delete;
    RecountBrackets& operator=(const RecountBrackets&) = delete;

    // Once the map is initialised.
    void CloseBrackets() {
        for (auto* node : _map.Nodes())
            node->ChangeUnitCountEvent().Add(
                this,
                [this] {
                    if (Counting) Allocations += g_allocations.load() - _startedAt;
                },
                AFTER);
    }

    bool Counting = false;
    long long Allocations = 0;

private:
    static constexpr int BEFORE = 1;
    static constexpr int AFTER = 2;
    Gameplay::Map::MapController& _map;
    long long _startedAt = 0;
};

// The level driver of the open level.
const Gameplay::GameProcess& LevelDriver(Engine::World& world) {
    for (const auto& root : world.Scenes().ActiveScene()->Roots())
        if (auto* driver = root->GetComponentInChildren<Gameplay::GameProcess>()) return *driver;
    throw std::logic_error("the level scene holds no level driver");
}

// What the level's pools have done so far: growths, and the copies they hold.
struct PoolTally {
    int UnitGrowths = 0;
    int EffectGrowths = 0;
    int UnitCopies = 0;

    static PoolTally Of(const Gameplay::GameProcess& driver) {
        PoolTally tally;
        for (const auto& [race, levels] : driver.GetUnitFactory()->Pools())
            for (const auto& [level, pool] : levels) {
                tally.UnitGrowths += pool.Growths();
                tally.UnitCopies += pool.Size();
            }
        for (const auto& [type, pool] : driver.GetVfxFactory()->Pools()) tally.EffectGrowths += pool.Growths();
        return tally;
    }
};

void BM_SimulationAllocations(benchmark::State& state, std::shared_ptr<const Scenes::GameContent> content,
                              const std::string& level) {
    long long frameWalks = 0;
    long long schedulerAndTweenSteps = 0;
    long long autoplayer = 0;
    long long total = 0;
    long long recount = 0;
    long long freedAgain = 0;
    long long untracked = 0;
    double seconds = 0.0;
    PoolTally atLoad;
    PoolTally atEnd;
    for (auto _ : state) {
        Engine::World world;
        StartSeededRun(world, SEED);
        AllocationProbe& first = MakeProbe(world, "[FirstProbe]", PER_FRAME_PATH, true);
        Simulation::AutoLevelMatch match(world, content, level);
        match.Step(FRAME);  // the level scene opens at the end of the first frame, its map starts on the next
        RecountBrackets recounts(*match.Map());
        AllocationProbe* beforeAuto = nullptr;
        AllocationProbe* afterAuto = nullptr;
        match.SetJoinBrackets([&] { beforeAuto = &MakeProbe(world, "[BeforeAutoProbe]", REST, false); },
                              [&] { afterAuto = &MakeProbe(world, "[AfterAutoProbe]", PER_FRAME_PATH, false); });
        while (!match.Player()) match.Step(FRAME);
        match.Step(FRAME);  // the autoplayer's and the probes' first frames
        const Gameplay::GameProcess& driver = LevelDriver(world);
        recounts.CloseBrackets();
        recounts.Counting = true;
        atLoad = PoolTally::Of(driver);
        atEnd = atLoad;
        TrackFreedAgain(PER_FRAME_PATH);
        const double start = world.GetClock().nowSeconds;
        double end = start;
        while (world.GetClock().nowSeconds < start + MAX_GAME_SECONDS) {
            const long long before = g_allocations.load();
            const long long recountBefore = recounts.Allocations;
            const long long freedAgainBefore = g_trackedFreedAgain;
            match.Step(FRAME);
            if (match.IsDecided()) {  // the win or loss and its screen are no battle
                recounts.Allocations = recountBefore;
                g_trackedFreedAgain = freedAgainBefore;
                break;
            }
            end = world.GetClock().nowSeconds;
            const long long frameWalk = afterAuto->AtFrame - first.AtFrame;
            const long long autoplayerFrame = afterAuto->AtFrame - beforeAuto->AtFrame;
            frameWalks += frameWalk - autoplayerFrame;
            autoplayer += autoplayerFrame;
            schedulerAndTweenSteps += first.AtLateFrame - afterAuto->AtFrame;
            total += g_allocations.load() - before;
            atEnd = PoolTally::Of(driver);
        }
        StopTracking();
        recounts.Counting = false;
        seconds += end - start;
        freedAgain += g_trackedFreedAgain;
        untracked += g_trackedUntracked;
        recount += recounts.Allocations;
    }
    const long long perFramePath = frameWalks + schedulerAndTweenSteps;
    const long long other = total - perFramePath - autoplayer;
    const auto perSecond = [&](long long count) { return static_cast<double>(count) / seconds; };
    state.counters["per_frame_path_per_s"] = perSecond(perFramePath);
    state.counters["frame_walk_per_s"] = perSecond(frameWalks);
    state.counters["scheduler_tweens_per_s"] = perSecond(schedulerAndTweenSteps);
    state.counters["per_frame_path_freed_again_per_s"] = perSecond(freedAgain);
    if (untracked > 0) state.counters["untracked_blocks"] = static_cast<double>(untracked);
    state.counters["recount_per_s"] = perSecond(recount);
    state.counters["autoplayer_per_s"] = perSecond(autoplayer);
    state.counters["other_per_s"] = perSecond(other);
    state.counters["game_after_load_per_s"] = perSecond(perFramePath + other);
    state.counters["unit_pool_growths"] = atEnd.UnitGrowths - atLoad.UnitGrowths;
    state.counters["effect_pool_growths"] = atEnd.EffectGrowths - atLoad.EffectGrowths;
    state.counters["unit_pool_copies"] = atLoad.UnitCopies;
    state.counters["game_s"] = seconds / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    return RunOncePerShippedLevel(argc, argv, "BM_SimulationAllocations", BM_SimulationAllocations);
}
