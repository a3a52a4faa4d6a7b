#pragma once
// Why the map turns a send down. The map decides it once, for the requests it carries out and for
// anyone who asks beforehand (the autoplayer, feedback to the player), so the reasons and the
// requests never disagree.
namespace Core {

enum class SendRefusal {
    NONE,              // the send would go
    NOT_OWN_NODE,      // the sender is not the asking race's
    BASE_LEVEL,        // a BASE node sends nothing
    TOO_FEW_UNITS,     // fewer units than the map's minimum for a send
    COOLING_DOWN,      // the sender is still restoring after its last send
    TARGET_IS_SOURCE,  // a node cannot send to itself
    NO_PATH,           // no route to the distant target through the sender's own nodes
};

}  // namespace Core
