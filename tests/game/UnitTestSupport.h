#pragma once
// Shared set-up for the tests of units, the unit factory and the node presentation: factory
// settings with the real unit template for chosen races and levels, race colours, and a recorder
// for one event-bus channel.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/ColorPair.h"
#include "Scenes/Prefabs/UnitPrefab.h"
#include "Services/Data/GameSettings/FactorySettings.h"
#include "Services/Events/EventBus.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace Testing {

inline const Gameplay::ColorPair RED_COLORS{{0.9f, 0.1f, 0.1f, 1.0f}, {0.3f, 0.0f, 0.0f, 1.0f}};
inline const Gameplay::ColorPair BLUE_COLORS{{0.1f, 0.2f, 0.9f, 1.0f}, {0.0f, 0.0f, 0.3f, 1.0f}};

inline const std::vector<Core::WarriorLevel> ALL_LEVELS{Core::WarriorLevel::BASE, Core::WarriorLevel::SIMPLE,
                                                        Core::WarriorLevel::STRONG, Core::WarriorLevel::ADVANCED,
                                                        Core::WarriorLevel::TOP};

// Every race listed gets one archetype per level, made with the real unit template.
inline Services::Data::GameSettings::FactorySettings MakeFactorySettings(
    const std::vector<Core::RaceType>& races, int poolSize,
    const std::vector<Core::WarriorLevel>& levels = ALL_LEVELS) {
    Services::Data::GameSettings::FactorySettings settings;
    for (auto race : races) {
        Services::Data::Characters::CharacterStuff::RaceModel model;
        model.Type = race;
        for (auto level : levels) model.UnitArchetypeCollection.push_back({level, {}, poolSize});
        settings.CharacterStuff.RaceCollection.push_back(model);
    }
    Scenes::Prefabs::UnitPrefab::AssignTemplates(settings.CharacterStuff);
    return settings;
}

// The yaw in degrees that a rotation turns the forward axis to.
inline float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// Keeps every record raised on the channel of T while it lives.
template <typename T>
class EventRecorder {
public:
    EventRecorder() { Services::Events::EventBus<T>::AddListener(this, &EventRecorder::OnEvent); }
    ~EventRecorder() { Services::Events::EventBus<T>::RemoveListener(this, &EventRecorder::OnEvent); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void OnEvent(const T& record) { Records.push_back(record); }
    std::vector<T> Records;
};

}  // namespace Testing
