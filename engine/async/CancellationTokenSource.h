#pragma once
// Cooperative cancellation: the owner of a task keeps the source, the task keeps a token and
// looks at it after each wait. Cancelling never cuts a wait short. The shared state comes from the
// current World's scheduler pool when there is one (a source per transfer, many a second).
#include <memory>

namespace Engine {

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && *_state; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : _state(std::move(state)) {}
    std::shared_ptr<const bool> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { *_state = true; }
    bool IsCancellationRequested() const { return *_state; }
    // Tokens handed out keep reading the state they had; the source may be dropped after this.
    void Dispose() {}

private:
    std::shared_ptr<bool> _state;
};

}  // namespace Engine
