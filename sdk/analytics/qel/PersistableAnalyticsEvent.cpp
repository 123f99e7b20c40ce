#include "sdk/analytics/qel/PersistableAnalyticsEvent.h"

#include "engine/core/Exceptions.h"
#include "sdk/analytics/qel/AnalyticsContexts.h"
#include "sdk/analytics/qel/AnalyticsEvent.h"
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"
#include "sdk/analytics/qel/EventTrackingIdGenerator.h"
#include "sdk/analytics/qel/QelEventBasicParameters.h"
#include "sdk/analytics/qel/QelEventNames.h"
#include "sdk/analytics/qel/QelJsonWriter.h"
#include "sdk/analytics/qel/QelTimestamp.h"
#include "sdk/analytics/qel/RefactoredAnalyticsLogger.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

constexpr const char* kTag = "PersistableAnalyticsEvent";

AnalyticsValue Text(const std::optional<std::string>& text) {
    if (!text) return {};
    return *text;
}

std::optional<AnalyticsDictionary> DataOf(const AnalyticsEvent& event) {
    if (event.Data.HasDictionary()) {
        AnalyticsDictionary copy;
        for (const auto& entry : event.Data.DataAsDictionary())
            if (!entry.value.IsNone()) copy.Set(entry.key, entry.value);
        if (copy.empty()) return std::nullopt;
        return copy;
    }
    if (event.Data.HasString()) {
        const std::string& text = event.Data.DataAsString();
        try {
            auto parsed = AnalyticsDictionary::FromJson(text);
            if (parsed.empty()) return std::nullopt;
            return parsed;
        } catch (const std::exception&) {
            auto& log = RefactoredAnalyticsLogger::Main();
            log.ExceptionTag(::Engine::FormatException(
                                 "Failed to deserialize Data string to Dictionary<string, "
                                 "object>. Input: '" + text + "'"),
                             kTag, "");
            log.ErrorTag(kTag, "Returning empty dictionary for Data after failing to convert to "
                               "an object");
        }
    }
    return std::nullopt;
}

}  // namespace

PersistableAnalyticsEvent PersistableAnalyticsEvent::CreateFromAnalyticsEvent(
    const AnalyticsEvent& event) {
    const auto parameters = AnalyticsParametersInjector::Parameters();
    if (!parameters) throw ::Engine::InvalidOperationException("QEL parameters are not set up");
    QelEventBasicParameters& p = *parameters;
    const std::string type = QelEventNames::ResolveType(event.EventName, event.EventType);
    const QelSessionInfo session = AnalyticsParametersInjector::GetCurrentQelSessionInfo();
    const std::string createdAt = QelTimestamp::UtcNow();
    auto data = DataOf(event);
    auto context = AnalyticsContexts::Build(event.EventName, event.ContextVariables);

    EventTrackingIdGenerator::Inputs signed_;
    signed_.id = event.Id;
    signed_.name = event.EventName;
    signed_.type = type;
    signed_.sessionId = session.id;
    signed_.createdAt = createdAt;
    signed_.advertisingId = p.GetAdvertisingId();
    signed_.bundleId = p.GetAppBundleId();
    signed_.platform = p.GetPlatform();
    signed_.developerDeviceId = p.GetDeveloperDeviceId();

    AnalyticsDictionary v;
    v.Add("id", event.Id);
    v.Add("type", type);
    v.Add("created_at", createdAt);
    v.Add("tracking_id", EventTrackingIdGenerator::GetTrackingId(signed_));
    v.Add("session_id", session.id);
    v.Add("session_length", session.length);
    v.Add("session_count", session.count);
    v.Add("name", event.EventName);
    v.Add("connectivity", Text(event.mainThreadParameters.Connectivity));
    v.Add("user_id", Text(event.mainThreadParameters.UserId));
    v.Add("os_version", Text(p.GetOSVersion()));
    v.Add("model", Text(p.GetModel()));
    v.Add("manufacturer", Text(p.GetManufacturer()));
    v.Add("zm_version", Text(p.GetZMVersion()));
    v.Add("bundle_id", Text(signed_.bundleId));
    v.Add("app_version", Text(p.GetAppVersion()));
    v.Add("locale", Text(p.GetLocale()));
    v.Add("app_open_count", p.GetAppLaunchCount());
    v.Add("user_game_count", p.GetGameCount());
    v.Add("screen_resolution", Text(p.GetScreenResolution()));
    v.Add("developer_device_id", Text(signed_.developerDeviceId));
    v.Add("android_scope", p.GetAndroidDeveloperDeviceIdScope());
    v.Add("ads_consent_given", p.GetAdsConsentGiven());
    v.Add("analytics_consent_given", p.GetAnalyticsConsentGiven());
    v.Add("platform", Text(signed_.platform));
    v.Add("advertising_id", Text(signed_.advertisingId));
    v.Add("limit_ad_tracking", p.HasLimitAdTrackingEnabled());
    const auto optional = [&v](const char* key, const std::optional<std::string>& text) {
        if (text && !text->empty()) v.Add(key, *text);
    };
    optional("gaming_id", event.mainThreadParameters.GamingId);
    optional("current_level", p.GetCurrentLevel());
    optional("idfa_authorization_status", p.GetIdfaAuthorizationStatus());
    optional("mediation", p.GetMediation());
    optional("segment_uuid", p.GetSegmentationUuid());
    optional("ab_test_uuid", p.GetAbTestUuid());
    optional("cohort_uuid", p.GetAbTestCohortUuid());
    optional("treatment_id", p.GetAbTestTreatmentUuid());
    optional("install_store", p.GetInstallStore());
    optional("first_app_launch_date", p.GetFirstAppLaunchDate());
    optional("version_uuid", p.GetAbTestVersionUuid());
    optional("attribution_platform", p.GetAttributionDataName());
    optional("attribution_user_id", p.GetAttributionDataUserId());
    if (data) v.Add("data", std::move(*data));
    if (context) v.Add("context", std::move(*context));
    return PersistableAnalyticsEvent(event.EventName, event.Id, std::move(v));
}

std::string PersistableAnalyticsEvent::ToJson() const {
    QelJsonWriter writer;
    writer.Object(values_);
    return writer.Take();
}

}  // namespace Zantry::Moxel::Internal::Analytics
