// A table from record type to its field writer, built once. Adding a record type to the bus
// means adding one line here; until then its trace lines carry the class name alone.
#include "Simulation/Trace/BusRecordJson.h"

#include "Core/RefusalNames.h"
#include "Core/UnitEnumNames.h"
#include "Services/Events/GameEvents.h"
#include "Simulation/Trace/TraceWriter.h"
#include "Util/TypeName.h"

#include <array>
#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Simulation {
namespace {

using namespace Services::Events;
using Json = nlohmann::ordered_json;
using FieldWriter = std::function<void(const void*, Json&)>;

// Each component goes through TraceWriter::Distance, the same conversion MapTrace uses for node
// positions, so coordinates in "bus" and "init" lines can be compared.
nlohmann::ordered_json Vector(const glm::vec3& v) {
    return Json::array({TraceWriter::Distance(v.x), TraceWriter::Distance(v.y), TraceWriter::Distance(v.z)});
}

// The Name overloads let a field writer call Name(r.X) for an enumeration field of a record; the
// field's type picks the table or lookup.
std::string_view Name(Core::RaceType race) { return Core::NameOf(race); }

// The enumerator's value is the index, so the list must keep the order of VibrationType: value 2
// gives "MEDIUM", value 4 gives "UNKNOWN". A negative value turns into a huge size_t, so the one
// upper bound check covers it too. The views point at string literals and stay valid after the
// local array is gone.
std::string_view Name(VibrationType type) {
    constexpr std::array<std::string_view, 4> names{"SELECTION", "LIGHT", "MEDIUM", "HEAVY"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view("UNKNOWN");
}

// Works like the VibrationType overload: the list follows the values of TutorialType, so value 3
// gives "GROUP_ATTACK" and anything beyond it "UNKNOWN".
std::string_view Name(Core::TutorialType type) {
    constexpr std::array<std::string_view, 4> names{"NONE", "DRAG", "UPGRADE", "GROUP_ATTACK"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view("UNKNOWN");
}

std::string_view Name(Core::SendRefusal reason) { return Core::NameOf(reason); }

std::string_view Name(Core::UpgradeRefusal reason) { return Core::NameOf(reason); }

class FieldTable {
public:
    // The keys are spelled out by hand, so renaming a record's member does not rename its key in
    // the trace. The ordered JSON type keeps keys in the order they are assigned here, which makes
    // that order part of the output.
    FieldTable() {
        Add<GameInitCompleteEvent>([](const auto& r, Json& j) { j["SceneName"] = r.SceneName; });
        Add<SceneLoadFailedEvent>([](const auto& r, Json& j) { j["SceneName"] = r.SceneName; });
        Add<ChangeGamePauseEvent>([](const auto& r, Json& j) { j["IsPaused"] = r.IsPaused; });
        Add<SaveMoneyEvent>([](const auto& r, Json& j) {
            j["CurrentSum"] = r.CurrentSum;
            j["AddedSum"] = r.AddedSum;
        });
        Add<ChangeTutorialStageEvent>([](const auto& r, Json& j) { j["TutorType"] = Name(r.TutorType); });
        Add<TutorialStepFailedEvent>([](const auto& r, Json& j) { j["TutorType"] = Name(r.TutorType); });
        Add<ChangeUnitsNumberEvent>([](const auto& r, Json& j) {
            j["Type"] = Name(r.Type);
            j["Amount"] = r.Amount;
        });
        Add<NodeAttackedEvent>([](const auto& r, Json& j) { j["Position"] = Vector(r.Position); });
        Add<NodeUpgradeStartEvent>([](const auto& r, Json& j) {
            j["RaceType"] = Name(r.RaceType);
            j["Position"] = Vector(r.Position);
        });
        Add<NodeUpgradeCompleteEvent>([](const auto& r, Json& j) {
            j["RaceType"] = Name(r.RaceType);
            j["Position"] = Vector(r.Position);
        });
        Add<SwordCollisionEvent>([](const auto& r, Json& j) { j["Position"] = Vector(r.Position); });
        Add<GestureRefusedEvent>([](const auto& r, Json& j) {
            j["NodeIndex"] = r.NodeIndex;
            j["TargetIndex"] = r.TargetIndex;
            j["SendReason"] = Name(r.SendReason);
            j["UpgradeReason"] = Name(r.UpgradeReason);
        });
        Add<PlayVibroEvent>([](const auto& r, Json& j) { j["Type"] = Name(r.Type); });
        Add<ShowNoticeEvent>([](const auto& r, Json& j) { j["Message"] = r.Message; });
        Add<LevelSummaryEvent>([](const auto& r, Json& j) {
            j["SceneName"] = r.SceneName;
            j["Title"] = r.Title;
            j["IsWin"] = r.IsWin;
            j["IsCampaignComplete"] = r.IsCampaignComplete;
            j["Stars"] = r.Stars;
            j["Duration"] = TraceWriter::Seconds(r.Report.Duration);
            j["UnitsSent"] = r.Report.UnitsSent;
            j["NodesTaken"] = r.Report.NodesTaken;
            // Only the number of samples is written, not the samples themselves.
            j["Samples"] = r.Report.Samples.size();
        });
    }

    // Returns null for a type that was never added. Otherwise the pointer leads into the table's
    // own map, so it is valid as long as the table is.
    const FieldWriter* Find(const std::type_info& type) const {
        const auto found = _writers.find(type);
        return found == _writers.end() ? nullptr : &found->second;
    }

private:
    // Wraps a typed writer as one taking `const void*`. The cast back to T is sound only because
    // the same T makes the key: Find must be asked with the record's real type. Adding a type
    // twice keeps the first writer, since emplace does not replace an entry.
    template <typename T, typename Write>
    void Add(Write write) {
        _writers.emplace(typeid(T),
                         [write](const void* record, Json& fields) { write(*static_cast<const T*>(record), fields); });
    }

    std::unordered_map<std::type_index, FieldWriter> _writers;
};

// Built on the first call and constant from then on, so the pointers Find returns stay good for
// later calls.
const FieldTable& Table() {
    static const FieldTable table;
    return table;
}

}  // namespace

// Keeps what follows the last "::": in "Services::Events::ShowNoticeEvent" that separator is at
// 16, so the name is cut from 18 on. A name without a separator is returned whole.
std::string BusRecordJson::TypeName(const std::type_info& recordType) {
    std::string name = Util::TypeName::Of(recordType);
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

void BusRecordJson::AddFields(const std::type_info& recordType, const void* record, nlohmann::ordered_json& fields) {
    // An unlisted type leaves `fields` as it came, so the "type" entry BusTrace put there is still
    // written.
    if (const FieldWriter* write = Table().Find(recordType)) (*write)(record, fields);
}

}  // namespace Simulation
