#pragma once
// A game controller that exists only in software: SDL sees it as a pad with rumble being plugged
// in, and it records every rumble SDL sends it. It lets the haptics path (a controller appears,
// the window opens it, a pulse rumbles it, it is unplugged) run without any hardware. SDL's game
// controller subsystem must be running (an SdlWindow starts it).
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Engine {

class VirtualGamepad {
public:
    struct Rumble {
        uint16_t lowFrequency;
        uint16_t highFrequency;
    };

    // Plugs the pad in. Throws std::runtime_error naming SDL's reason when it cannot.
    VirtualGamepad();
    // Unplugs it, if still plugged in.
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    void Unplug();
    // Rumbles in the order SDL sent them; SDL sends a stop (0, 0) when a timed rumble ends.
    const std::vector<Rumble>& Rumbles() const { return _rumbles; }

private:
    static int OnRumble(void* self, uint16_t lowFrequency, uint16_t highFrequency);

    int _deviceIndex = -1;
    std::vector<Rumble> _rumbles;
};

}  // namespace Engine
