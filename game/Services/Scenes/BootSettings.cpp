// The frame-rate settings and the start banner.
#include "Services/Scenes/BootSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Services::Scenes {

// Passes both constants to the engine clock before logging, so the second log line shows the
// values Time reports after the change; a VSYNC_COUNT of 0 becomes false.
void BootSettings::Apply() {
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    Engine::Time::SetVSync(VSYNC_COUNT != 0);
    Engine::Debug::Log("\n================= [S T A R T   G A M E]  ================");
    Engine::Debug::Log("targetFrameRate {0} vSyncCount {1} ", Engine::Time::TargetFrameRate(),
                       Engine::Time::VSync() ? 1 : 0);
}

}  // namespace Services::Scenes
