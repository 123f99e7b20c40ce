#include "sdk/analytics/qel/EventTrackingIdGenerator.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>
#include <optional>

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

// An HMAC-SHA256 context already keyed, one per thread: each signature starts it over instead
// of hashing the key again.
class KeyedHmac {
public:
    ~KeyedHmac() { Release(); }
    std::optional<::Engine::Crypto::Bytes> Sign(std::string_view key, std::string_view data) {
        if (!ready_ || key != key_) Rekey(key);
        if (!keyed_) return std::nullopt;
        ::Engine::Crypto::Bytes out(EVP_MAX_MD_SIZE);
        size_t size = 0;
        // Initialised again without a key, the context starts over with the key it has.
        const bool ok =
            EVP_MAC_init(keyed_, nullptr, 0, nullptr) == 1 &&
            EVP_MAC_update(keyed_, reinterpret_cast<const unsigned char*>(data.data()),
                           data.size()) == 1 &&
            EVP_MAC_final(keyed_, out.data(), &size, out.size()) == 1;
        if (!ok) {
            Release();  // the next call keys a fresh context
            ready_ = false;
            return std::nullopt;
        }
        out.resize(size);
        return out;
    }

private:
    void Release() {
        EVP_MAC_CTX_free(keyed_);
        EVP_MAC_free(mac_);
        keyed_ = nullptr;
        mac_ = nullptr;
    }
    // A key the context cannot take is remembered too, so it is not fetched again each call.
    void Rekey(std::string_view key) {
        Release();
        key_ = std::string(key);
        ready_ = true;
        mac_ = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
        if (!mac_) return;
        keyed_ = EVP_MAC_CTX_new(mac_);
        char digest[] = "SHA256";
        const OSSL_PARAM params[] = {
            OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_END};
        if (!keyed_ ||
            // Never a null key, even an empty one: a null key would leave the context unkeyed.
            EVP_MAC_init(keyed_, reinterpret_cast<const unsigned char*>(key_.c_str()), key_.size(),
                         params) != 1)
            Release();
    }
    std::string key_;
    bool ready_ = false;
    EVP_MAC* mac_ = nullptr;
    EVP_MAC_CTX* keyed_ = nullptr;
};

::Engine::Crypto::Bytes HmacSha256(std::string_view key, std::string_view data) {
    thread_local KeyedHmac hmac;
    if (auto mac = hmac.Sign(key, data)) return std::move(*mac);
    return ::Engine::Crypto::HmacSha256(::Engine::Crypto::AsBytes(key),
                                        ::Engine::Crypto::AsBytes(data));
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
    const auto mac = HmacSha256(key, encoded);
    return ::Engine::Base64::Encode(mac);
}

std::string EventTrackingIdGenerator::GetTrackingId(const Inputs& inputs) {
    return GetTrackingId(inputs, ZantryAnalyticsConfig::GetDeployment().trackingKey);
}

bool EventTrackingIdGenerator::HasTrackingKey() {
    return !ZantryAnalyticsConfig::GetDeployment().trackingKey.empty();
}

}  // namespace Zantry::Moxel::Internal::Analytics
