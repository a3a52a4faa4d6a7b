#pragma once
// Writes a run's trace as JSON Lines: one object per line whose first members are "t" (the game
// clock, seconds), "frame" (the frame count) and "ev" (what happened), followed by the line's own
// fields. The stamp is read from the current World when the line is written, so a line raised
// inside a frame carries that frame's clock.
#include <nlohmann/json.hpp>

#include <ostream>
#include <string_view>

namespace Simulation {

class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out) : _out(out) {}

    // `fields` is an object (or null for none); its members follow the stamp in their order.
    void Write(std::string_view ev, const nlohmann::ordered_json& fields = nullptr);
    void Flush() { _out.flush(); }
    // Lines of earlier frames are left out: a battle restored from a snapshot traces only what
    // follows the snapshot's frame.
    void SetFirstFrame(long long frame) { _firstFrame = frame; }

    // Numbers are written rounded, so that the trace reads 0.5 rather than 0.49999997.
    static double Seconds(double value);   // to the microsecond
    static double Distance(double value);  // to the thousandth of a world unit

private:
    std::ostream& _out;
    long long _firstFrame = 0;
};

}  // namespace Simulation
