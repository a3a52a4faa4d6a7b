#pragma once
// Keeps the started tasks and routines of a World and resumes those whose wait is over, in order
// of wake time and then of start. Tasks whose owner is gone are destroyed, not resumed.
#include "engine/async/Task.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace Engine {

struct TaskRoot {
    Task::Handle top;                  // the outermost coroutine (owned here)
    std::coroutine_handle<> waiting;   // the innermost coroutine, suspended on a wait
    Lifetime::Watch owner;
    double wakeTime = 0.0;             // on the clock the wait chose
    bool unscaled = false;
    int wakeFrame = 0;                 // never resumed before this frame
    long long order = 0;               // start order, for ties
    bool scheduled = false;
    bool finished = false;
    bool stopped = false;
};

class Scheduler {
public:
    ~Scheduler();
    TaskHandle Start(Task task, Lifetime::Watch owner);
    // Called by the awaiters of the task currently running.
    void WaitUntil(std::coroutine_handle<> h, double wakeTime, bool unscaled);
    void WaitNextFrame(std::coroutine_handle<> h);
    // Step 4 of the frame.
    void ResumeDue();
    size_t RunningCount() const;
    // Destroys every task (World teardown).
    void Clear();

    TaskRoot* Current() const { return _current; }

private:
    void Run(const std::shared_ptr<TaskRoot>& root, std::coroutine_handle<> h);
    void Finish(TaskRoot& root);

    std::vector<std::shared_ptr<TaskRoot>> _roots;
    std::vector<std::shared_ptr<TaskRoot>> _due;   // reused each frame
    TaskRoot* _current = nullptr;
    long long _nextOrder = 0;
};

} // namespace Engine
