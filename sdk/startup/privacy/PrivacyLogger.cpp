/*
 * Creates the module's log context and its main category at first use and keeps both in function
 * statics, so the returned references stay valid.
 */
#include "sdk/startup/privacy/PrivacyLogger.h"

#include <memory>

namespace Zantry::Moxel::Privacy {

Core::Diagnostics::LogContext& PrivacyLogger::Context() {
    static const auto context = std::make_shared<Core::Diagnostics::LogContext>("PrivacyLogger");
    return *context;
}

Core::Diagnostics::LogCategory& PrivacyLogger::Main() {
    static const auto category =
        Context().GetOrCreateCategory("Main", Core::Diagnostics::LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Privacy
