/*
 * Hands out one logging context and two categories made from it; they are created on first use and
 * then kept for the rest of the process.
 */
#include "sdk/core/identity/IdentityLogger.h"

#include <memory>

namespace Zantry::Identity {

using Moxel::Core::Diagnostics::LogCategory;
using Moxel::Core::Diagnostics::LogChannelType;
using Moxel::Core::Diagnostics::LogContext;

LogContext& IdentityLogger::Context() {
    static const auto context = std::make_shared<LogContext>("IdentityLogger");
    return *context;
}

LogCategory& IdentityLogger::Auth() {
    // Runs Context() while this static is being built, so the context exists before the category.
    static const auto category =
        Context().GetOrCreateCategory("Auth", LogChannelType::All)->Reference();
    return *category;
}

LogCategory& IdentityLogger::StickyId() {
    static const auto category =
        Context().GetOrCreateCategory("StickyId", LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Identity
