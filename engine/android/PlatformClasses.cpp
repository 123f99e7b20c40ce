#include "engine/android/PlatformClasses.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/android/ActivityManagerObject.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidProcess.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/ContentResolverObject.h"
#include "engine/android/ContextObject.h"
#include "engine/android/InstallIds.h"
#include "engine/android/JavaRuntime.h"
#include "engine/android/MachineFacts.h"
#include "engine/android/Sha256.h"
#include "engine/core/Application.h"

namespace Engine::Android {

namespace {
constexpr const char* kWidevineUuid = "edef8ba9-79d6-4ace-a3c8-27dcd51d21ed";
constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

bool IsUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

class UuidObject : public JavaObject {
public:
    explicit UuidObject(std::string text) : JavaObject("java.util.UUID"), text_(std::move(text)) {
        DefineMethod("toString", [this](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(text_);
        });
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The DRM system of the machine: Widevine only, its device id derived from the machine
// id and the app (the platform hands each app its own id). Without a machine id there is
// no DRM system, and creating one fails as on a device without it.
class MediaDrmObject : public JavaObject {
public:
    explicit MediaDrmObject(const UuidObject& scheme) : JavaObject("android.media.MediaDrm") {
        auto machine = MachineFacts::MachineId();
        if (scheme.text() != kWidevineUuid || !machine)
            ThrowJava(JavaExceptions::UnsupportedScheme, "Failed to instantiate drm object.");
        const auto digest = Sha256::Digest(*machine + ":" + Engine::Application::identifier());
        deviceId_.assign(digest.begin(), digest.end());
        DefineMethod("getPropertyByteArray", [this](const JavaArgs& a) {
            a.Expect(1);
            const std::string name = a.String(0);
            RequireOpen();
            if (name != "deviceUniqueId")
                ThrowJava(JavaExceptions::IllegalArgument, "Unknown property: " + name);
            return JavaValue(deviceId_);
        });
        DefineMethod("close", [this](const JavaArgs& a) {
            a.Expect(0);
            closed_ = true;
            return JavaValue();
        });
    }

private:
    void RequireOpen() const {
        if (closed_) ThrowJava(JavaExceptions::IllegalState, "MediaDrm has been closed");
    }
    std::vector<uint8_t> deviceId_;
    std::atomic<bool> closed_{false};
};

class LocaleObject : public JavaObject {
public:
    explicit LocaleObject(LocaleFacts locale) : JavaObject("java.util.Locale") {
        DefineMethod("getLanguage", [locale](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(locale.language);
        });
        DefineMethod("getCountry", [locale](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(locale.country);
        });
        DefineMethod("toString", [locale](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(locale.country.empty() ? locale.language
                                                    : locale.language + "_" + locale.country);
        });
    }
};

// Key/value backup requests are counted for the process; the backup transport itself is
// the platform's business.
class BackupManagerObject : public JavaObject {
public:
    explicit BackupManagerObject(std::weak_ptr<AndroidProcess> process)
        : JavaObject("android.app.backup.BackupManager") {
        DefineMethod("dataChanged", [process](const JavaArgs& a) {
            a.Expect(0);
            if (auto p = process.lock()) ++p->backupRequests;
            return JavaValue();
        });
    }
};

class AdvertisingIdInfoObject : public JavaObject {
public:
    AdvertisingIdInfoObject(std::string id, bool limited)
        : JavaObject("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info") {
        DefineMethod("getId", [id](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(id);
        });
        DefineMethod("isLimitAdTrackingEnabled", [limited](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(limited);
        });
    }
};

class AppSetIdInfoObject : public JavaObject {
public:
    AppSetIdInfoObject(std::string id, int32_t scope)
        : JavaObject("com.google.android.gms.appset.AppSetIdInfo") {
        DefineMethod("getId", [id](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(id);
        });
        DefineMethod("getScope", [scope](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(scope);
        });
    }
};

// A task that is already complete with its result.
class TaskObject : public JavaObject {
public:
    explicit TaskObject(std::shared_ptr<JavaObject> result)
        : JavaObject("com.google.android.gms.tasks.Task"), result_(std::move(result)) {
        DefineMethod("isComplete", [](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(true);
        });
    }
    const std::shared_ptr<JavaObject>& result() const { return result_; }

private:
    std::shared_ptr<JavaObject> result_;
};

class AppSetClientObject : public JavaObject {
public:
    AppSetClientObject() : JavaObject("com.google.android.gms.appset.AppSetIdClient") {
        DefineMethod("getAppSetIdInfo", [](const JavaArgs& a) {
            a.Expect(0);
            auto id = AndroidSettings::AppSetIdOverride().value_or("");
            if (id.empty()) id = InstallIds::AppSetId();
            return JavaValue(std::make_shared<TaskObject>(
                std::make_shared<AppSetIdInfoObject>(id, AndroidSettings::AppSetScope())));
        });
    }
};
}  // namespace

void RegisterPlatformClasses() {
    JavaRuntime::RegisterClass(
        JavaClassDefinition(AndroidRuntime::PlayerClassName).WithStaticField("currentActivity", [] {
            if (!AndroidSettings::ActivityAvailable()) return JavaValue();
            return JavaValue(AndroidProcess::Current()->activity);
        }));

    JavaRuntime::RegisterClass(
        JavaClassDefinition("android.os.Build")
            .WithStaticField("MANUFACTURER", [] { return JavaValue(MachineFacts::Manufacturer()); })
            .WithStaticField("MODEL", [] { return JavaValue(MachineFacts::Model()); }));

    JavaRuntime::RegisterClass(
        JavaClassDefinition("android.os.Build$VERSION").WithStaticField("SDK_INT", [] {
            return JavaValue(AndroidSettings::SdkInt());
        }));

    JavaRuntime::RegisterClass(
        JavaClassDefinition("java.util.UUID").WithStaticMethod("fromString", [](const JavaArgs& a) {
            a.Expect(1);
            std::string s = a.String(0);
            if (!IsUuid(s)) ThrowJava(JavaExceptions::IllegalArgument, "Invalid UUID string: " + s);
            std::transform(s.begin(), s.end(), s.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            return JavaValue(std::make_shared<UuidObject>(s));
        }));

    JavaRuntime::RegisterClass(
        JavaClassDefinition("android.media.MediaDrm").WithConstructor([](const JavaArgs& a) {
            a.Expect(1);
            return std::make_shared<MediaDrmObject>(*a.ObjectAs<UuidObject>(0));
        }));

    JavaRuntime::RegisterClass(
        JavaClassDefinition("android.net.Uri").WithStaticMethod("parse", [](const JavaArgs& a) {
            a.Expect(1);
            return JavaValue(std::make_shared<UriObject>(a.String(0)));
        }));

    JavaRuntime::RegisterClass(JavaClassDefinition("android.provider.Settings$Secure")
                                   .WithStaticMethod("getString", [](const JavaArgs& a) {
                                       a.Expect(2);
                                       a.ObjectAs<ContentResolverObject>(0);
                                       if (a.String(1) == "android_id")
                                           return JavaValue(InstallIds::AndroidId());
                                       return JavaValue();
                                   }));

    JavaRuntime::RegisterClass(JavaClassDefinition("java.util.Locale")
                                   .WithStaticMethod("getDefault", [](const JavaArgs& a) {
                                       a.Expect(0);
                                       return JavaValue(
                                           std::make_shared<LocaleObject>(MachineFacts::Locale()));
                                   }));

    JavaRuntime::RegisterClass(JavaClassDefinition("android.app.backup.BackupManager")
                                   .WithConstructor([](const JavaArgs& a) {
                                       a.Expect(1);
                                       a.ObjectAs<ContextObject>(0);
                                       return std::make_shared<BackupManagerObject>(
                                           AndroidProcess::Current());
                                   }));

    JavaRuntime::RegisterClass(JavaClassDefinition("android.app.ActivityManager$MemoryInfo")
                                   .WithConstructor([](const JavaArgs& a) {
                                       a.Expect(0);
                                       return std::make_shared<MemoryInfoObject>();
                                   }));
}

void RegisterPlayServicesClasses() {
    JavaRuntime::RegisterClass(
        JavaClassDefinition("com.google.android.gms.ads.identifier.AdvertisingIdClient")
            .WithStaticMethod("getAdvertisingIdInfo", [](const JavaArgs& a) {
                a.Expect(1);
                a.ObjectAs<ContextObject>(0);
                const bool limited = AndroidSettings::LimitAdTracking();
                std::string id = kZeroAdvertisingId;
                if (!limited) {
                    id = AndroidSettings::AdvertisingIdOverride().value_or("");
                    if (id.empty()) id = InstallIds::AdvertisingId();
                }
                return JavaValue(std::make_shared<AdvertisingIdInfoObject>(id, limited));
            }));

    JavaRuntime::RegisterClass(JavaClassDefinition("com.google.android.gms.appset.AppSet")
                                   .WithStaticMethod("getClient", [](const JavaArgs& a) {
                                       a.Expect(1);
                                       a.ObjectAs<ContextObject>(0);
                                       return JavaValue(std::make_shared<AppSetClientObject>());
                                   }));

    JavaRuntime::RegisterClass(JavaClassDefinition("com.google.android.gms.tasks.Tasks")
                                   .WithStaticMethod("await", [](const JavaArgs& a) {
                                       a.Expect(1);
                                       return JavaValue(a.ObjectAs<TaskObject>(0)->result());
                                   }));
}

}  // namespace Engine::Android
