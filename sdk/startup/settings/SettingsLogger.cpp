/*
 * Creates the settings' log context and its Main category on first use and keeps both until exit;
 * Main obtains its category from Context.
 */
#include "sdk/startup/settings/SettingsLogger.h"

namespace Zantry::Moxel {

using namespace Core::Diagnostics;

LogContext& SettingsLogger::Context() {
    static const auto context = std::make_shared<LogContext>("SettingsLogger");
    return *context;
}

LogCategory& SettingsLogger::Main() {
    static const auto category =
        Context().GetOrCreateCategory("Main", LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel
