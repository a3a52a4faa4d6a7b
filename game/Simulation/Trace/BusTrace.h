#pragma once
// Writes a "bus" trace line for every record raised on the event bus: "type", the record's class
// name, then its fields under their own names. It is the bus's one observer while it lives.
#include "Simulation/Trace/TraceWriter.h"

namespace Simulation {

class BusTrace {
public:
    explicit BusTrace(TraceWriter& writer);
    ~BusTrace();
    BusTrace(const BusTrace&) = delete;
    BusTrace& operator=(const BusTrace&) = delete;
};

}  // namespace Simulation
