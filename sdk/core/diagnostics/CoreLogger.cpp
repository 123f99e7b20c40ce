#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Diagnostics {

LogContext& CoreLogger::Context() {
    static const auto context = std::make_shared<LogContext>("CoreLogger");
    return *context;
}

LogCategory& CoreLogger::Core() {
    static const auto category =
        Context().GetOrCreateCategory("Core", LogChannelType::All)->Reference();
    return *category;
}

LogCategory& CoreLogger::External() {
    static const auto category =
        Context().GetOrCreateCategory("External", LogChannelType::Remote)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
