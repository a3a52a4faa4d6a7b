#pragma once
// The visible answer to a send or an upgrade the map turned down, at the node that refused: the
// reason comes with GestureRefusedEvent from the map's own decision, and the look names it — a
// cooling sender shakes and flashes a ring in its owner's colour (its cool-down), a send with no
// route through own nodes draws a red cross on the target, a sender with too few units or a node
// that cannot rise shows a word ("TOO FEW", "NOT ENOUGH", "MAX LEVEL", "NOT READY", and "NO
// UPGRADES" on a kind that never rises), and a press on a node that is not the player's shakes it
// with "NOT YOURS".
//
// A few marks are made by the recipe and reused, the oldest first when all are showing. Each is
// placed over its node's projected centre every frame, so it stays on the node while the camera
// moves; it shakes for SHAKE_SECONDS and is gone after SHOW_SECONDS, on the game clock.
#include "Gameplay/Map/MapController.h"
#include "Services/Data/GameSettings/MapSettings.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Gameplay::UI::Gesture {

class RefusalView : public Engine::Component {
public:
    static constexpr float SHOW_SECONDS = 0.9f;
    static constexpr float SHAKE_SECONDS = 0.35f;
    static constexpr float SHAKE_PIXELS = 16.0f;
    static inline const Engine::Color CROSS_COLOR{0.9f, 0.16f, 0.14f, 1.0f};
    static inline const Engine::Color WORD_COLOR{1.0f, 1.0f, 1.0f, 1.0f};  // the words and the ring's rim

    // One mark: its root element and the three looks, only one shown at a time. The ring is a
    // white rim around a band in the owner's colour, so it shows on the owner's own hex.
    struct Mark {
        Engine::Ref<Engine::GameObject> Root;
        Engine::Ref<Engine::GameObject> Ring;
        Engine::Ref<Engine::Image> RingBand;
        Engine::Ref<Engine::GameObject> Cross;
        Engine::Ref<Engine::Text> Word;
    };
    // The marks, set once by the recipe; all start hidden.
    void SetMarks(std::vector<Mark> marks);
    // The map whose nodes refuse, and its race colours for the rings.
    void Setup(Map::MapController& map, const Services::Data::GameSettings::MapSettings& settings);

    // The word a refusal shows; empty for a refusal shown without one.
    static std::string WordFor(const Services::Events::GestureRefusedEvent& evt);

    void OnGestureRefusedHandler(const Services::Events::GestureRefusedEvent& evt);
    // The marks showing now, by the node they stand on.
    std::vector<int> ShownAtNodes() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Showing {
        int NodeIndex = -1;
        float Since = 0.0f;
    };
    Map::INode* NodeAt(int index) const;
    Engine::Color RingColor(Core::RaceType owner) const;
    void Place(const Mark& mark, const Showing& showing, float now) const;

    std::vector<Mark> _marks;
    std::vector<Showing> _showing;  // per mark; NodeIndex -1 when hidden
    size_t _next = 0;
    Engine::Ref<Map::MapController> _map;
    std::vector<Services::Data::GameSettings::RaceSettings> _raceColors;
};

}  // namespace Gameplay::UI::Gesture
