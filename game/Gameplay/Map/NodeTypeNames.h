#pragma once
// Member names of NodeType, as level files and the bot protocol write them: "BUILD", "TOWER".
#include "Core/EnumNames.h"
#include "Core/NodeType.h"

template <>
struct Core::EnumNames<Core::NodeType> {
    using enum Core::NodeType;
    static constexpr std::array<std::pair<Core::NodeType, std::string_view>, 5> Members{{
        {BUILD, "BUILD"},
        {TRANSIT, "TRANSIT"},
        {TOWER, "TOWER"},
        {FORGE, "FORGE"},
        {SHIELD, "SHIELD"},
    }};
};
