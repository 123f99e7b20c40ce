#include "sdk/analytics/qel/EventTrackingIdGenerator.h"

// The plain digest functions are deprecated for the digest interface, whose contexts cannot
// be copied without allocating; they stay in the library.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>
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

// HMAC-SHA256 with the key's inner and outer pads hashed once, one pair per thread: each
// signature starts from copies of the two states instead of keying a context again. The plain
// digest state is used because a copy of it is a struct copy; the library's context copies
// allocate.
class KeyedHmac {
public:
    ~KeyedHmac() {
        OPENSSL_cleanse(&inner_, sizeof inner_);
        OPENSSL_cleanse(&outer_, sizeof outer_);
    }
    ::Engine::Crypto::Bytes Sign(std::string_view key, std::string_view data) {
        if (!ready_ || key != key_) Rekey(key);
        unsigned char innerHash[SHA256_DIGEST_LENGTH];
        SHA256_CTX work = inner_;
        SHA256_Update(&work, data.data(), data.size());
        SHA256_Final(innerHash, &work);
        ::Engine::Crypto::Bytes out(SHA256_DIGEST_LENGTH);
        work = outer_;
        SHA256_Update(&work, innerHash, sizeof innerHash);
        SHA256_Final(out.data(), &work);
        return out;
    }

private:
    void Rekey(std::string_view key) {
        unsigned char block[SHA256_CBLOCK] = {};
        if (key.size() > sizeof block)
            SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), block);
        else
            std::memcpy(block, key.data(), key.size());
        unsigned char pad[SHA256_CBLOCK];
        for (size_t i = 0; i < sizeof pad; ++i) pad[i] = block[i] ^ 0x36;
        SHA256_Init(&inner_);
        SHA256_Update(&inner_, pad, sizeof pad);
        for (size_t i = 0; i < sizeof pad; ++i) pad[i] = block[i] ^ 0x5c;
        SHA256_Init(&outer_);
        SHA256_Update(&outer_, pad, sizeof pad);
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(pad, sizeof pad);
        key_ = std::string(key);
        ready_ = true;
    }
    SHA256_CTX inner_{};
    SHA256_CTX outer_{};
    bool ready_ = false;
    std::string key_;
};

::Engine::Crypto::Bytes HmacSha256(std::string_view key, std::string_view data) {
    thread_local KeyedHmac hmac;
    return hmac.Sign(key, data);
}
}  // namespace

std::string EventTrackingIdGenerator::SignedObject(const Inputs& inputs) {
    QelJsonWriter writer(512);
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
