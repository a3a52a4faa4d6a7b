// The Debug facade: lines go to the current World's logger, or to standard error when no World
// exists (start-up and tools).
#include "engine/core/Debug.h"

#include "engine/core/Logger.h"
#include "engine/core/World.h"

namespace Engine {

void Debug::Write(LogLevel level, std::string text) {
    if (World::HasCurrent()) {
        World::Current().GetLogger().Write(level, text);
        return;
    }
    Logger fallback;
    fallback.SetEcho(true);
    fallback.Write(level, text);
}

}  // namespace Engine
