#pragma once
// The trace form of an event-bus record, known only by its type: the record's class name and its
// fields under their own names, enumerations as member names and vectors as [x, y, z]. Every
// record type of Services/Events/GameEvents.h is known; a type that is not (a record added later)
// still gets its class name, with no fields.
#include <nlohmann/json.hpp>

#include <string>
#include <typeinfo>

namespace Simulation {

class BusRecordJson {
public:
    // The class name without its namespace: "ChangeUnitsNumberEvent".
    static std::string TypeName(const std::type_info& recordType);
    // Adds the record's fields to `fields`; `record` points to an object of `recordType`.
    static void AddFields(const std::type_info& recordType, const void* record, nlohmann::ordered_json& fields);
};

}  // namespace Simulation
