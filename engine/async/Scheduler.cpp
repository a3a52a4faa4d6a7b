// The main-thread scheduler. Each started task is one entry owning the outermost coroutine frame;
// awaited tasks live inside their awaiter's frame, so destroying the outermost frame frees the
// whole chain. Resumption happens once per frame, in order of wake time and then start order;
// the per-frame path reuses its vectors and allocates nothing, and the records and frames of
// tasks come from the scheduler's recycling pool.
#include "engine/async/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

RecyclingPool* Scheduler::CurrentPool() {
    return World::HasCurrent() ? &World::Current().GetScheduler().Pool() : nullptr;
}

namespace {
// Slack for float frame times summed into the clocks: a wait of exactly N frames' worth of
// seconds resumes after N frames, not N + 1.
constexpr double kWakeTolerance = 1e-6;
}  // namespace

Scheduler::~Scheduler() { Clear(); }

TaskHandle Scheduler::Start(Task task, Lifetime::Watch owner) {
    if (!task.Valid() || task.IsDone()) return {};
    auto root = std::allocate_shared<TaskRoot>(RecyclingAllocator<TaskRoot>(&_pool));
    root->top = task.Release();
    root->owner = std::move(owner);
    root->order = _nextOrder++;
    if (!root->owner.IsAlive()) {
        DestroyFrame(*root);  // an owner already gone: the task never runs
        return TaskHandle{root};
    }
    _roots.push_back(root);
    Run(root, root->top);
    return TaskHandle{root};
}

void Scheduler::Run(const std::shared_ptr<TaskRoot>& root, std::coroutine_handle<> h) {
    TaskRoot* previous = _current;
    _current = root.get();
    root->scheduled = false;
    root->running = true;
    h.resume();  // a coroutine keeps its exception in its promise; resume itself does not throw
    root->running = false;
    _current = previous;

    if (root->top.done()) {
        std::exception_ptr error = root->top.promise().error;
        DestroyFrame(*root);
        if (error) std::rethrow_exception(error);
    } else if (HasEnded(*root)) {
        DestroyFrame(*root);  // stopped, or its owner ended, while it ran
    }
}

void Scheduler::DestroyFrame(TaskRoot& root) {
    root.finished = true;
    root.scheduled = false;
    root.waiting = {};
    if (Task::Handle top = std::exchange(root.top, {})) top.destroy();
}

bool Scheduler::HasEnded(const TaskRoot& root) { return root.stopped || !root.owner.IsAlive(); }

void Scheduler::Stop(TaskRoot& root) {
    root.stopped = true;
    if (!root.running && !root.finished) DestroyFrame(root);
}

TaskRoot& Scheduler::Waiting(std::coroutine_handle<> h) {
    if (!_current) throw std::logic_error("A Task waited outside the scheduler; start it with Async::Start");
    _current->waiting = h;
    _current->scheduled = true;
    _current->wakeFrame = _clock.frameCount + 1;
    return *_current;
}

void Scheduler::WaitFor(std::coroutine_handle<> h, double seconds, bool unscaled) {
    TaskRoot& root = Waiting(h);
    root.unscaled = unscaled;
    root.wakeTime = (unscaled ? _clock.unscaledSeconds : _clock.nowSeconds) + seconds;
}

bool Scheduler::IsDue(const TaskRoot& root) const {
    if (!root.scheduled || root.finished || _clock.frameCount < root.wakeFrame) return false;
    double now = root.unscaled ? _clock.unscaledSeconds : _clock.nowSeconds;
    return now + kWakeTolerance >= root.wakeTime;
}

void Scheduler::ResumeDue() {
    Sweep();
    for (const auto& root : _roots)
        if (IsDue(*root)) _due.push_back(root);
    std::sort(_due.begin(), _due.end(), [](const auto& a, const auto& b) {
        return a->wakeTime != b->wakeTime ? a->wakeTime < b->wakeTime : a->order < b->order;
    });
    struct ClearOnExit {
        std::vector<std::shared_ptr<TaskRoot>>& due;
        ~ClearOnExit() { due.clear(); }
    } clearDue{_due};
    // An earlier task may stop a later one or end its owner; each is checked just before it runs.
    for (size_t i = 0; i < _due.size(); ++i) {
        const std::shared_ptr<TaskRoot>& root = _due[i];
        if (root->finished) continue;
        if (HasEnded(*root)) {
            DestroyFrame(*root);
            continue;
        }
        Run(root, root->waiting);
    }
}

void Scheduler::Sweep() {
    // By index: destroying a frame runs destructors that may start or stop tasks.
    for (size_t i = 0; i < _roots.size(); ++i) {
        TaskRoot& root = *_roots[i];
        if (!root.finished && !root.running && HasEnded(root)) DestroyFrame(root);
    }
    std::erase_if(_roots, [](const std::shared_ptr<TaskRoot>& root) { return root->finished; });
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_roots.begin(), _roots.end(),
                                             [](const auto& root) { return !root->finished && !HasEnded(*root); }));
}

void Scheduler::Clear() {
    for (size_t i = 0; i < _roots.size(); ++i) {
        std::shared_ptr<TaskRoot> root = _roots[i];
        if (!root->finished && !root->running) DestroyFrame(*root);
    }
    _roots.clear();
    _due.clear();
}

}  // namespace Engine
