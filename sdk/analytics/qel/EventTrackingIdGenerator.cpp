#include "sdk/analytics/qel/EventTrackingIdGenerator.h"

#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"
#include "sdk/analytics/qel/QelJsonWriter.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

void Add(QelJsonWriter& writer, const char* key, const std::optional<std::string>& value) {
    if (!value) return;
    writer.Key(key);
    writer.String(*value);
}
}  // namespace

std::string EventTrackingIdGenerator::SignedObject(const Inputs& inputs) {
    QelJsonWriter writer;
    writer.BeginObject();
    Add(writer, "id", inputs.id);
    Add(writer, "name", inputs.name);
    Add(writer, "type", inputs.type);
    Add(writer, "session_id", inputs.sessionId);
    Add(writer, "created_at", inputs.createdAt);
    Add(writer, "advertising_id", inputs.advertisingId);
    Add(writer, "bundle_id", inputs.bundleId);
    Add(writer, "platform", inputs.platform);
    Add(writer, "developer_device_id", inputs.developerDeviceId);
    writer.EndObject();
    return writer.Take();
}

std::string EventTrackingIdGenerator::GetTrackingId(const Inputs& inputs, std::string_view key) {
    const std::string encoded = ::Engine::Base64::Encode(SignedObject(inputs));
    const auto mac = ::Engine::Crypto::HmacSha256(::Engine::Crypto::AsBytes(key),
                                                  ::Engine::Crypto::AsBytes(encoded));
    return ::Engine::Base64::Encode(mac);
}

std::string EventTrackingIdGenerator::GetTrackingId(const Inputs& inputs) {
    return GetTrackingId(inputs, ZantryAnalyticsConfig::GetDeployment().trackingKey);
}

bool EventTrackingIdGenerator::HasTrackingKey() {
    return !ZantryAnalyticsConfig::GetDeployment().trackingKey.empty();
}

}  // namespace Zantry::Moxel::Internal::Analytics
