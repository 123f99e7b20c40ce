/*
 * Supplies the common fields of analytics records from two kinds of origin: values stored through
 * the setters, and source functions asked when a getter runs. StandardSources builds the functions
 * over the device, storage, hub and privacy services, DefaultSources keeps one process-wide set,
 * and each object works on its own copy of a set. One mutex guards the stored and cached fields;
 * getters that only pass on a source's answer do not take it. The vendor id, first-launch date and
 * attribution are cached, each under its own rule for what counts as a final answer.
 */
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"

#include <algorithm>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/qel/QelTimestamp.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/utils/DeviceUtils.h"
#include "sdk/startup/privacy/IPrivacyCore.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

// Calls a source if one is set. The check matters because calling an empty std::function throws.
// The fallback stands in only for an unset source: a source that returns none has that none passed
// on unchanged.
template <class R>
R Ask(const std::function<R()>& source, R fallback = R{}) {
    return source ? source() : fallback;
}

// The privacy core once the SDK host registered it; none before (the answers are then none,
// false or -1, as with nothing consented).
std::shared_ptr<Privacy::IPrivacyCore> PrivacyCore() {
    std::shared_ptr<Privacy::IPrivacyCore> core;
    // Checks registration first, so the lookup is attempted only once a core exists; until then
    // the pointer stays null and callers use their fallback.
    if (Core::ZantryMoxelServices::IsRegistered<Privacy::IPrivacyCore>())
        Core::ZantryMoxelServices::TryGet(core);
    return core;
}

// Wraps a read of the privacy core as a source. R is named by the caller and F is deduced from the
// lambda. The core is looked up inside the returned function, not when it is built, so sources
// made before the core is registered start giving real answers afterwards. The local shared
// pointer keeps the core alive during the read.
template <class R, class F>
std::function<R()> FromPrivacyCore(F read, R fallback) {
    return [read, fallback]() -> R {
        const auto core = PrivacyCore();
        return core ? read(*core) : fallback;
    };
}

// Normalises an id to lower case without hyphens: "AB-12-Cd" becomes "ab12cd". Only ASCII A to Z
// is changed, so the result does not depend on the process locale.
std::string LowerWithoutHyphens(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

// The standard set is built on the first call. Since each object copies the set when constructed,
// a change made through this reference reaches only objects created later. The reference itself is
// not guarded by a lock.
ZantryAnalyticsEventParameters::Sources& ZantryAnalyticsEventParameters::DefaultSources() {
    static Sources sources = StandardSources();
    return sources;
}

ZantryAnalyticsEventParameters::Sources ZantryAnalyticsEventParameters::StandardSources() {
    using Core::Utils::DeviceUtils;
    // Turns an empty string into none, so that a missing value is not reported as an empty text.
    // The lambdas below capture it by value because they outlive this function.
    const auto nonEmpty = [](std::string text) -> Text {
        if (text.empty()) return std::nullopt;
        return text;
    };
    Sources s;
    s.userId = [] { return Text(AnalyticsUserIdHelper::GetUserId()); };
    s.locale = [] { return DeviceUtils::GetLocale(); };
    s.connectivity = [] { return Text(DeviceUtils::GetConnectivity()); };
    s.appLaunchCount = [] { return AnalyticsStorageHelper::Instance().GetAppLaunchCount(); };
    s.gameCount = [] { return AnalyticsStorageHelper::Instance().GetGameCount(); };
    s.screenResolution = [] { return Text(DeviceUtils::GetResolution()); };
    s.osVersion = [] { return Text(DeviceUtils::OperatingSystemVersion()); };
    s.manufacturer = [] { return Text(DeviceUtils::Manufacturer()); };
    s.model = [] { return Text(DeviceUtils::Model()); };
    using Privacy::IPrivacyCore;
    s.vendorId = FromPrivacyCore<Text>(
        [nonEmpty](const IPrivacyCore& c) { return nonEmpty(c.GetVendorId()); }, Text());
    // The scope is -1 while no privacy core is registered, which differs from the 0 that Ask gives
    // when the source itself is unset.
    s.vendorIdScope = FromPrivacyCore<int32_t>(
        [](const IPrivacyCore& c) { return c.GetAndroidVendorIdScope(); }, -1);
    s.adsConsent =
        FromPrivacyCore<bool>([](const IPrivacyCore& c) { return c.HasAdsConsent(); }, false);
    s.analyticsConsent =
        FromPrivacyCore<bool>([](const IPrivacyCore& c) { return c.HasAnalyticsConsent(); }, false);
    s.advertisingId = FromPrivacyCore<Text>(
        [nonEmpty](const IPrivacyCore& c) { return nonEmpty(c.GetAdvertisingId(false)); }, Text());
    s.limitAdTracking = FromPrivacyCore<bool>(
        [](const IPrivacyCore& c) { return c.HasLimitAdTrackingEnabled(); }, false);
    s.installStore = [] { return DeviceUtils::GetAndroidInstallStore(); };
    s.firstAppLaunchDate = [] {
        return AnalyticsStorageHelper::Instance().GetFirstAppLaunchDate();
    };
    s.currentLevel = [nonEmpty] {
        return nonEmpty(AnalyticsStorageHelper::Instance().GetCurrentLevel());
    };
    s.gamingId = [nonEmpty] { return nonEmpty(AnalyticsManager::GetGamingId()); };
    // Name and user id come from one read of the data, so the pair is always consistent. The outer
    // optional says whether there is data at all; the inner ones hold the two texts.
    s.attribution = []() -> std::optional<std::pair<Text, Text>> {
        const auto data = AnalyticsManager::GetAttributionData();
        if (!data) return std::nullopt;
        return std::make_pair(Text(data->Name), Text(data->UserId));
    };
    return s;
}

// Takes a copy of the process-wide sources as they are at this moment.
ZantryAnalyticsEventParameters::ZantryAnalyticsEventParameters()
    : ZantryAnalyticsEventParameters(DefaultSources()) {}

ZantryAnalyticsEventParameters::ZantryAnalyticsEventParameters(Sources sources)
    : sources_(std::move(sources)) {}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetPlatform() {
    return std::string("android");
}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAppBundleId() {
    return Stored(bundleId_);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAppVersion() {
    return Stored(appVersion_);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetScreenResolution() {
    return Ask(sources_.screenResolution);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetOSVersion() {
    return Ask(sources_.osVersion);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetManufacturer() {
    return Ask(sources_.manufacturer);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetModel() {
    return Ask(sources_.model);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetUserId() {
    return Ask(sources_.userId);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetLocale() {
    return Ask(sources_.locale);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetConnectivity() {
    // The template argument is spelled out because the source yields Text and the fallback is a
    // std::string, so deduction would find two different types. "Unknown" appears only when the
    // source is unset.
    return Ask<Text>(sources_.connectivity, std::string("Unknown"));
}
int32_t ZantryAnalyticsEventParameters::GetAppLaunchCount() {
    return Ask(sources_.appLaunchCount);
}
int32_t ZantryAnalyticsEventParameters::GetGameCount() {
    return Ask(sources_.gameCount);
}

// The lock is held while the source runs, so two threads cannot both fill the cache. The mutex is
// not recursive: the source must not call back into a locking method of this object.
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetDeveloperDeviceId() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept once known: the privacy core reads the vendor id only when it is instantiated,
    // and the records made before then must not fix an empty id for the whole run.
    if (!developerDeviceId_) {
        Text id = Ask(sources_.vendorId);
        // Returns without filling the cache, so the next call asks again.
        if (!id || id->empty()) return Text();
        developerDeviceId_ = LowerWithoutHyphens(*id);
    }
    return *developerDeviceId_;
}

int32_t ZantryAnalyticsEventParameters::GetAndroidDeveloperDeviceIdScope() {
    return Ask(sources_.vendorIdScope);
}
bool ZantryAnalyticsEventParameters::GetAdsConsentGiven() {
    return Ask(sources_.adsConsent);
}
bool ZantryAnalyticsEventParameters::GetAnalyticsConsentGiven() {
    return Ask(sources_.analyticsConsent);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAdvertisingId() {
    return Ask(sources_.advertisingId);
}
bool ZantryAnalyticsEventParameters::HasLimitAdTrackingEnabled() {
    return Ask(sources_.limitAdTracking);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetZMVersion() {
    return Stored(zmVersion_);
}
// Derived from the live limit-ad-tracking flag instead of a source of its own: true gives
// "Denied", false gives "Authorized". It therefore follows changes of that flag from one call to
// the next.
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetIdfaAuthorizationStatus() {
    return std::string(HasLimitAdTrackingEnabled() ? "Denied" : "Authorized");
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetInstallStore() {
    return Ask(sources_.installStore);
}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetFirstAppLaunchDate() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The outer optional records that the source was asked and the inner one holds the answer. A
    // missing date is thus kept as well, and later calls return none without asking again, unlike
    // the vendor id.
    if (!firstAppLaunchDate_) {
        const auto date = Ask(sources_.firstAppLaunchDate);
        firstAppLaunchDate_ = date ? Text(QelTimestamp::Format(*date)) : Text();
    }
    return *firstAppLaunchDate_;
}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetMediation() {
    std::lock_guard<std::mutex> lock(mutex_);
    // None and an empty text both count as not set and give the default name. The stored field is
    // left untouched, so a later SetMediation takes effect at the next call.
    if (!mediation_ || mediation_->empty()) return std::string("maxads");
    return mediation_;
}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetSegmentationUuid() {
    return Stored(segmentationUuid_);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAbTestUuid() {
    return Stored(abTestUuid_);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAbTestCohortUuid() {
    return Stored(abTestCohortUuid_);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAbTestTreatmentUuid() {
    return Stored(abTestTreatmentUuid_);
}
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAbTestVersionUuid() {
    return Stored(abTestVersionUuid_);
}

// A value stored by SetGamingId wins over the source. The inner block ends the lock before the
// source is asked, so the source runs without the mutex held.
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetGamingId() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (gamingIdSet_) return gamingId_;
    }
    return Ask(sources_.gamingId);
}

// The caller must hold the mutex, as both attribution getters do; locking here again would
// deadlock. The source is asked at each call until it delivers something usable.
void ZantryAnalyticsEventParameters::LookUpAttribution() {
    if (attribution_) return;
    auto found = Ask(sources_.attribution);
    // One non-empty text is enough to keep the pair. With the name "x" and no user id it is cached
    // and the user id stays none from then on; with both empty nothing is cached and the next call
    // tries again.
    if (found &&
        ((found->first && !found->first->empty()) || (found->second && !found->second->empty())))
        attribution_ = std::move(found);
}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAttributionDataName() {
    std::lock_guard<std::mutex> lock(mutex_);
    LookUpAttribution();
    return attribution_ ? attribution_->first : Text();
}

// Shares the cached pair with the name getter, so once found, both getters answer from the same
// data whichever is called first.
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetAttributionDataUserId() {
    std::lock_guard<std::mutex> lock(mutex_);
    LookUpAttribution();
    return attribution_ ? attribution_->second : Text();
}

QelEventBasicParameters::Text ZantryAnalyticsEventParameters::GetCurrentLevel() {
    return Ask(sources_.currentLevel);
}

// Takes the field by reference so that the copy into the return value is made under the lock;
// passing it by value would read it before the mutex is held. Callers must not already hold the
// mutex.
QelEventBasicParameters::Text ZantryAnalyticsEventParameters::Stored(const Text& field) {
    std::lock_guard<std::mutex> lock(mutex_);
    return field;
}

// Writes under the same mutex Stored reads with, so a reader sees either the old text or the new
// one, never a partial one. Passing none clears the field.
void ZantryAnalyticsEventParameters::Store(Text& field, const Text& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    field = value;
}

void ZantryAnalyticsEventParameters::SetAppBundleId(const Text& value) {
    Store(bundleId_, value);
}
void ZantryAnalyticsEventParameters::SetAppVersion(const Text& value) {
    Store(appVersion_, value);
}
void ZantryAnalyticsEventParameters::SetZmVersion(const Text& value) {
    Store(zmVersion_, value);
}
void ZantryAnalyticsEventParameters::SetMediation(const Text& value) {
    Store(mediation_, value);
}
void ZantryAnalyticsEventParameters::SetSegmentationUuid(const Text& value) {
    Store(segmentationUuid_, value);
}
void ZantryAnalyticsEventParameters::SetAbTestUuid(const Text& value) {
    Store(abTestUuid_, value);
}
void ZantryAnalyticsEventParameters::SetAbTestCohortUuid(const Text& value) {
    Store(abTestCohortUuid_, value);
}
void ZantryAnalyticsEventParameters::SetAbTestTreatmentUuid(const Text& value) {
    Store(abTestTreatmentUuid_, value);
}
void ZantryAnalyticsEventParameters::SetAbTestVersionUuid(const Text& value) {
    Store(abTestVersionUuid_, value);
}
// The flag is set along with the value, under one lock, because the value alone cannot tell "never
// set" from "set to none". After this call even a stored none is returned, and the source is no
// longer asked.
void ZantryAnalyticsEventParameters::SetGamingId(const Text& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    gamingId_ = value;
    gamingIdSet_ = true;
}

}  // namespace Zantry::Moxel::Internal::Analytics
