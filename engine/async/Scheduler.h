#pragma once
// Keeps the started tasks and routines of a World and resumes those whose wait is over, in order
// of wake time and then of start. Tasks whose owner is gone are destroyed, not resumed.
#include "engine/async/RecyclingPool.h"
#include "engine/async/Task.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace Engine {

struct TaskRoot {
    Task::Handle top;                 // the outermost coroutine (owned here)
    std::coroutine_handle<> waiting;  // the innermost coroutine, suspended on a wait
    Lifetime::Watch owner;
    double wakeTime = 0.0;  // on the clock the wait chose
    bool unscaled = false;
    int wakeFrame = 0;    // never resumed before this frame
    long long order = 0;  // start order, for ties
    bool scheduled = false;
    bool running = false;  // on the call stack now: its frame must not be destroyed
    bool finished = false;
    bool stopped = false;
};

struct Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    TaskHandle Start(Task task, Lifetime::Watch owner);
    // Stops a task: it never resumes; its frame is destroyed now, or as soon as it suspends
    // when it is the one running.
    static void Stop(TaskRoot& root);
    // Called by the awaiters of the task currently running; `seconds` on the game clock, or the
    // application clock when `unscaled`.
    void WaitFor(std::coroutine_handle<> h, double seconds, bool unscaled);
    void WaitNextFrame(std::coroutine_handle<> h);
    // Step 4 of the frame.
    void ResumeDue();
    size_t RunningCount() const;
    // Destroys every task (World teardown).
    void Clear();

    TaskRoot* Current() const { return _current; }
    // Coroutine frames, task records and cancellation states of this World's tasks.
    RecyclingPool& Pool() { return _pool; }
    // The current World's pool, or null when no World is current (blocks then come from the heap).
    static RecyclingPool* CurrentPool();

private:
    void Run(const std::shared_ptr<TaskRoot>& root, std::coroutine_handle<> h);
    static void DestroyFrame(TaskRoot& root);
    static bool HasEnded(const TaskRoot& root);
    bool IsDue(const TaskRoot& root) const;
    TaskRoot& Waiting(std::coroutine_handle<> h);
    // Destroys the frames of stopped tasks and of tasks whose owner is gone, and drops every
    // ended entry.
    void Sweep();

    RecyclingPool _pool;  // first: destroyed after every task of the lists below
    const Clock& _clock;
    std::vector<std::shared_ptr<TaskRoot>> _roots;
    std::vector<std::shared_ptr<TaskRoot>> _due;  // reused each frame
    TaskRoot* _current = nullptr;
    long long _nextOrder = 0;
};

}  // namespace Engine
