#include "sdk/core/diagnostics/BlackboardLogger.h"

namespace Zantry::Moxel::Core::Diagnostics {

LogContext& BlackboardLogger::Context() {
    static const auto context = std::make_shared<LogContext>("BlackboardLogger");
    return *context;
}

LogCategory& BlackboardLogger::Main() {
    static const auto category =
        Context().GetOrCreateCategory("Main", LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
