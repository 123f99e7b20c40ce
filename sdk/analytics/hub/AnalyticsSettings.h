#pragma once

#include <memory>
#include <string>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/ConversionEventsSettings.h"
#include "sdk/analytics/hub/ZantryFunnelsSettings.h"

namespace Zantry::Moxel::Internal::Analytics {

// The analytics destinations of one build (one asset per platform and store): which are
// on, their app ids and tokens, the conversion events and the funnels.
struct AnalyticsSettings {
    static constexpr const char* NAME = "AnalyticsSettings";
    static constexpr const char* RelativePathFromResources = "ZMSettings/";

    std::string platform;
    std::string store;
    bool useFirebaseAnalytics = false;
    bool useRemoteConfig = false;
    std::string adjustAppToken;
    std::string tiktokAppId;
    std::string tiktokAccessToken;
    bool useZantryAnalytics = false;
    ConversionEventsSettings conversionEvents;
    bool isChinaStore = false;
    std::string appleStoreId;
    ZantryFunnelsSettings zantryFunnels;
    std::string gameAnalyticsGameKey;
    std::string gameAnalyticsSecretKey;
    bool excludeGameAnalyticsSDK = false;
    std::string facebookAppId;
    // The privacy-policy addresses the privacy screens show for each destination and store
    // with a consent; never requested. The publisher's own (QEL) is a deployment's.
    std::string gameAnalyticsPrivacyPolicyUrl;
    std::string firebasePrivacyPolicyUrl;
    std::string adjustPrivacyPolicyUrl;
    std::string tiktokPrivacyPolicyUrl;
    std::string zantryPrivacyPolicyUrl;

    // The asset of this platform and store, loaded on the first call and kept. A missing or
    // unreadable asset is logged and answers null; the next call tries again.
    static std::shared_ptr<const AnalyticsSettings> Load();
    // "AnalyticsSettings_" + platform + "_" + store
    static std::string NameByPlatformAndStore(const std::string& platform,
                                              const std::string& store);
    // "ZMSettings/AnalyticsSettings_" + platform + "_" + store
    static std::string GetRelativePathFromResourcesByPlatformAndStore(const std::string& platform,
                                                                      const std::string& store);
    // "android" on Android builds, else "ios".
    static std::string CurrentPlatform();
    // Forgets the loaded asset (tests).
    static void Reset();
};
ENGINE_RECORD(AnalyticsSettings, platform, store, useFirebaseAnalytics, useRemoteConfig,
              adjustAppToken, tiktokAppId, tiktokAccessToken, useZantryAnalytics, conversionEvents,
              isChinaStore, appleStoreId, zantryFunnels, gameAnalyticsGameKey,
              gameAnalyticsSecretKey, excludeGameAnalyticsSDK, facebookAppId,
              gameAnalyticsPrivacyPolicyUrl, firebasePrivacyPolicyUrl, adjustPrivacyPolicyUrl,
              tiktokPrivacyPolicyUrl, zantryPrivacyPolicyUrl)

}  // namespace Zantry::Moxel::Internal::Analytics
