/*
 * Collects the request parameters as ordered pairs of name and text, and keeps the two registries
 * they come from. GetZMParams creates a provider from each registered factory and merges the
 * results, while ZmParamsBridge hands out copies of its callback lists for the caller to run. The
 * three parameter classes read counters, device and privacy data, stored attribution and stored ad
 * revenue anew on each call, and omit many values while they are absent. Both registries share one
 * process-wide struct and one mutex, which is held just long enough to read or change a list, not
 * while providers run.
 */
#include "sdk/startup/remoteconfig/params/ZantryMoxelVariables.h"

#include <algorithm>

#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/utils/DeviceUtils.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamSources.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

// Each registry has its own flag, so resetting the factories leaves the bridge registered, and the
// other way round.
struct Registry {
    std::mutex mutex;
    std::vector<ZantryMoxelVariables::Factory> factories;
    bool sdkRegistered = false;
    std::vector<ZmParamsBridge::SyncProvider> syncProviders;
    std::vector<ZmParamsBridge::AsyncProvider> asyncProviders;
    bool bridgeRegistered = false;
};

// A function-local static is built on first use, so registering from another file's static
// initialiser finds a ready registry.
Registry& R() {
    static Registry registry;
    return registry;
}

// An existing name keeps its place and takes the new value; a new name goes to the end. Merging
// {b=3, c=4} into {a=1, b=2} gives a=1, b=3, c=4.
void Merge(ZantryOrvelParameters& into, const ZantryOrvelParameters& from) {
    for (const auto& [name, value] : from) {
        const auto it = std::find_if(into.begin(), into.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        if (it != into.end())
            it->second = value;
        else
            into.emplace_back(name, value);
    }
}

}  // namespace

// Later factories win over earlier ones. With the SDK's providers at the front, a game provider
// that returns "level" replaces the SDK's value for it.
ZantryOrvelParameters ZantryMoxelVariables::GetZMParams() {
    std::vector<Factory> factories;
    {
        // The list is copied so that the factories run unlocked: the mutex is not recursive, and a
        // provider that registered another one from inside would otherwise deadlock.
        std::lock_guard lock(R().mutex);
        factories = R().factories;
    }
    ZantryOrvelParameters merged;
    for (const auto& factory : factories) {
        auto provider = factory();
        if (provider) Merge(merged, provider->GetParameters());
    }
    return merged;
}

// Empty factories are turned away here, which lets GetZMParams call each entry unchecked.
// Duplicates are kept and simply run again.
void ZantryMoxelVariables::RegisterProviderType(Factory factory) {
    if (!factory) return;
    std::lock_guard lock(R().mutex);
    R().factories.push_back(std::move(factory));
}

// The flag check and the insertion share one lock, so two threads calling at once cannot both add
// the three providers.
void ZantryMoxelVariables::RegisterSdkProviders() {
    std::lock_guard lock(R().mutex);
    if (R().sdkRegistered) return;
    R().sdkRegistered = true;
    // Ahead of anything a game registered before load time.
    R().factories.insert(R().factories.begin(),
                         {[] { return std::make_unique<ZantryOrvelSessionParameters>(); },
                          [] { return std::make_unique<ZantryOrvelAcquisitionParameters>(); },
                          [] { return std::make_unique<ZantryOrvelAdRevenueParameters>(); }});
}

// Game factories go too, not just the SDK's. The bridge lists have their own Reset.
void ZantryMoxelVariables::Internal::Reset() {
    std::lock_guard lock(R().mutex);
    R().factories.clear();
    R().sdkRegistered = false;
}

ZantryOrvelParameters ZantryOrvelSessionParameters::GetParameters() {
    using Analytics::AnalyticsStorageHelper;
    auto& storage = AnalyticsStorageHelper::Instance();
    ZantryOrvelParameters p;
    p.emplace_back("zm_version", ZantryMoxel::Version());
    p.emplace_back("app_open_count", std::to_string(storage.GetAppLaunchCount()));
    p.emplace_back(
        "sessions_count",
        std::to_string(Analytics::AnalyticsSessionManager::Instance().GetSessionInfo().count()));
    p.emplace_back("games_count", std::to_string(storage.GetGameCount()));
    p.emplace_back("user_id", Analytics::AnalyticsUserIdHelper::GetUserId());
    p.emplace_back("device_model", Core::Utils::DeviceUtils::Model());
    p.emplace_back("device_manufacturer", Core::Utils::DeviceUtils::Manufacturer());
    p.emplace_back("days_since_install", std::to_string(storage.GetDaysSinceInstall()));
    p.emplace_back("last_active_since", std::to_string(storage.GetDaysSinceLastSession()));
    p.emplace_back("activity_days", std::to_string(storage.GetActivityDays()));
    // Without a registered privacy service the three id parameters below are left out, and the
    // rest is still sent.
    if (std::shared_ptr<Privacy::IPrivacyCore> privacy;
        Core::ZantryMoxelServices::TryGet(privacy) && privacy) {
        // A player who limits ad tracking sends no advertising id at all; the vendor id below does
        // not depend on that setting.
        if (!privacy->HasLimitAdTrackingEnabled())
            p.emplace_back("advertising_id", privacy->GetAdvertisingId(false));
        if (const std::string vendor = privacy->GetVendorId(); !vendor.empty())
            p.emplace_back("developer_device_id", vendor);
        p.emplace_back("android_scope", std::to_string(privacy->GetAndroidVendorIdScope()));
    }
    // The Has checks keep "never recorded" apart from a real zero: a win rate of 0 is sent as "0",
    // an unrecorded one is not sent.
    if (storage.HasWinRate())
        p.emplace_back("win_rate", ZantryOrvelParamFormat::TwoDecimals(storage.GetWinRate()));
    if (storage.HasGameHighestScore())
        p.emplace_back("best_score",
                       ZantryOrvelParamFormat::TwoDecimals(storage.GetGameHighestScore()));
    if (storage.HasCurrentLevel()) p.emplace_back("level", storage.GetCurrentLevel());
    return p;
}

ZantryOrvelParameters ZantryOrvelAcquisitionParameters::GetParameters() {
    ZantryOrvelParameters p;
    const std::pair<const char*, std::string> values[] = {
        {"ad_network", ZantryOrvelSegmentationManager::GetAttributionAdNetworkAttribute()},
        {"campaign_id", ZantryOrvelSegmentationManager::GetAttributionCampaignIdAttribute()},
        {"creative_id", ZantryOrvelSegmentationManager::GetAttributionCreativeIdAttribute()}};
    // Absent attribution reads as an empty text and is skipped, so the request carries no blank
    // names or ids.
    for (const auto& [name, value] : values)
        if (!value.empty()) p.emplace_back(name, value);
    return p;
}

// The recorder's storage key doubles as the parameter name, so renaming a key changes the request
// and also loses sight of values already stored.
ZantryOrvelParameters ZantryOrvelAdRevenueParameters::GetParameters() {
    ZantryOrvelParameters p;
    for (const char* key : {ZantryOrvelFirstAdCpmRecorder::RewardedKey,
                            ZantryOrvelFirstAdCpmRecorder::InterstitialKey})
        if (std::string value = ZantryOrvelFirstAdCpmRecorder::Stored(key); !value.empty())
            p.emplace_back(key, value);
    return p;
}

void ZmParamsBridge::RegisterSyncProvider(SyncProvider provider) {
    if (!provider) return;
    std::lock_guard lock(R().mutex);
    R().syncProviders.push_back(std::move(provider));
}

// Returned by value, so the caller can run the callbacks without holding the lock, and later
// registrations do not disturb its list.
std::vector<ZmParamsBridge::SyncProvider> ZmParamsBridge::SyncProviders() {
    std::lock_guard lock(R().mutex);
    return R().syncProviders;
}

std::vector<ZmParamsBridge::AsyncProvider> ZmParamsBridge::AsyncProviders() {
    std::lock_guard lock(R().mutex);
    return R().asyncProviders;
}

void ZmParamsBridge::Internal::Reset() {
    std::lock_guard lock(R().mutex);
    R().syncProviders.clear();
    R().asyncProviders.clear();
    R().bridgeRegistered = false;
}

void AutoGeneratedZantryOrvelFilledVariables::RegisterProviders() {
    {
        // This lock must end before the registrations below, because RegisterSyncProvider takes
        // the same mutex.
        std::lock_guard lock(R().mutex);
        if (R().bridgeRegistered) return;
        R().bridgeRegistered = true;
    }
    // Each callback holds a shared pointer to its provider, which keeps the object alive for as
    // long as the callback or a copy of it exists.
    auto session = std::make_shared<ZantryOrvelSessionParameters>();
    auto revenue = std::make_shared<ZantryOrvelAdRevenueParameters>();
    auto acquisition = std::make_shared<ZantryOrvelAcquisitionParameters>();
    ZmParamsBridge::RegisterSyncProvider([session] { return session->GetParameters(); });
    ZmParamsBridge::RegisterSyncProvider([revenue] { return revenue->GetParameters(); });
    ZmParamsBridge::RegisterSyncProvider([acquisition] { return acquisition->GetParameters(); });
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
