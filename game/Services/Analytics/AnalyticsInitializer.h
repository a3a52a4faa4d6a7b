#pragma once
// Starts the analytics service once when the application starts. The game reports no events of
// its own; it only asks the service to come up.
#include "engine/core/Component.h"

namespace Services::Analytics {

class AnalyticsInitializer : public Engine::Component {
public:
    void OnCreate() override;
};

}  // namespace Services::Analytics
