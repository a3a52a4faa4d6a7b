#pragma once
// Member names of NodeType, as level files and the bot protocol write them: "BUILD", "TOWER".
#include "Gameplay/Map/NodeType.h"
#include "Services/Data/EnumNames.h"

template <>
struct Services::Data::EnumNames<Gameplay::Map::NodeType> {
    using enum Gameplay::Map::NodeType;
    static constexpr std::array<std::pair<Gameplay::Map::NodeType, std::string_view>, 5> Members{{
        {BUILD, "BUILD"},
        {TRANSIT, "TRANSIT"},
        {TOWER, "TOWER"},
        {FORGE, "FORGE"},
        {SHIELD, "SHIELD"},
    }};
};
