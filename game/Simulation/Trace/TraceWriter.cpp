// One JSON object per line, stamped with the current World's game clock and frame count.
#include "Simulation/Trace/TraceWriter.h"

#include "engine/core/World.h"

#include <cmath>

namespace Simulation {

void TraceWriter::Write(std::string_view ev, const nlohmann::ordered_json& fields) {
    const Engine::Clock& clock = Engine::World::Current().GetClock();
    if (clock.frameCount < _firstFrame) return;
    nlohmann::ordered_json line{{"t", Seconds(clock.nowSeconds)}, {"frame", clock.frameCount}, {"ev", ev}};
    if (fields.is_object()) line.update(fields);
    _out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

double TraceWriter::Seconds(double value) { return std::round(value * 1e6) / 1e6; }

double TraceWriter::Distance(double value) { return std::round(value * 1e3) / 1e3; }

}  // namespace Simulation
