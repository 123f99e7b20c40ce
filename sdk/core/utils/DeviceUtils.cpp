#include "sdk/core/utils/DeviceUtils.h"

#include <algorithm>
#include <mutex>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/core/Screen.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel::Core::Utils {

namespace {
struct Cache {
    std::mutex mutex;
    std::optional<std::string> operatingSystemVersion;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
    std::optional<std::string> nativeLocaleCode;
    std::optional<std::string> resolution;
    std::optional<std::string> installStore;
    std::string lastConnectivity = DeviceUtils::ConnectivityUnknown;
};
Cache& C() {
    static Cache cache;
    return cache;
}

// A bridge call that never fails: any failure gives `fallback`. Threads other than the
// main one attach first, as the bridge requires.
template <class F, class R>
R Bridge(F&& call, R fallback) {
    try {
        if (!::Engine::Android::AndroidJNI::IsCurrentThreadAttached())
            ::Engine::Android::AndroidJNI::AttachCurrentThread();
        return call();
    } catch (...) {
        return fallback;
    }
}

std::optional<std::string> StaticText(const char* className, const char* field) {
    return Bridge(
        [&] {
            return ::Engine::Android::AndroidJavaClass(className)
                .GetStatic<std::optional<std::string>>(field);
        },
        std::optional<std::string>());
}

// The cached fact, else `compute()` cached when it gave a value.
template <class F>
std::optional<std::string> Cached(std::optional<std::string> Cache::*field, F&& compute) {
    {
        std::lock_guard<std::mutex> lock(C().mutex);
        if (C().*field) return C().*field;
    }
    std::optional<std::string> value = compute();
    if (value) {
        std::lock_guard<std::mutex> lock(C().mutex);
        if (!(C().*field)) C().*field = value;
    }
    return value;
}
}  // namespace

std::string DeviceUtils::OperatingSystemVersion() {
    return *Cached(&Cache::operatingSystemVersion, [] {
        const int32_t sdk = Bridge(
            [] {
                return ::Engine::Android::AndroidJavaClass(VersionClassName)
                    .GetStatic<int32_t>("SDK_INT");
            },
            0);
        return std::optional<std::string>("Android API " + std::to_string(sdk));
    });
}

std::string DeviceUtils::Manufacturer() {
    return Cached(&Cache::manufacturer, [] { return StaticText(BuildClassName, "MANUFACTURER"); })
        .value_or("");
}

std::string DeviceUtils::Model() {
    return Cached(&Cache::model, [] { return StaticText(BuildClassName, "MODEL"); }).value_or("");
}

std::string DeviceUtils::GetResolution() {
    return *Cached(&Cache::resolution, [] {
        const int w = ::Engine::Screen::width();
        const int h = ::Engine::Screen::height();
        return std::optional<std::string>(std::to_string(std::max(w, h)) + "x" +
                                          std::to_string(std::min(w, h)));
    });
}

std::optional<std::string> DeviceUtils::GetLocale() {
    return Cached(&Cache::nativeLocaleCode, [] {
        return Bridge(
            [] {
                return ::Engine::Android::AndroidJavaClass(LocaleHelperClassName)
                    .CallStatic<std::optional<std::string>>("getCurrentLocaleString");
            },
            std::optional<std::string>());
    });
}

std::optional<std::string> DeviceUtils::GetAndroidInstallStore() {
    return Cached(&Cache::installStore, [] {
        return Bridge(
            [] {
                return ::Engine::Android::AndroidJavaClass(InstallStoreClassName)
                    .CallStatic<std::optional<std::string>>("get", std::string("not_found"),
                                                            std::string("no_source"));
            },
            std::optional<std::string>());
    });
}

bool DeviceUtils::HasNotch() {
    const ::Engine::Rect safe = ::Engine::Screen::safeArea();
    return safe.width < static_cast<float>(::Engine::Screen::width()) ||
           safe.height < static_cast<float>(::Engine::Screen::height());
}

bool DeviceUtils::HasBottomSafeArea() {
    const ::Engine::Rect safe = ::Engine::Screen::safeArea();
    return safe.y + safe.height < static_cast<float>(::Engine::Screen::height());
}

void DeviceUtils::UpdateConnectivity(int reachability) {
    const char* label = reachability == 0   ? ConnectivityOffline
                        : reachability == 1 ? ConnectivityNetwork
                        : reachability == 2 ? ConnectivityWifi
                                            : ConnectivityUnknown;
    std::lock_guard<std::mutex> lock(C().mutex);
    C().lastConnectivity = label;
}

std::string DeviceUtils::GetConnectivity() {
    std::string label;
    {
        std::lock_guard<std::mutex> lock(C().mutex);
        label = C().lastConnectivity;
    }
    if (label == ConnectivityUnknown)
        ZantryMoxelLogger::Main().ErrorTag(
            TAG,
            "Connectivity not yet initialised — GetConnectivity() called before "
            "ZantryMoxelBehaviour.Start().");
    return label;
}

void DeviceUtils::ResetForTests() {
    std::lock_guard<std::mutex> lock(C().mutex);
    C().operatingSystemVersion.reset();
    C().manufacturer.reset();
    C().model.reset();
    C().nativeLocaleCode.reset();
    C().resolution.reset();
    C().installStore.reset();
    C().lastConnectivity = ConnectivityUnknown;
}

}  // namespace Zantry::Moxel::Core::Utils
