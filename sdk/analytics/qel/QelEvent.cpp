#include "sdk/analytics/qel/QelEvent.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Guid.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/analytics/qel/EventTrackingIdGenerator.h"
#include "sdk/analytics/qel/QelCompactJson.h"
#include "sdk/analytics/qel/QelEventBasicParameters.h"
#include "sdk/analytics/qel/QelEventNames.h"
#include "sdk/analytics/qel/QelJsonWriter.h"
#include "sdk/analytics/qel/QelTimestamp.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

QelEvent::Value TextValue(std::optional<std::string> text) {
    if (!text) return std::monostate{};
    return std::move(*text);
}

// Keys keep their order: the data's keys are listed in the order the event gave them. Text
// already in that form (the SDK writes its own data so, and says when) is taken as it is.
std::string CompactJson(const std::string& text);
void AppendCompactJson(QelJsonWriter& writer, const std::string& text, bool inDumpedForm) {
    if (inDumpedForm || IsCompactDumpedJson(text)) {
        writer.Raw(text);
        return;
    }
    writer.Raw(CompactJson(text));
}

std::string CompactJson(const std::string& text) {
    return ::Engine::JsonUtility::ParseOrThrow<nlohmann::ordered_json>(text).dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

QelEvent QelEvent::Build(const std::string& name, QelEventBasicParameters& parameters,
                         std::optional<std::string> jsonData,
                         std::optional<std::string> contextVariablesData,
                         std::optional<std::string> type, std::optional<std::string> id,
                         const QelSessionInfo& sessionInfo, DumpedForm dumped) {
    QelEvent event;
    event.name_ = name;
    event.jsonData_ = std::move(jsonData);
    event.dumped_ = dumped;
    event.contextData_ = std::move(contextVariablesData);

    std::string eventId =
        id && !id->empty() ? std::move(*id) : ::Engine::Guid::NewGuid().ToString();
    std::string eventType = QelEventNames::ResolveType(name, type);
    std::string createdAt = QelTimestamp::UtcNow();

    EventTrackingIdGenerator::Inputs signed_;
    signed_.id = eventId;
    signed_.name = name;
    signed_.type = eventType;
    signed_.sessionId = sessionInfo.id;
    signed_.createdAt = createdAt;
    signed_.advertisingId = parameters.GetAdvertisingId();
    signed_.bundleId = parameters.GetAppBundleId();
    signed_.platform = parameters.GetPlatform();
    signed_.developerDeviceId = parameters.GetDeveloperDeviceId();
    std::string trackingId = EventTrackingIdGenerator::GetTrackingId(signed_);

    auto& v = event.values_;
    v.reserve(42);
    v.emplace_back("id", std::move(eventId));
    v.emplace_back("name", name);
    v.emplace_back("type", std::move(eventType));
    v.emplace_back("created_at", std::move(createdAt));
    v.emplace_back("session_id", sessionInfo.id);
    v.emplace_back("session_length", sessionInfo.length);
    v.emplace_back("session_count", sessionInfo.count);
    v.emplace_back("zm_version", TextValue(parameters.GetZMVersion()));
    v.emplace_back("user_id", TextValue(parameters.GetUserId()));
    v.emplace_back("bundle_id", TextValue(signed_.bundleId));
    v.emplace_back("app_version", TextValue(parameters.GetAppVersion()));
    v.emplace_back("locale", TextValue(parameters.GetLocale()));
    v.emplace_back("connectivity", TextValue(parameters.GetConnectivity()));
    v.emplace_back("app_open_count", parameters.GetAppLaunchCount());
    v.emplace_back("user_game_count", parameters.GetGameCount());
    v.emplace_back("screen_resolution", TextValue(parameters.GetScreenResolution()));
    v.emplace_back("os_version", TextValue(parameters.GetOSVersion()));
    v.emplace_back("manufacturer", TextValue(parameters.GetManufacturer()));
    v.emplace_back("model", TextValue(parameters.GetModel()));
    v.emplace_back("developer_device_id", TextValue(signed_.developerDeviceId));
    v.emplace_back("android_scope", parameters.GetAndroidDeveloperDeviceIdScope());
    v.emplace_back("ads_consent_given", parameters.GetAdsConsentGiven());
    v.emplace_back("analytics_consent_given", parameters.GetAnalyticsConsentGiven());
    v.emplace_back("platform", TextValue(signed_.platform));
    v.emplace_back("advertising_id", TextValue(signed_.advertisingId));
    v.emplace_back("limit_ad_tracking", parameters.HasLimitAdTrackingEnabled());
    v.emplace_back("tracking_id", std::move(trackingId));

    const auto optional = [&v](const char* key, std::optional<std::string> text) {
        if (text && !text->empty()) v.emplace_back(key, std::move(*text));
    };
    optional("current_level", parameters.GetCurrentLevel());
    optional("idfa_authorization_status", parameters.GetIdfaAuthorizationStatus());
    optional("mediation", parameters.GetMediation());
    optional("segment_uuid", parameters.GetSegmentationUuid());
    optional("ab_test_uuid", parameters.GetAbTestUuid());
    optional("cohort_uuid", parameters.GetAbTestCohortUuid());
    optional("treatment_id", parameters.GetAbTestTreatmentUuid());
    optional("gaming_id", parameters.GetGamingId());
    optional("install_store", parameters.GetInstallStore());
    optional("first_app_launch_date", parameters.GetFirstAppLaunchDate());
    optional("version_uuid", parameters.GetAbTestVersionUuid());
    optional("attribution_platform", parameters.GetAttributionDataName());
    optional("attribution_user_id", parameters.GetAttributionDataUserId());
    return event;
}

void QelEvent::Create(const std::string& name, QelEventBasicParameters& parameters,
                      std::optional<std::string> jsonData,
                      std::optional<std::string> contextVariablesData,
                      std::optional<std::string> type, const Callback& callback,
                      std::optional<std::string> id, const QelSessionInfo& sessionInfo,
                      DumpedForm dumped) {
    const QelEvent event =
        Build(name, parameters, std::move(jsonData), std::move(contextVariablesData),
              std::move(type), std::move(id), sessionInfo, dumped);
    if (callback) callback(event);
}

std::string QelEvent::ToJson() const {
    QelJsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<std::monostate>(value)) continue;
        writer.Key(key);
        if (const auto* text = std::get_if<std::string>(&value))
            writer.String(*text);
        else if (const auto* number = std::get_if<int32_t>(&value))
            writer.Int(*number);
        else
            writer.Bool(std::get<bool>(value));
    }
    if (jsonData_) {
        writer.Key("data");
        AppendCompactJson(writer, *jsonData_, dumped_.data);
    }
    if (contextData_) {
        writer.Key("context");
        AppendCompactJson(writer, *contextData_, dumped_.context);
    }
    writer.EndObject();
    return writer.Take();
}

const QelEvent::Value* QelEvent::Find(std::string_view key) const {
    for (const auto& [k, value] : values_)
        if (key == k) return std::holds_alternative<std::monostate>(value) ? nullptr : &value;
    return nullptr;
}

}  // namespace Zantry::Moxel::Internal::Analytics
