/*
 * Gives the SDK's own log categories one shared context and a fixed accessor each. Every accessor
 * goes through the same helper, which looks the name up in the context and forces the category
 * into existence, then keeps the result in a function-local static for later calls.
 */
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel::Core {

using namespace Diagnostics;

namespace {
std::shared_ptr<LogCategory> Category(const char* name) {
    return ZantryMoxelLogger::Context().GetOrCreateCategory(name, LogChannelType::All)->Reference();
}
}  // namespace

LogContext& ZantryMoxelLogger::Context() {
    static const auto context = std::make_shared<LogContext>("ZantryMoxelLogger");
    return *context;
}

LogCategory& ZantryMoxelLogger::Main() {
    // Initialised once even when threads race, and the held pointer keeps the returned reference
    // valid.
    static const auto category = Category("Main");
    return *category;
}
LogCategory& ZantryMoxelLogger::Ads() {
    static const auto category = Category("Ads");
    return *category;
}
LogCategory& ZantryMoxelLogger::Internal() {
    static const auto category = Category("Internal");
    return *category;
}
LogCategory& ZantryMoxelLogger::SplashScreen() {
    static const auto category = Category("SplashScreen");
    return *category;
}
LogCategory& ZantryMoxelLogger::FontTracker() {
    static const auto category = Category("FontTracker");
    return *category;
}
LogCategory& ZantryMoxelLogger::Debugger() {
    static const auto category = Category("Debugger");
    return *category;
}
LogCategory& ZantryMoxelLogger::IntegrationCheck() {
    static const auto category = Category("IntegrationCheck");
    return *category;
}

// Looks the names up again, but the context returns the same category objects as the accessors, so
// a change made through this list shows there too. A new accessor needs its own entry here.
std::vector<std::shared_ptr<LogCategory>> ZantryMoxelLogger::GetLogCategories() {
    return {Category("Main"),
            Category("Ads"),
            Category("Internal"),
            Category("SplashScreen"),
            Category("FontTracker"),
            Category("Debugger"),
            Category("IntegrationCheck")};
}

}  // namespace Zantry::Moxel::Core
