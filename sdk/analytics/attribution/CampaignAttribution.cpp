/*
 * Decides whether a fullscreen ad may show, based on the install campaign, purchases, player level
 * and time since first launch. A provider relays attribution changes, the attribution service
 * captures the first non-empty campaign, and the segmentation service maps it to a segment through
 * the configuration. The ads service then checks that segment's thresholds. Overrides and the
 * evaluation-sent flag live in the Blackboard, so separate service objects see the same values.
 * InitCampaignAttribution loads the configurations before building the services, because
 * constructing the segmentation service may already read them.
 */
#include "sdk/analytics/attribution/CampaignAttribution.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "engine/storage/RegisterType.h"
#include "sdk/analytics/attribution/AttributionLogger.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/services/ZantryMoxelServices.h"

namespace Zantry::Moxel::Internal::Attribution {

namespace {
using Common::Blackboard;
using Core::ZantryMoxelServices;

// Keeps a missing key (nullopt) apart from a key that holds an empty string.
std::optional<std::string> StoredText(const char* key) {
    if (!Blackboard::HasKey(key)) return std::nullopt;
    return Blackboard::Get<std::string>(key, std::string());
}

// An existing registration wins, so a provider added before start-up replaces the fallback.
// Otherwise the fallback is created and registered, so later lookups share it.
template <class Contract, class Fallback>
std::shared_ptr<Contract> GetOrAddService() {
    std::shared_ptr<Contract> service;
    if (ZantryMoxelServices::TryGet<Contract>(service) && service) return service;
    service = std::make_shared<Fallback>();
    ZantryMoxelServices::Add<Contract>(service);
    return service;
}
}  // namespace

// --- Data provider ---------------------------------------------------------------------------

DefaultAttributionDataProvider::DefaultAttributionDataProvider() {
    Analytics::AnalyticsManager::OnAttributionChangedEvent().Add(
        Engine::Delegate<void(const AttributionAnalyticsInfo&)>::Bind(
            this, &DefaultAttributionDataProvider::OnAttributionChanged));
}

// The manager's event is static and outlives this object, so the delegate bound to this has to be
// removed here.
DefaultAttributionDataProvider::~DefaultAttributionDataProvider() {
    Analytics::AnalyticsManager::OnAttributionChangedEvent().Remove(
        Engine::Delegate<void(const AttributionAnalyticsInfo&)>::Bind(
            this, &DefaultAttributionDataProvider::OnAttributionChanged));
}

void DefaultAttributionDataProvider::OnAttributionChanged(const AttributionAnalyticsInfo& info) {
    _attributionChanged.Invoke(info);
}

std::optional<std::string> DefaultAttributionDataProvider::GetAttributionCampaignIdAttribute() {
    return StoredText(CampaignIdKey);
}

std::optional<std::string> DefaultAttributionDataProvider::GetAttributionAdNetworkAttribute() {
    return StoredText(AdNetworkKey);
}

// --- Campaign capture ------------------------------------------------------------------------

CampaignAttributionService::CampaignAttributionService(
    std::shared_ptr<IAttributionDataProvider> provider)
    : _provider(std::move(provider)) {
    // A null provider or a missing id gives an empty campaign, which counts as not captured.
    _campaign = _provider ? _provider->GetAttributionCampaignIdAttribute().value_or("") : "";
    _hasBeenCaptured = !_campaign.empty();
    // A campaign already stored at start-up is final, so changes are watched only when none was
    // found. CampaignCaptured is not raised in the stored case; dependents must check
    // HasBeenCaptured themselves.
    if (!_hasBeenCaptured && _provider) {
        _provider->AttributionChanged().Add(
            Engine::Delegate<void(const AttributionAnalyticsInfo&)>::Bind(
                this, &CampaignAttributionService::OnAttributionChanged));
        _subscribed = true;
    }
}

CampaignAttributionService::~CampaignAttributionService() {
    Unsubscribe();
}

void CampaignAttributionService::Unsubscribe() {
    // The flag makes repeated calls harmless and also covers a null provider, which is never
    // subscribed to.
    if (!_subscribed) return;
    _provider->AttributionChanged().Remove(
        Engine::Delegate<void(const AttributionAnalyticsInfo&)>::Bind(
            this, &CampaignAttributionService::OnAttributionChanged));
    _subscribed = false;
}

void CampaignAttributionService::OnAttributionChanged(const AttributionAnalyticsInfo& info) {
    // The first captured campaign stays. The subscription is dropped on the next change after
    // capture, not during the capture itself, or else by the destructor.
    if (_hasBeenCaptured) {
        Unsubscribe();
        return;
    }
    // Stay subscribed, as a later change may bring a campaign.
    if (info.Campaign.empty()) return;
    _campaign = info.Campaign;
    _hasBeenCaptured = true;
    AttributionLogger::Main().DebugTag(TAG, "Campaign captured: " + _campaign);
    // Raised last because listeners read Campaign and HasBeenCaptured straight away; the
    // segmentation service would otherwise skip its evaluation event.
    _campaignCaptured.Invoke();
}

bool CampaignAttributionService::HasSegmentOverride() const {
    return Blackboard::HasKey(SegmentOverrideKey);
}

SegmentType CampaignAttributionService::SegmentOverride() const {
    const int32_t stored =
        Blackboard::Get<int32_t>(SegmentOverrideKey, static_cast<int32_t>(SegmentType::Invalid));
    // Guards the cast against stored numbers outside the enum, taking Invalid as the highest
    // value. A stored -1, for example, comes back as Invalid.
    if (stored < 0 || stored > static_cast<int32_t>(SegmentType::Invalid))
        return SegmentType::Invalid;
    return static_cast<SegmentType>(stored);
}

void CampaignAttributionService::SetSegmentOverride(SegmentType segment) {
    // Written before the event so that listeners querying the segment see the new value. Storing
    // Invalid still counts as having an override, so ClearSegmentOverride is the way to remove
    // one.
    Blackboard::SetPersistent(SegmentOverrideKey, static_cast<int32_t>(segment));
    _overrideUpdated.Invoke();
}

void CampaignAttributionService::ClearSegmentOverride() {
    Blackboard::Remove(SegmentOverrideKey);
    _overrideUpdated.Invoke();
}

// --- Segmentation ----------------------------------------------------------------------------

CampaignSegmentationService::CampaignSegmentationService(
    std::shared_ptr<ICampaignAttributionService> attribution,
    std::shared_ptr<IPayingUserProvider> payingUser,
    std::shared_ptr<IAttributionDataProvider> provider, TrackCustomEvent trackCustomEvent)
    : _attribution(std::move(attribution)),
      _payingUser(std::move(payingUser)),
      _provider(std::move(provider)),
      _trackCustomEvent(std::move(trackCustomEvent)) {
    _attribution->CampaignCaptured().Add(
        Engine::Delegate<void()>::Bind(this, &CampaignSegmentationService::OnCampaignCaptured));
    _attribution->OverrideUpdated().Add(
        Engine::Delegate<void()>::Bind(this, &CampaignSegmentationService::OnOverrideUpdated));
    // Covers a campaign that was captured before this object existed, for which CampaignCaptured
    // will not fire here.
    SendEvaluationEvent();
}

CampaignSegmentationService::~CampaignSegmentationService() {
    _attribution->CampaignCaptured().Remove(
        Engine::Delegate<void()>::Bind(this, &CampaignSegmentationService::OnCampaignCaptured));
    _attribution->OverrideUpdated().Remove(
        Engine::Delegate<void()>::Bind(this, &CampaignSegmentationService::OnOverrideUpdated));
}

// Precedence runs from the override, to Blended when segmentation is off, to IAP for a paying
// user, to the configured segment. An override of IAA therefore holds even for a paying user, and
// an inactive configuration gives Blended to payers too.
SegmentType CampaignSegmentationService::GetUserSegment() {
    if (_attribution->HasSegmentOverride()) return _attribution->SegmentOverride();
    const auto& config = CampaignSegmentationConfig::GetConfig();
    if (!config.isActive) return SegmentType::Blended;
    std::string reason;
    const SegmentType segment = config.GetSegment(_attribution->Campaign(), reason);
    if (_payingUser && _payingUser->IsPayingUser()) {
        AttributionLogger::Main().DebugTag(
            TAG, "Paying user override applied: IAA/Blended -> IAP (User made a purchase)");
        return SegmentType::IAP;
    }
    return segment;
}

void CampaignSegmentationService::SendEvaluationEvent() {
    // Sends nothing before a campaign is known, while a tester's override would distort the
    // segment, or once the persistent flag is set. Clearing an override does not retry by itself;
    // the next capture or construction does.
    if (!_attribution->HasBeenCaptured() || _attribution->HasSegmentOverride() ||
        Blackboard::Get<bool>(EvaluationSentKey, false))
        return;
    EventContextProperties context;
    context.Set("assigned_segment", std::string(SegmentName(GetUserSegment())));
    context.Set("campaign_name",
                _provider ? _provider->GetAttributionCampaignIdAttribute().value_or("") : "");
    context.Set("network_name",
                _provider ? _provider->GetAttributionAdNetworkAttribute().value_or("") : "");
    if (_trackCustomEvent) _trackCustomEvent(EvaluationEvent, context);
    // Set after the callback, so an exception from it leaves the event to be tried again later.
    Blackboard::SetPersistent(EvaluationSentKey, true);
}

void CampaignSegmentationService::OnCampaignCaptured() {
    // The evaluation goes out before listeners hear of the change, so an override they set in
    // response cannot suppress it.
    SendEvaluationEvent();
    _segmentChanged.Invoke();
}

// Only passes the change on; an override never triggers the evaluation event.
void CampaignSegmentationService::OnOverrideUpdated() {
    _segmentChanged.Invoke();
}

// --- Timing ----------------------------------------------------------------------------------

AttributionTimingService::AttributionTimingService(std::optional<Engine::DateTime> firstLaunchDate,
                                                   Clock utcNow)
    : _utcNow(std::move(utcNow)) {
    if (firstLaunchDate) {
        // Ages are computed from raw ticks against a UTC clock, so local dates are converted
        // first. At UTC+2, a local 12:00 becomes 10:00; unconverted, the age would be two hours
        // short. Other kinds are used as they are.
        _firstLaunch = firstLaunchDate->Kind() == Engine::DateTimeKind::Local
                           ? firstLaunchDate->ToUniversalTime()
                           : *firstLaunchDate;
    } else {
        AttributionLogger::Main().ErrorTag(
            TAG, "Unable to get first app launch date. Has the startup order been changed?");
        // With no date the install is treated as very old, so a grace period counts as over
        // instead of blocking ads.
        _firstLaunch = Engine::DateTime::MinValue();
    }
}

bool AttributionTimingService::HasOverride() const {
    return Blackboard::HasKey(TimingOverrideKey);
}

int32_t AttributionTimingService::CalculateHoursSinceFirstLaunch() {
    // The override skips the clock and the first-launch date altogether.
    if (HasOverride()) return Blackboard::Get<int32_t>(TimingOverrideKey, 0);
    // A null clock falls back to the analytics clock; InitCampaignAttribution relies on this,
    // while a caller can pass its own time source.
    const Engine::DateTime now = _utcNow ? _utcNow() : Analytics::AnalyticsClock::UtcNow();
    // Integer division drops the part hour: 5 h 59 min gives 5, so a 6-hour grace period is not
    // yet over.
    const int64_t hours = (now.Ticks() - _firstLaunch.Ticks()) / Engine::TimeSpan::TicksPerHour;
    // From the minimum date the count is far beyond an int; it saturates.
    if (hours > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (hours < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(hours);
}

void AttributionTimingService::SetInstallTimeOverride(int32_t hoursAgo) {
    Blackboard::SetPersistent(TimingOverrideKey, hoursAgo);
    _overrideUpdated.Invoke();
}

void AttributionTimingService::ClearInstallTimeOverride() {
    Blackboard::Remove(TimingOverrideKey);
    _overrideUpdated.Invoke();
}

// --- Level -----------------------------------------------------------------------------------

int32_t FallbackCurrentLevelProvider::GetCurrentLevel() {
    auto& storage = Analytics::AnalyticsStorageHelper::Instance();
    if (!storage.HasCurrentLevel()) return -1;
    const std::string text = storage.GetCurrentLevel();
    if (text.empty()) return -1;
    // strtol sets errno on failure but does not clear it on success, so a stale value would make a
    // good number look bad.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Requires the whole text to be a number that fits 32 bits: "12" gives 12, while "12a" and
    // "3000000000" give -1. The range test matters where long is 64 bits wide; where it is 32
    // bits, errno reports the overflow.
    if (errno != 0 || end != text.c_str() + text.size() ||
        value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(value);
}

// --- Fullscreen-ad gate ----------------------------------------------------------------------

AdsCampaignSegmentationService::AdsCampaignSegmentationService(
    std::shared_ptr<ICampaignSegmentationService> segmentation,
    std::shared_ptr<IAttributionTimingService> timing, std::shared_ptr<ICurrentLevelProvider> level)
    : _segmentation(std::move(segmentation)),
      _timing(std::move(timing)),
      _level(std::move(level)) {}

// Allows the ad when either configuration is inactive. Otherwise a negative threshold switches off
// its condition, and when both are set, meeting one is enough. With grace 24 and start level 10,
// level 3 at 30 hours passes, level 12 at 1 hour passes, and level 3 at 5 hours does not.
bool AdsCampaignSegmentationService::ShouldShowFullscreenAd() {
    auto& log = AttributionLogger::Main();
    if (!CampaignSegmentationConfig::GetConfig().isActive) {
        log.DebugTag(TAG,
                     "Campaign segmentation disabled, returning true for showing fullscreen ad");
        return true;
    }
    // Read only after the general switch is known to be on; both must be active before the segment
    // matters.
    const auto& ads = Ads::AdsCampaignSegmentationConfig::GetConfig();
    if (!ads.isActive) {
        log.DebugTag(
            TAG, "Ads campaign segmentation disabled, returning true for showing fullscreen ad");
        return true;
    }
    const SegmentType segment = _segmentation->GetUserSegment();
    const int32_t hours = _timing->CalculateHoursSinceFirstLaunch();
    const int32_t level = _level->GetCurrentLevel();
    const int32_t grace = ads.GetGracePeriodHours(segment);
    const int32_t startLevel = ads.GetFsStartLevel(segment);
    if (grace < 0 && startLevel < 0) return true;
    // An unknown level of -1 fails here, because startLevel is at least 0.
    if (grace < 0) return level >= startLevel;
    if (startLevel < 0) return hours >= grace;
    // With an unknown level, the grace period alone can still open the gate.
    return level >= startLevel || hours >= grace;
}

// --- Start-up --------------------------------------------------------------------------------

void RegisterAttributionRecordTypes() {
    Engine::RegisterType<CampaignSegmentationConfig>();
    Engine::RegisterType<Ads::AdsCampaignSegmentationConfig>();
}

void InitCampaignAttribution(const CampaignAttributionFacade& facade) {
    // Must come first: the segmentation service below may evaluate the segment in its constructor,
    // and that reads the configuration.
    CampaignSegmentationConfig::Init(facade.readSegmentationConfig);
    Ads::AdsCampaignSegmentationConfig::Init(facade.readAdsSegmentationConfig);
    // Shared by the attribution and segmentation services, so both read campaign data from the
    // same source.
    auto provider = GetOrAddService<IAttributionDataProvider, DefaultAttributionDataProvider>();
    auto attribution = std::make_shared<CampaignAttributionService>(provider);
    ZantryMoxelServices::Add<ICampaignAttributionService>(attribution);
    auto payingUser = GetOrAddService<IPayingUserProvider, DefaultPayingUserProvider>();
    // Built after attribution, whose events it subscribes to and whose captured campaign it may
    // report immediately.
    auto segmentation = std::make_shared<CampaignSegmentationService>(
        attribution, payingUser, provider, facade.trackCustomEvent);
    ZantryMoxelServices::Add<ICampaignSegmentationService>(segmentation);
    // The first-launch date is read once, here, so it must already be stored when this runs;
    // otherwise the timing service logs an error.
    auto timing = std::make_shared<AttributionTimingService>(
        Analytics::AnalyticsStorageHelper::Instance().GetFirstAppLaunchDate(), nullptr);
    ZantryMoxelServices::Add<IAttributionTimingService>(timing);
    auto level = GetOrAddService<ICurrentLevelProvider, FallbackCurrentLevelProvider>();
    // Comes last because it needs the segmentation, timing and level services created above.
    ZantryMoxelServices::Add<IAdsCampaignSegmentationService>(
        std::make_shared<AdsCampaignSegmentationService>(segmentation, timing, level));
}

}  // namespace Zantry::Moxel::Internal::Attribution
