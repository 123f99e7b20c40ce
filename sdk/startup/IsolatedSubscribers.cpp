/*
 * Turns a subscriber's failure into one exception-level log entry, with "unknown exception" as the
 * text when the pointer is null.
 */
#include "sdk/startup/IsolatedSubscribers.h"

#include <stdexcept>

#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel {

void IsolatedSubscribers::Report(const std::exception* exception) {
    if (exception)
        Core::ZantryMoxelLogger::Main().Exception(*exception);
    else
        Core::ZantryMoxelLogger::Main().Exception(std::runtime_error("unknown exception"));
}

}  // namespace Zantry::Moxel
