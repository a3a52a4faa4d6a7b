// Stepping the battle's timed records in start order, on the game clock of the tween phase.
#include "Gameplay/Rules/BattleClock.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <limits>

namespace Gameplay::Rules {

namespace {
// Races a table is first made for; more grow it.
constexpr size_t RACE_ROOM = 8;
}  // namespace

BattleClock::BattleClock(Listener& listener, const Engine::Object& owner) : _listener(listener), _owner(owner) {
    _inFlight.resize(RACE_ROOM);
}

BattleClock::~BattleClock() { _ticker.Kill(); }

void BattleClock::Reserve(size_t records, size_t nodes) {
    _records.reserve(records);
    if (_figures.size() < nodes) _figures.resize(nodes);
}

void BattleClock::Launch(Flight flight, float seconds) {
    ++InFlight(flight.Race);
    Record record;
    record.Kind = Record::Kind::FLIGHT;
    record.Duration = std::max(seconds, 0.0f);
    record.Flight = std::move(flight);
    Add(std::move(record));
}

void BattleClock::StartGrowIn(int node, float seconds, bool announcesUpgrade) {
    Record record;
    record.Kind = Record::Kind::GROW_IN;
    record.Duration = std::max(seconds, 0.0f);
    record.GrowIn = {node, ++FigureOf(node), announcesUpgrade};
    Add(std::move(record));
}

void BattleClock::DropFigure(int node) { ++FigureOf(node); }

int BattleClock::UnitsInFlight(Core::RaceType race) const {
    const auto slot = static_cast<size_t>(race);
    return slot < _inFlight.size() ? _inFlight[slot] : 0;
}

size_t BattleClock::PendingCount() const {
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(), [](const Record& r) { return r.Live; }));
}

void BattleClock::Add(Record record) {
    KeepTicking();
    _records.push_back(std::move(record));
}

// The tween that steps the clock never ends by itself; once it is gone (every tween killed), the
// records it would have stepped are gone too.
void BattleClock::KeepTicking() {
    if (_ticker.IsActive()) return;
    _records.clear();
    _ticker = Engine::Tweens::FloatTo([] { return 0.0f; }, [this](float) { Step(Engine::Time::Delta()); }, 1.0f,
                                      std::numeric_limits<float>::max())
                  .SetLink(_owner);
}

void BattleClock::Step(float delta) {
    const size_t count = _records.size();  // records started by a landing wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Record& record = _records[i];
        if (!record.Live) continue;
        record.Elapsed += delta;
        if (!(record.Elapsed >= record.Duration)) continue;
        record.Live = false;
        const Record done = record;  // a landing may add records and move the array
        Fire(done);
    }
    std::erase_if(_records, [](const Record& r) { return !r.Live; });
}

void BattleClock::Fire(const Record& record) {
    if (record.Kind == Record::Kind::GROW_IN) {
        if (record.GrowIn.Figure == FigureOf(record.GrowIn.Node)) _listener.OnGrownIn(record.GrowIn);
        return;
    }
    _listener.OnLanded(record.Flight);
    --InFlight(record.Flight.Race);
}

uint32_t& BattleClock::FigureOf(int node) {
    const auto slot = static_cast<size_t>(node);
    if (slot >= _figures.size()) _figures.resize(slot + 1);
    return _figures[slot];
}

int& BattleClock::InFlight(Core::RaceType race) {
    const auto slot = static_cast<size_t>(race);
    if (slot >= _inFlight.size()) _inFlight.resize(slot + 1);
    return _inFlight[slot];
}

}  // namespace Gameplay::Rules
