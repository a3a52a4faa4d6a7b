// Debug-log wrappers.
#include "Util/DebugUtility.h"

namespace Util {

void DebugUtility::PrintColor(const std::string& /*msg*/, const Engine::Color& /*color*/) {}

}  // namespace Util
