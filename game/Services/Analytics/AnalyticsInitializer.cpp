// This build carries no analytics backend and sends nothing over the network; initialising it is
// one log line, where a platform build would call its service.
#include "Services/Analytics/AnalyticsInitializer.h"

#include "engine/core/Debug.h"

namespace Services::Analytics {

void AnalyticsInitializer::OnCreate() { Engine::Debug::Log("[ANALYTICS]: initialized"); }

}  // namespace Services::Analytics
