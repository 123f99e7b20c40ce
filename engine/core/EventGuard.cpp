/*
 * Turns an exception caught in an event handler, of known type or not, into a log entry.
 */
#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace Engine::detail {

void LogGuardedException(const std::exception& e) {
    Debug::LogException(e);
}
void LogGuardedUnknown() {
    Debug::LogError("Unknown exception in an event handler");
}

}  // namespace Engine::detail
