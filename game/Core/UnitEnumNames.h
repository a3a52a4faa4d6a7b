#pragma once
// Member names of RaceType and WarriorLevel, and their JSON form: a race or a level is written by
// its member name ("BLUE", "ADVANCED"); reading an unknown name throws std::invalid_argument that
// lists the accepted names.
#include "Core/EnumNames.h"
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

template <>
struct Core::EnumNames<Core::RaceType> {
    using enum Core::RaceType;
    static constexpr std::array<std::pair<Core::RaceType, std::string_view>, 6> Members{{
        {NONE, "NONE"},
        {NEUTRAL, "NEUTRAL"},
        {RED, "RED"},
        {BLUE, "BLUE"},
        {GREEN, "GREEN"},
        {YELLOW, "YELLOW"},
    }};
};

template <>
struct Core::EnumNames<Core::WarriorLevel> {
    using enum Core::WarriorLevel;
    static constexpr std::array<std::pair<Core::WarriorLevel, std::string_view>, 5> Members{{
        {BASE, "BASE"},
        {SIMPLE, "SIMPLE"},
        {STRONG, "STRONG"},
        {ADVANCED, "ADVANCED"},
        {TOP, "TOP"},
    }};
};

namespace Core {

namespace Detail {
template <typename E>
void EnumFromJson(const nlohmann::json& json, E& value) {
    const auto parsed = json.is_string() ? ParseEnumName<E>(json.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) throw std::invalid_argument(json.dump() + " must be one of " + EnumNameList<E>());
    value = *parsed;
}
}  // namespace Detail

inline void to_json(nlohmann::json& json, RaceType race) { json = NameOf(race); }
inline void from_json(const nlohmann::json& json, RaceType& race) { Detail::EnumFromJson(json, race); }
inline void to_json(nlohmann::json& json, WarriorLevel level) { json = NameOf(level); }
inline void from_json(const nlohmann::json& json, WarriorLevel& level) { Detail::EnumFromJson(json, level); }

}  // namespace Core
