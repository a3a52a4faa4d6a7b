#pragma once
// The timed moments of a battle that the rules decide rather than the pictures: every travelling
// unit's landing and every standing figure's grow-in (whose end announces a finished upgrade and
// repeats the win pose). They are plain records in one array, stepped once a frame in the frame's
// tween phase, in the order they started, each summing the frame's game time in float exactly as
// the jump and grow-in tweens they time would; so a battle lands the same units in the same frame
// and order whether its figures are drawn or not. What starts while the clock steps waits for the
// next frame, as a tween started in that phase would.
//
// The clock steps through one tween of its own, bound to the map's object. When every tween is
// killed (the level is cleared), its records are killed with it: nothing pending lands or grows
// in afterwards, and the units in the air stay counted, as the figures would stay out of their
// pools.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/Units/Unit.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Gameplay::Rules {

// One travelling unit on one hop, by node index.
struct Flight {
    int From = 0;
    int To = 0;
    Core::RaceType Race = Core::RaceType::NONE;
    Core::WarriorLevel Level = Core::WarriorLevel::BASE;
    // A direct send's unit, or a path's unit on its last hop: it joins To on landing; a unit
    // landing on a middle node of a path only ends its hop.
    bool JoinsTarget = true;
    Engine::Ref<Units::Unit> Figure;  // the drawn figure, none when nothing is drawn
};

// A standing figure growing in on node Node.
struct GrowIn {
    int Node = 0;
    uint32_t Figure = 0;  // the node's figure number when it started
    bool AnnouncesUpgrade = false;
};

class BattleClock {
public:
    class Listener {
    public:
        virtual void OnLanded(const Flight& flight) = 0;
        // Only for the figure still standing on its node: a replaced one grows in silently.
        virtual void OnGrownIn(const GrowIn& growIn) = 0;

    protected:
        ~Listener() = default;
    };

    // `owner`: the map's object, which the clock's tween is bound to.
    BattleClock(Listener& listener, const Engine::Object& owner);
    ~BattleClock();
    BattleClock(const BattleClock&) = delete;
    BattleClock& operator=(const BattleClock&) = delete;

    // Room for this many records at once and `nodes` nodes, made now so the battle allocates none.
    void Reserve(size_t records, size_t nodes);

    void Launch(Flight flight, float seconds);
    // A new figure stands on `node`: it grows in for `seconds`; whatever stood there before is
    // replaced, so its own grow-in ends silently.
    void StartGrowIn(int node, float seconds, bool announcesUpgrade);
    // The figure on `node` is gone: its grow-in ends silently.
    void DropFigure(int node);

    // Travelling units of `race` launched and not yet landed.
    int UnitsInFlight(Core::RaceType race) const;
    size_t PendingCount() const;

    // A pending landing or grow-in, as the clock steps it.
    struct Record {
        enum class Kind : uint8_t { FLIGHT, GROW_IN };
        Kind Kind = Kind::FLIGHT;
        bool Live = true;
        float Elapsed = 0.0f;
        float Duration = 0.0f;
        Rules::Flight Flight;
        Rules::GrowIn GrowIn;
    };
    // In start order; records done this frame are gone once the clock has stepped.
    const std::vector<Record>& Records() const { return _records; }

private:
    void Add(Record record);
    void KeepTicking();
    void Step(float delta);
    void Fire(const Record& record);
    uint32_t& FigureOf(int node);
    int& InFlight(Core::RaceType race);

    Listener& _listener;
    const Engine::Object& _owner;
    Engine::Tween _ticker;
    std::vector<Record> _records;    // in start order
    std::vector<uint32_t> _figures;  // by node: the number of its standing figure
    std::vector<int> _inFlight;      // by race
};

}  // namespace Gameplay::Rules
