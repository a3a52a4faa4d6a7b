/*
 * Gives the reasons a send or an upgrade is refused their written names, through the lookup
 * helpers of EnumNames.h.
 */
#pragma once
// Member names of SendRefusal and UpgradeRefusal, for what writes a refusal down (the trace,
// the bot protocol): "COOLING_DOWN", "TOP_LEVEL".
#include "Core/EnumNames.h"
#include "Core/SendRefusal.h"
#include "Core/UpgradeRefusal.h"

template <>
struct Core::EnumNames<Core::SendRefusal> {
    using enum Core::SendRefusal;
    // A member left out of this table would get an empty name from NameOf and could not be parsed
    // back, so a new refusal needs its entry and a larger array size.
    static constexpr std::array<std::pair<Core::SendRefusal, std::string_view>, 7> Members{{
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
struct Core::EnumNames<Core::UpgradeRefusal> {
    using enum Core::UpgradeRefusal;
    // EnumNameList lists the names in this order; lookups compare members, so the order does not
    // affect them.
    static constexpr std::array<std::pair<Core::UpgradeRefusal, std::string_view>, 6> Members{{
        {NONE, "NONE"},
        {NOT_OWN_NODE, "NOT_OWN_NODE"},
        {BASE_LEVEL, "BASE_LEVEL"},
        {TOP_LEVEL, "TOP_LEVEL"},
        {TOO_FEW_UNITS, "TOO_FEW_UNITS"},
        {NOT_UPGRADABLE, "NOT_UPGRADABLE"},
    }};
};
