#pragma once
// The race the player plays against, as the level driver sees it whatever the difficulty: it
// starts when play starts, stops when the level is decided and lets go of its tasks at clean-up.
namespace Gameplay::AI {

class IOpponent {
public:
    virtual ~IOpponent() = default;

    virtual void Active() = 0;
    // Stops playing; the opponent is not restarted afterwards.
    virtual void Disable() = 0;
    // Stops like Disable, and drops its waiting tasks so none resumes.
    virtual void Clear() = 0;

protected:
    IOpponent() = default;
    IOpponent(const IOpponent&) = default;
    IOpponent& operator=(const IOpponent&) = default;
};

}  // namespace Gameplay::AI
