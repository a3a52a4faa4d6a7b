/*
 * Gives two refusal enums their text by specialising the EnumNames template once for each. Each
 * specialisation holds a constexpr table that pairs an enumerator with its own spelling. The
 * tables are compile-time data with no state and no order of use.
 */
#pragma once
// Member names of SendRefusal and UpgradeRefusal, for what writes a refusal down (the trace,
// the bot protocol): "COOLING_DOWN", "TOP_LEVEL".
#include "Gameplay/Map/SendRefusal.h"
#include "Gameplay/Map/UpgradeRefusal.h"
#include "Services/Data/EnumNames.h"

template <>
struct Services::Data::EnumNames<Gameplay::Map::SendRefusal> {
    using enum Gameplay::Map::SendRefusal;
    // The size is written by hand and has to grow with the list: too many entries fail to compile,
    // while too few leave value-initialised pairs with an empty name at the end.
    static constexpr std::array<std::pair<Gameplay::Map::SendRefusal, std::string_view>, 7> Members{{
        {NONE, "NONE"},
        {NOT_OWN_NODE, "NOT_OWN_NODE"},
        {BASE_LEVEL, "BASE_LEVEL"},
        {TOO_FEW_UNITS, "TOO_FEW_UNITS"},
        {COOLING_DOWN, "COOLING_DOWN"},
        {TARGET_IS_SOURCE, "TARGET_IS_SOURCE"},
        {NO_PATH, "NO_PATH"},
    }};
};

template <>
struct Services::Data::EnumNames<Gameplay::Map::UpgradeRefusal> {
    using enum Gameplay::Map::UpgradeRefusal;
    static constexpr std::array<std::pair<Gameplay::Map::UpgradeRefusal, std::string_view>, 6> Members{{
        {NONE, "NONE"},
        {NOT_OWN_NODE, "NOT_OWN_NODE"},
        {BASE_LEVEL, "BASE_LEVEL"},
        {TOP_LEVEL, "TOP_LEVEL"},
        {TOO_FEW_UNITS, "TOO_FEW_UNITS"},
        {NOT_UPGRADABLE, "NOT_UPGRADABLE"},
    }};
};
