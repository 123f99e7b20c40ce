#include "sdk/core/diagnostics/AppRaterLogger.h"

namespace Zantry::Moxel::Core::Diagnostics {

LogContext& AppRaterLogger::Context() {
    static const auto context = std::make_shared<LogContext>("AppRaterLogger");
    return *context;
}

LogCategory& AppRaterLogger::Main() {
    static const auto category =
        Context().GetOrCreateCategory("Main", LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
