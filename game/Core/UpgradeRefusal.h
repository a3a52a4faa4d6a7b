#pragma once
// Why a node's statistics turn an upgrade down. NodeStats decides it once, for the upgrade itself
// and for whoever answers the player's refused double tap.
namespace Core {

enum class UpgradeRefusal {
    NONE,           // the upgrade would go
    NOT_OWN_NODE,   // the node is not the asking race's
    BASE_LEVEL,     // a BASE node is still developing and cannot be upgraded
    TOP_LEVEL,      // the node stands at its highest level
    TOO_FEW_UNITS,  // fewer units than the current level's upgrade threshold
    NOT_UPGRADABLE,  // the node's kind never rises by request (a forge)
};

}  // namespace Core
