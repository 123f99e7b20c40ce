#pragma once

#include <exception>
#include <string>

#include "sdk/ads/AdsLogger.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

// Runs the handling of one ad SDK callback: what the hubs' listeners throw below it is
// logged here and never goes back into the SDK.
template <class Body>
void RunGuarded(const std::string& tag, const char* eventName, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(tag, "Error handling {0}: {1}", {eventName, e});
    } catch (...) {
        AdsLogger::Main().ErrorTagFormat(tag, "Error handling {0}: {1}", {eventName, "unknown"});
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
