#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::CrashReport {

// The analytics-consent action the SDK host raises with the player's explicit analytics
// consent each time it changes; the chosen reporter adds its handler to it.
using AnalyticsConsentEvent = Engine::Event<bool>;

struct CrashReportManagerParameters {
    std::shared_ptr<const Moxel::ZantrySettings> ZantrySettings;
    // Shared with the host, which keeps raising it.
    std::shared_ptr<CrashReport::AnalyticsConsentEvent> AnalyticsConsentEvent;
};

}  // namespace Zantry::Moxel::CrashReport
