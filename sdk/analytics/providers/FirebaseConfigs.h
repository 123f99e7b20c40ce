/*
 * Plain records for the Firebase provider, each paired with an ENGINE_RECORD line that names its
 * fields. In a default-built record every switch is off. Country rules are nested as text:
 * customEvents holds the JSON of a list whose items can replace the threshold and event name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// Remote configuration of the Firebase provider.
struct FirebaseAdImpressionConfig {
    bool sendUnderAdMob = false;
};
// The list repeats the struct's members by name, so a new member has to be added in both places.
ENGINE_RECORD(FirebaseAdImpressionConfig, sendUnderAdMob)

struct FirebaseMessagingConfig {
    bool pushNotificationsEnabled = false;
};
ENGINE_RECORD(FirebaseMessagingConfig, pushNotificationsEnabled)

struct FirebaseAdRevenueEventConfig {
    bool enabled = false;
    bool aggregateRevenueByFormat = false;
    std::string defaultEventName = "ad_revenue";
    float defaultRevenueThreshold = 0.01f;
    // JSON of FirebaseAdRevenueEventCountryConfig; blank: no country rules.
    std::string customEvents;
};
ENGINE_RECORD(FirebaseAdRevenueEventConfig, enabled, aggregateRevenueByFormat, defaultEventName,
              defaultRevenueThreshold, customEvents)

struct FirebaseAdRevenueEventCountryItem {
    // An item that sets only its countries falls back to 0.01 and "ad_revenue", unless those
    // defaults were changed.
    std::vector<std::string> countries;
    // Negative: the default threshold.
    float threshold = -1;
    // Empty: the default event name.
    std::string event_name;
};
ENGINE_RECORD(FirebaseAdRevenueEventCountryItem, countries, threshold, event_name)

struct FirebaseAdRevenueEventCountryConfig {
    std::vector<FirebaseAdRevenueEventCountryItem> items;
};
ENGINE_RECORD(FirebaseAdRevenueEventCountryConfig, items)

void RegisterFirebaseRecordTypes();

}  // namespace Zantry::Moxel::Internal::Analytics
