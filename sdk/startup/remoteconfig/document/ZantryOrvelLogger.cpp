/*
 * Builds the log context and its category on first use and keeps both for the program's life; Main
 * goes through Context, so asking for the category creates both.
 */
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"

#include <memory>

namespace Zantry::Moxel::Internal::ZantryOrvel {

Core::Diagnostics::LogContext& ZantryOrvelLogger::Context() {
    static const auto context =
        std::make_shared<Core::Diagnostics::LogContext>("ZantryOrvelLogger");
    return *context;
}

Core::Diagnostics::LogCategory& ZantryOrvelLogger::Main() {
    static const auto category =
        Context().GetOrCreateCategory("Main", Core::Diagnostics::LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
