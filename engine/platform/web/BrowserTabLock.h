#pragma once
// One tab of the game at a time: an exclusive Web Lock that a tab asks for when it opens and holds
// until it is closed (the browser lets go of it when the page goes, however it goes). A tab that
// finds the lock held stays in the queue, so it is the next to hold it once the other closes.
// A browser without Web Locks (an old one, a page not served securely) cannot tell tabs apart:
// every tab then holds the lock at once.
#include <string>

namespace Engine {

class BrowserTabLock {
public:
    enum class State { Asking, Held, HeldElsewhere };

    // A tab whose lock has not come within this many milliseconds counts it as held elsewhere
    // (a page just reloaded waits that long for its former self to let go).
    static constexpr int GRACE_MS = 1000;

    explicit BrowserTabLock(std::string name);
    State Current() const;

private:
    std::string _name;
};

}  // namespace Engine
