#pragma once
// Thin wrappers over the engine's debug log for quick developer output.
#include "engine/core/Color.h"
#include "engine/core/Debug.h"

#include <string>

namespace Util {

class DebugUtility {
public:
    // Writes `msg` at information level; anything the log's formatter can print is accepted.
    template <typename Message>
    static void Print(const Message& msg) {
        Engine::Debug::Log("{0}", msg);
    }

    // Kept for call sites that tint their output; the log has no colours, so it writes nothing.
    static void PrintColor(const std::string& msg, const Engine::Color& color);
};

}  // namespace Util
