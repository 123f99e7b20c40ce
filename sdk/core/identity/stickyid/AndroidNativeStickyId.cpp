#include "sdk/core/identity/stickyid/AndroidNativeStickyId.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/sys/Crypto.h"
#include "sdk/core/identity/IdentityLogger.h"
#include "sdk/core/identity/stickyid/EnginePlayer.h"

namespace Zantry::Identity::StickyId::Android {

namespace {
using ::Engine::Android::AndroidJavaClass;
using ::Engine::Android::AndroidJavaObject;

constexpr const char* kTag = "[AndroidNativeStickyId] ";

void NotAvailable(const char* what, const std::exception& e) {
    IdentityLogger::StickyId().Warn(std::string(kTag) + what + " not available: " + e.what());
}

AndroidJavaObject ContentResolver() {
    return CurrentActivity()
        .Call<AndroidJavaObject>("getApplicationContext")
        .Call<AndroidJavaObject>("getContentResolver");
}

std::string MediaDrmId() {
    try {
        AndroidJavaObject uuid =
            AndroidJavaClass("java.util.UUID")
                .CallStatic<AndroidJavaObject>("fromString", AndroidNativeStickyId::WidevineUuid);
        AndroidJavaObject drm("android.media.MediaDrm", uuid);
        std::vector<uint8_t> bytes;
        try {
            bytes = drm.Call<std::vector<uint8_t>>("getPropertyByteArray", "deviceUniqueId");
        } catch (...) {
            drm.Call("close");
            throw;
        }
        drm.Call("close");
        return ::Engine::Crypto::ToHex(bytes);
    } catch (const std::exception& e) {
        NotAvailable("MediaDRM ID", e);
        return {};
    }
}

// The text "null" is what some devices hand back for a missing id.
std::string Present(const std::optional<std::string>& value) {
    if (!value || *value == "null") return {};
    return *value;
}

std::string GsfId() {
    try {
        AndroidJavaObject uri =
            AndroidJavaClass("android.net.Uri")
                .CallStatic<AndroidJavaObject>("parse", AndroidNativeStickyId::GservicesUri);
        AndroidJavaObject cursor = ContentResolver().Call<AndroidJavaObject>(
            "query", uri, nullptr, nullptr, std::vector<std::string>{"android_id"}, nullptr);
        if (cursor.IsNull()) return {};
        std::optional<std::string> value;
        try {
            if (cursor.Call<bool>("moveToFirst") && cursor.Call<int32_t>("getColumnCount") >= 2)
                value = cursor.Call<std::optional<std::string>>("getString", 1);
        } catch (...) {
            cursor.Call("close");
            throw;
        }
        cursor.Call("close");
        return Present(value);
    } catch (const std::exception& e) {
        NotAvailable("GSF ID", e);
        return {};
    }
}

std::string AndroidId() {
    try {
        return Present(AndroidJavaClass("android.provider.Settings$Secure")
                           .CallStatic<std::optional<std::string>>("getString", ContentResolver(),
                                                                   "android_id"));
    } catch (const std::exception& e) {
        NotAvailable("Android ID", e);
        return {};
    }
}
}  // namespace

std::pair<std::string, std::string> AndroidNativeStickyId::GetStableStickyId() {
    auto& log = IdentityLogger::StickyId();
    if (std::string id = MediaDrmId(); !id.empty()) {
        log.Info(std::string(kTag) + "Using MediaDRM ID");
        return {id, "mediadrm"};
    }
    if (std::string id = GsfId(); !id.empty()) {
        log.Info(std::string(kTag) + "Using GSF ID");
        return {id, "gsf"};
    }
    if (std::string id = AndroidId(); !id.empty()) {
        log.Info(std::string(kTag) + "Using Android ID");
        return {id, "android"};
    }
    log.Info(std::string(kTag) + "Using Engine deviceUniqueIdentifier (fallback)");
    return {::Engine::SystemInfo::deviceUniqueIdentifier(), "engine"};
}

}  // namespace Zantry::Identity::StickyId::Android
