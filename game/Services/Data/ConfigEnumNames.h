/*
 * Specialises Core::EnumNames for two enumerations, giving each a compile-time table that pairs
 * every listed value with its text. The two tables are independent and hold no mutable state.
 */
#pragma once
// Member names of the other enumerations that configuration files name: effect kinds and easing
// curves.
#include "Core/EnumNames.h"
#include "Core/VfxType.h"
#include "engine/tween/Ease.h"

template <>
struct Core::EnumNames<Core::VfxType> {
    using enum Core::VfxType;
    // The size is part of the type: an eighth row without raising the 7 does not compile, while
    // raising it without a row leaves a last entry with an empty name.
    static constexpr std::array<std::pair<Core::VfxType, std::string_view>, 7> Members{{
        {START_UPGRADE_BLUE, "START_UPGRADE_BLUE"},
        {START_UPGRADE_RED, "START_UPGRADE_RED"},
        {COMPLETED_UPGRADE_BLUE, "COMPLETED_UPGRADE_BLUE"},
        {COMPLETED_UPGRADE_RED, "COMPLETED_UPGRADE_RED"},
        {DEFENCE, "DEFENCE"},
        {SWORD_STRIKE, "SWORD_STRIKE"},
        {WIN, "WIN"},
    }};
};

template <>
struct Core::EnumNames<Engine::Ease> {
    using enum Engine::Ease;
    // Linear plus six families in In, Out and InOut form: 1 + 6 * 3 = 19.
    static constexpr std::array<std::pair<Engine::Ease, std::string_view>, 19> Members{{
        {Linear, "Linear"},
        {InSine, "InSine"},
        {OutSine, "OutSine"},
        {InOutSine, "InOutSine"},
        {InQuad, "InQuad"},
        {OutQuad, "OutQuad"},
        {InOutQuad, "InOutQuad"},
        {InCubic, "InCubic"},
        {OutCubic, "OutCubic"},
        {InOutCubic, "InOutCubic"},
        {InElastic, "InElastic"},
        {OutElastic, "OutElastic"},
        {InOutElastic, "InOutElastic"},
        {InBack, "InBack"},
        {OutBack, "OutBack"},
        {InOutBack, "InOutBack"},
        {InBounce, "InBounce"},
        {OutBounce, "OutBounce"},
        {InOutBounce, "InOutBounce"},
    }};
};
