// Observes the bus and writes each record as a trace line.
#include "Simulation/Trace/BusTrace.h"

#include "Services/Events/EventBusObserver.h"
#include "Simulation/Trace/BusRecordJson.h"

namespace Simulation {

BusTrace::BusTrace(TraceWriter& writer) {
    Services::Events::EventBusObserver::Set([&writer](const std::type_info& type, const void* record) {
        nlohmann::ordered_json fields{{"type", BusRecordJson::TypeName(type)}};
        BusRecordJson::AddFields(type, record, fields);
        writer.Write("bus", fields);
    });
}

BusTrace::~BusTrace() { Services::Events::EventBusObserver::Set(nullptr); }

}  // namespace Simulation
